#include "packaging/icon/IconPng.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Chunk {
  std::string type;
  std::vector<std::uint8_t> data;
};

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at)) << 24 |
         static_cast<std::uint32_t>(bytes.at(at + 1)) << 16 |
         static_cast<std::uint32_t>(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

// Splits a PNG into its chunks after checking the signature and every chunk's CRC.
std::vector<Chunk> ReadChunks(const std::vector<std::uint8_t>& png) {
  const std::vector<std::uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 8 || !std::equal(signature.begin(), signature.end(), png.begin())) {
    throw std::runtime_error("no PNG signature");
  }
  std::vector<Chunk> chunks;
  std::size_t at = 8;
  while (at < png.size()) {
    const std::uint32_t length = BigEndian(png, at);
    const std::uint8_t* typeAndData = png.data() + at + 4;
    if (at + 12 + length > png.size()) {
      throw std::runtime_error("chunk runs past the end");
    }
    if (crc32(0L, typeAndData, length + 4) != BigEndian(png, at + 8 + length)) {
      throw std::runtime_error("bad CRC");
    }
    chunks.push_back(Chunk{std::string(typeAndData, typeAndData + 4),
                           std::vector<std::uint8_t>(typeAndData + 4, typeAndData + 4 + length)});
    at += 12 + length;
  }
  return chunks;
}

IconRaster Sample(int side) {
  IconRaster icon{side, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(side * side))};
  for (std::size_t i = 0; i < icon.rgba.size(); ++i) {
    icon.rgba[i] = static_cast<std::uint8_t>(i * 37 + i / 5);
  }
  return icon;
}

TEST(IconPng, EncodesAnRgbaImageWithItsPixelsUnchanged) {
  const IconRaster icon = Sample(5);
  const std::vector<Chunk> chunks = ReadChunks(EncodePng(icon));
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "IDAT");
  EXPECT_EQ(chunks[2].type, "IEND");
  EXPECT_TRUE(chunks[2].data.empty());

  const std::vector<std::uint8_t>& header = chunks[0].data;
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(BigEndian(header, 0), 5u);
  EXPECT_EQ(BigEndian(header, 4), 5u);
  // 8 bits a channel, RGBA, deflate, adaptive filters, not interlaced.
  EXPECT_EQ(std::vector<std::uint8_t>(header.begin() + 8, header.end()),
            (std::vector<std::uint8_t>{8, 6, 0, 0, 0}));

  std::vector<std::uint8_t> raw(5 * (1 + 4 * 5));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(),
                       static_cast<uLong>(chunks[1].data.size())),
            Z_OK);
  ASSERT_EQ(rawSize, raw.size());
  for (std::size_t row = 0; row < 5; ++row) {
    const auto start = raw.begin() + static_cast<std::ptrdiff_t>(row * 21);
    EXPECT_EQ(*start, 0) << "row " << row << " is unfiltered";
    EXPECT_TRUE(std::equal(start + 1, start + 21,
                           icon.rgba.begin() + static_cast<std::ptrdiff_t>(row * 20)))
        << "row " << row;
  }
}

TEST(IconPng, RefusesPixelsThatDoNotFillTheSquare) {
  IconRaster icon = Sample(4);
  icon.rgba.pop_back();
  EXPECT_THROW(EncodePng(icon), std::invalid_argument);
  EXPECT_THROW(EncodePng(IconRaster{}), std::invalid_argument);
}

TEST(IconPng, WritesTheEncodedBytesAndNamesAFileItCannotWrite) {
  const TemporaryDirectory temporary("shadecube-png");
  const std::filesystem::path& directory = temporary.Path();
  const IconRaster icon = Sample(3);
  WritePng(directory / "icon.png", icon);
  EXPECT_EQ(ReadWholeFile<std::vector<std::uint8_t>>(directory / "icon.png"), EncodePng(icon));

  const std::filesystem::path missing = directory / "no such directory" / "icon.png";
  try {
    WritePng(missing, icon);
    ADD_FAILURE() << "wrote into a missing directory";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
}

}  // namespace
