#include "packaging/icon/IconPng.h"

#include <zlib.h>

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

// A chunk: its length, type and data, then the CRC of type and data.
void AppendChunk(std::vector<std::uint8_t>& bytes, const char (&type)[5],
                 const std::vector<std::uint8_t>& data) {
  AppendBigEndian(bytes, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeStart = bytes.size();
  bytes.insert(bytes.end(), type, type + 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  const uLong crc =
      crc32(0L, bytes.data() + typeStart, static_cast<uInt>(bytes.size() - typeStart));
  AppendBigEndian(bytes, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(size);
  if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("cannot compress the icon");
  }
  packed.resize(size);
  return packed;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const IconRaster& icon) {
  const std::size_t rowBytes = 4 * static_cast<std::size_t>(icon.side);
  if (icon.side <= 0 || icon.rgba.size() != rowBytes * static_cast<std::size_t>(icon.side)) {
    throw std::invalid_argument("an icon needs side * side RGBA pixels");
  }
  // Every row starts with filter type 0: its bytes as they are.
  std::vector<std::uint8_t> raw;
  raw.reserve((rowBytes + 1) * static_cast<std::size_t>(icon.side));
  for (int y = 0; y < icon.side; ++y) {
    raw.push_back(0);
    const auto row = icon.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes) * y;
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }

  std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  AppendBigEndian(header, static_cast<std::uint32_t>(icon.side));
  AppendBigEndian(header, static_cast<std::uint32_t>(icon.side));
  // 8 bits a channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  AppendChunk(bytes, "IHDR", header);
  AppendChunk(bytes, "IDAT", Compress(raw));
  AppendChunk(bytes, "IEND", {});
  return bytes;
}

void WritePng(const std::filesystem::path& file, const IconRaster& icon) {
  const std::vector<std::uint8_t> bytes = EncodePng(icon);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
}
