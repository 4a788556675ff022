#include "tests/support/BufferRaster.h"

#include <stdexcept>
#include <string>

namespace {

int CheckedSize(int size, const char* dimension) {
  if (size < 0) {
    throw std::invalid_argument(std::string("Raster ") + dimension + " must not be negative, got " +
                                std::to_string(size));
  }
  return size;
}

std::size_t RowOffset(int y, int height, std::size_t stride) {
  if (y < 0 || y >= height) {
    throw std::out_of_range("Scan line index out of range");
  }
  return stride * static_cast<std::size_t>(y);
}

}  // namespace

BufferRaster::BufferRaster(int width, int height)
    : width_(CheckedSize(width, "width")),
      height_(CheckedSize(height, "height")),
      stride_(PaddedRowBytes(width_, 3)),
      bytes_(stride_ * static_cast<std::size_t>(height_)) {}

std::uint8_t* BufferRaster::ScanLine(int y) {
  return bytes_.data() + RowOffset(y, height_, stride_);
}

const std::uint8_t* BufferRaster::ScanLine(int y) const {
  return bytes_.data() + RowOffset(y, height_, stride_);
}
