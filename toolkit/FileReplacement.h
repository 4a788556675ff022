#pragma once

#include <cstdint>
#include <span>
#include <string>

// Makes parts, one after the other, the whole content of fileName, so that the file appears
// complete or not at all.
//
// The content is written under a temporary name created exclusively in the same directory
// (with the mode a plain create would give: 0666 less the umask) and renamed to fileName only
// once complete, so an existing file is either replaced whole or left as it was; on any failure
// the temporary file is removed.
// Throws EFCreateError "Cannot create file "<full path of fileName>". <system's reason>" when
// the temporary file cannot be created, and EWriteError "Stream write error" when writing,
// closing or renaming fails.
void ReplaceFileAtomically(const std::string& fileName,
                           std::span<const std::span<const std::uint8_t>> parts);
