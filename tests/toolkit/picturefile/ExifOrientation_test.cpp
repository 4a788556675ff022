#include "toolkit/picturefile/ExifOrientation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Entry {
  std::uint16_t tag;
  std::uint16_t type;
  std::uint32_t count;
  std::uint16_t value;
};

// A TIFF header and one directory of entries, in either byte order.
Bytes Tiff(bool bigEndian, const std::vector<Entry>& entries) {
  Bytes bytes;
  const auto put = [&bytes, bigEndian](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      const int shift = 8 * (bigEndian ? size - 1 - i : i);
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  };
  for (const char c : std::string(bigEndian ? "MM" : "II")) {
    bytes.push_back(static_cast<std::uint8_t>(c));
  }
  put(42, 2);
  put(8, 4);
  put(static_cast<std::uint32_t>(entries.size()), 2);
  for (const Entry& entry : entries) {
    put(entry.tag, 2);
    put(entry.type, 2);
    put(entry.count, 4);
    put(entry.value, 2);
    put(0, 2);
  }
  put(0, 4);
  return bytes;
}

Bytes WithPrefix(const std::string& prefix, Bytes bytes) {
  bytes.insert(bytes.begin(), prefix.begin(), prefix.end());
  return bytes;
}

Bytes Cut(Bytes bytes, std::size_t keep) {
  bytes.resize(keep);
  return bytes;
}

constexpr std::uint16_t kOrientation = 0x0112;
constexpr std::uint16_t kShort = 3;
const Entry kWidth = {0x0100, kShort, 1, 640};

struct OrientationCase {
  const char* name;
  Bytes exif;
  int expected;
};

void PrintTo(const OrientationCase& c, std::ostream* os) {
  *os << c.name;
}

class ExifOrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(ExifOrientationTest, ReadsTheFirstDirectorysOrientation) {
  EXPECT_EQ(ExifOrientation(GetParam().exif), GetParam().expected);
}

const OrientationCase kCases[] = {
    {"LittleEndian", Tiff(false, {{kOrientation, kShort, 1, 6}}), 6},
    {"BigEndian", Tiff(true, {{kOrientation, kShort, 1, 8}}), 8},
    {"AfterAnotherTag", Tiff(true, {kWidth, {kOrientation, kShort, 1, 3}}), 3},
    {"AfterJpegsPrefix",
     WithPrefix(std::string("Exif\0\0", 6), Tiff(false, {{kOrientation, kShort, 1, 5}})), 5},
    {"Lowest", Tiff(false, {{kOrientation, kShort, 1, 1}}), 1},
    {"Highest", Tiff(false, {{kOrientation, kShort, 1, 8}}), 8},
    // Everything else is as stored.
    {"Zero", Tiff(false, {{kOrientation, kShort, 1, 0}}), 1},
    {"Nine", Tiff(false, {{kOrientation, kShort, 1, 9}}), 1},
    {"NotAShort", Tiff(false, {{kOrientation, 4, 1, 6}}), 1},
    {"TwoValues", Tiff(false, {{kOrientation, kShort, 2, 6}}), 1},
    {"NoOrientation", Tiff(false, {kWidth}), 1},
    {"CutInTheEntry", Cut(Tiff(false, {{kOrientation, kShort, 1, 6}}), 8 + 2 + 9), 1},
    {"CutBeforeTheDirectory", Cut(Tiff(false, {{kOrientation, kShort, 1, 6}}), 9), 1},
    {"NotTiff", WithPrefix("XX", Tiff(false, {{kOrientation, kShort, 1, 6}})), 1},
    {"Empty", {}, 1},
};

INSTANTIATE_TEST_SUITE_P(Blocks, ExifOrientationTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OrientationCase>& param) {
                           return std::string(param.param.name);
                         });

// A directory claiming more entries than the block holds ends at the block's end.
TEST(ExifOrientationBoundsTest, ADirectoryPastTheEndIsAsStored) {
  Bytes exif = Tiff(false, {kWidth});
  exif[8] = 0xFF;
  exif[9] = 0xFF;
  EXPECT_EQ(ExifOrientation(exif), 1);
  exif = Tiff(false, {{kOrientation, kShort, 1, 6}});
  exif[4] = 0xF0;  // the directory's offset far past the end
  EXPECT_EQ(ExifOrientation(exif), 1);
}

}  // namespace
