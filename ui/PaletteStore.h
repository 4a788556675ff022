#pragma once

#include "engine/Palette.h"
#include "toolkit/base/FileReplacement.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The whole of a file; throws PaletteReadError with the system's reason where it cannot be read.
std::string PaletteFileBytes(const std::filesystem::path& path);

// Makes text the whole content of fileName, replaced whole as every save is (ReplaceFile).
void SaveText(const std::string& fileName, std::string_view text, TDurability durability);

// The palette and the pick history kept between runs, each a GIMP palette in the program's own
// data directory, so that other programs can read them too.
class PaletteStore {
public:
  static constexpr const char* kPaletteFile = "palette.gpl";
  static constexpr const char* kHistoryFile = "history.gpl";

  // $XDG_DATA_HOME/shadecube; ~/.local/share/shadecube where XDG_DATA_HOME is unset, empty or
  // not an absolute path (the desktop's rule).
  static std::filesystem::path DataDirectory();

  explicit PaletteStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

  const std::filesystem::path& Directory() const { return directory_; }

  struct TLoaded {
    std::vector<PaletteEntry> entries;
    // Empty, or why the file was put aside: it is never read again, nor overwritten.
    std::string message;
  };
  // The swatches of fileName in the directory; none where there is no such file. A file that
  // cannot be read or is not a GIMP palette is renamed to "<fileName>.bad" (".bad.2", ... where
  // that is taken), with the message `Cannot read "<path>": <reason>. It is kept as
  // "<path>.bad"`. A file that cannot be renamed either is never written over: Save refuses it.
  TLoaded Load(const std::string& fileName);

  // Writes entries as the GIMP palette paletteName to fileName in the directory, which is made
  // first where it is missing; replaced whole as every save is. Throws as ReplaceFile does, and
  // EFCreateError `Cannot create folder "<directory>". <reason>`, and Exception `Not saved:
  // "<path>" could not be read and is left as it is` for a file Load could not put aside.
  void Save(const std::string& fileName, const std::string& paletteName,
            const std::vector<PaletteEntry>& entries, TDurability durability) const;

private:
  std::filesystem::path directory_;
  std::set<std::string> untouchable_;
};
