#include "ui/PaletteStore.h"

#include "engine/GimpPalette.h"
#include "engine/PaletteReadError.h"
#include "toolkit/base/Exceptions.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>

namespace fs = std::filesystem;

std::string PaletteFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw PaletteReadError(std::strerror(errno));
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    throw PaletteReadError(std::strerror(errno));
  }
  return bytes;
}

void SaveText(const std::string& fileName, std::string_view text, TDurability durability) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  ReplaceFile(fileName, std::span(&bytes, 1), durability);
}

namespace {

// The first of "<path>.bad", "<path>.bad.2", ... that names no file.
fs::path AsideName(const fs::path& path) {
  fs::path aside = path.string() + ".bad";
  for (int number = 2; fs::exists(aside); ++number) {
    aside = path.string() + ".bad." + std::to_string(number);
  }
  return aside;
}

}  // namespace

fs::path PaletteStore::DataDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
    return fs::path(dataHome) / "shadecube";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : "") / ".local" / "share" / "shadecube";
}

PaletteStore::TLoaded PaletteStore::Load(const std::string& fileName) {
  const fs::path path = directory_ / fileName;
  std::error_code missing;
  if (!fs::exists(path, missing)) {
    return {};
  }
  try {
    return {ReadGimpPalette(PaletteFileBytes(path)).entries, {}};
  } catch (const PaletteReadError& error) {
    const fs::path aside = AsideName(path);
    std::error_code renameError;
    fs::rename(path, aside, renameError);
    std::string message = error.MessageFor(path.string());
    if (renameError) {
      message += ". It could not be kept aside (" + renameError.message() +
                 ") and is left as it is; nothing is written over it";
      untouchable_.insert(fileName);
    } else {
      message += ". It is kept as \"" + aside.string() + "\"";
    }
    return {{}, message};
  }
}

void PaletteStore::Save(const std::string& fileName, const std::string& paletteName,
                        const std::vector<PaletteEntry>& entries, TDurability durability) const {
  if (untouchable_.contains(fileName)) {
    throw Exception("Not saved: \"" + (directory_ / fileName).string() +
                    "\" could not be read and is left as it is");
  }
  std::error_code error;
  fs::create_directories(directory_, error);
  if (error) {
    throw EFCreateError("Cannot create folder \"" + directory_.string() + "\". " + error.message());
  }
  SaveText((directory_ / fileName).string(),
           GimpPaletteText(Palette{.name = paletteName, .entries = entries}), durability);
}
