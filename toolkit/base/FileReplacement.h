#pragma once

#include <cstdint>
#include <span>
#include <string>

// Whether a save waits until the file's data and its name are on the disk, so that a power cut
// right after it keeps the new file (Durable), or leaves that to the system (Cached).
enum class TDurability { Durable, Cached };

// Makes parts, one after the other, the whole content of fileName. The parts are only read.
//
// The save keeps every promise that creating fileName directly would keep, and replaces a
// file whole where it can:
// - A symbolic link is followed; the file it leads to is the target, the link stays.
// - The target is written under a temporary name created exclusively next to it and renamed
//   over it once complete, so an existing file is either replaced whole or left as it was; on
//   any failure, and when a signal asks the program to end part way, the temporary file is
//   removed.
// - An existing target keeps its permission bits, and its owner and group where the process may
//   set them. One the process may not write is refused, as a plain create would refuse it.
// - Where no file can be created next to the target, or the directory refuses the replacement,
//   an existing target is overwritten in place, as a plain create would do; so is one that is
//   not a regular file (a device, a pipe). Such a write runs to its end whatever signal comes.
// Throws EFCreateError "Cannot create file "<full path of fileName>". <system's reason>" when
// the target cannot be opened, created or replaced, EWriteError "Stream write error" when
// writing, syncing or closing fails (a full disk, a file-size limit), and EAbort when a signal
// asked the program to end.
void ReplaceFile(const std::string& fileName, std::span<const std::span<const std::uint8_t>> parts,
                 TDurability durability = TDurability::Durable);
