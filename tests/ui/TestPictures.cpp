#include "tests/ui/TestPictures.h"

#include "toolkit/picturefile/PngFile.h"

#include <algorithm>
#include <fstream>

TColor PictureColour(int x, int y) {
  return TColor::FromChannels(static_cast<std::uint8_t>(3 * x), static_cast<std::uint8_t>(5 * y),
                              static_cast<std::uint8_t>(x + y));
}

std::unique_ptr<TBitmap> TestPicture(int width, int height) {
  auto picture = std::make_unique<TBitmap>(width, height, TPixelFormat::pf24bit);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = picture->ScanLine(y);
    for (int x = 0; x < width; ++x) {
      const TColor colour = PictureColour(x, y);
      row[3 * x] = colour.Blue();
      row[3 * x + 1] = colour.Green();
      row[3 * x + 2] = colour.Red();
    }
  }
  return picture;
}

std::string WriteTestPng(const std::filesystem::path& file, int width, int height) {
  std::string path = std::filesystem::absolute(file).string();
  WritePngFile(path, *TestPicture(width, height));
  return path;
}

std::string WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
  return std::filesystem::absolute(file).string();
}

bool SameBitmaps(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.PixelFormat() != b.PixelFormat()) {
    return false;
  }
  for (int y = 0; y < a.Height(); ++y) {
    if (!std::equal(a.ScanLine(y), a.ScanLine(y) + a.Width() * a.BytesPerPixel(), b.ScanLine(y))) {
      return false;
    }
  }
  return true;
}

std::unique_ptr<TBitmap> CopyOf(const TBitmap& bitmap) {
  auto copy = std::make_unique<TBitmap>();
  copy->Assign(bitmap);
  return copy;
}
