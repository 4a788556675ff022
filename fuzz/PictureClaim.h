#pragma once

#include <cstdint>
#include <optional>
#include <span>

// What a picture file's header says of its size, read here on its own so that the reader can be
// checked against it.
struct PictureClaim {
  std::int64_t width;
  std::int64_t height;
  // An accepted picture has this size (or its transposition, when the file turns it).
  bool exact;
  // The header is whole and well formed, so a size above the limit must be refused as too large
  // before anything else is asked of the file.
  bool sizeMustBeChecked;
  // The most pixels a decoder may make of the file: more than the claim where its frames reach
  // past it (a GIF's logical screen).
  std::int64_t reachedPixels = 0;
};

// None where the file is too short for its header or of no format read here.
std::optional<PictureClaim> ClaimOf(std::span<const std::uint8_t> file);
