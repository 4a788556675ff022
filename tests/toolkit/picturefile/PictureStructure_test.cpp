#include "toolkit/picturefile/PictureStructure.h"

#include "tests/support/WorkDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBig32(Bytes& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void PutText(Bytes& bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// A PNG signature, then chunks of a declared length with that many bytes of data, or fewer
// where the file is cut short; CRCs are not checked here, so they are zero.
class PngBytes {
public:
  PngBytes() : bytes_{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'} {}

  PngBytes& Chunk(std::string_view type, std::uint32_t declared, std::uint32_t present) {
    PutBig32(bytes_, declared);
    PutText(bytes_, type);
    bytes_.resize(bytes_.size() + present + (present == declared ? 4 : 0));
    return *this;
  }
  PngBytes& Header(std::uint32_t width, std::uint32_t height) {
    PutBig32(bytes_, 13);
    PutText(bytes_, "IHDR");
    PutBig32(bytes_, width);
    PutBig32(bytes_, height);
    bytes_.resize(bytes_.size() + 5 + 4);
    return *this;
  }
  PngBytes& Cut(std::size_t bytes) {
    bytes_.resize(bytes_.size() - bytes);
    return *this;
  }
  PngBytes& Raw(std::string_view text) {
    PutText(bytes_, text);
    return *this;
  }
  const Bytes& Get() const { return bytes_; }

private:
  Bytes bytes_;
};

// Runs a check on bytes written to a file of their own.
class PictureStructureTest : public WorkDirectoryTest {
protected:
  template <typename Check>
  static auto OnFile(const Bytes& bytes, Check check) {
    WriteFile("picture", bytes);
    const int descriptor = ::open("picture", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(descriptor, 0);
    const auto result = check(descriptor, bytes.size());
    ::close(descriptor);
    return result;
  }
};

struct ChunkCase {
  const char* name;
  Bytes bytes;
  bool within;
};

void PrintTo(const ChunkCase& c, std::ostream* os) {
  *os << c.name;
}

class PngChunksTest : public PictureStructureTest, public testing::WithParamInterface<ChunkCase> {};

const ChunkCase kChunkCases[] = {
    {"Complete", PngBytes().Header(1, 1).Chunk("IDAT", 10, 10).Chunk("IEND", 0, 0).Get(), true},
    {"TextRunningPastTheEnd", PngBytes().Header(1, 1).Chunk("tEXt", 0x7FFFFFFF, 9).Get(), false},
    {"DataCutShort", PngBytes().Header(1, 1).Chunk("IDAT", 100, 50).Get(), false},
    // Lengths above 2^31 - 1 are not valid; they run past any file this size.
    {"LengthOfAllBits", PngBytes().Header(1, 1).Chunk("IDAT", 0xFFFFFFFF, 20).Get(), false},
    // Qt reads a file without the end chunk's CRC; a cut within a chunk's own header or CRC is
    // left to the decoder.
    {"WithoutTheLastCrc",
     PngBytes().Header(1, 1).Chunk("IDAT", 10, 10).Chunk("IEND", 0, 0).Cut(4).Get(), true},
    {"CutInAChunksCrc", PngBytes().Header(1, 1).Chunk("IDAT", 10, 10).Cut(2).Get(), true},
    {"CutInAChunksHeader", PngBytes().Header(1, 1).Chunk("IDAT", 10, 10).Raw("\0\0").Get(), true},
    {"WithoutAnEndChunk", PngBytes().Header(1, 1).Chunk("IDAT", 10, 10).Get(), true},
    // What follows the end chunk is not PNG data.
    {"ClaimsAfterTheEnd",
     PngBytes().Header(1, 1).Chunk("IEND", 0, 0).Chunk("tEXt", 0x7FFFFFFF, 3).Get(), true},
    {"SignatureOnly", PngBytes().Get(), true},
};

}  // namespace

TEST_P(PngChunksTest, EveryChunksDataLiesWithinTheFile) {
  EXPECT_EQ(OnFile(GetParam().bytes, PngChunksWithinFile), GetParam().within);
}

INSTANTIATE_TEST_SUITE_P(Files, PngChunksTest, testing::ValuesIn(kChunkCases),
                         [](const testing::TestParamInfo<ChunkCase>& param) {
                           return std::string(param.param.name);
                         });

namespace {

// The sizes as "W x H", or "none".
std::string SizeOf(const std::optional<TPictureSize>& size) {
  return size ? std::to_string(size->width) + " x " + std::to_string(size->height) : "none";
}

Bytes BytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

}  // namespace

TEST_F(PictureStructureTest, SizesComeFromTheHeaders) {
  struct Case {
    const char* name;
    std::function<std::optional<TPictureSize>(int, std::uint64_t)> read;
    Bytes bytes;
    const char* size;
  };
  const Case cases[] = {
      {"PNG", PngSize, PngBytes().Header(4294967295, 1000001).Get(), "4294967295 x 1000001"},
      {"PNG of another first chunk", PngSize, PngBytes().Chunk("tEXt", 13, 13).Get(), "none"},
      {"PNG cut in its header", PngSize, PngBytes().Header(1, 1).Cut(11).Get(), "none"},
      // Little-endian 16-bit width and height after the signature.
      {"GIF", GifScreenSize, BytesOf(std::string_view("GIF89a\xFF\xFF\x01\x00\xF7\0\0", 13)),
       "65535 x 1"},
      {"GIF cut in its screen", GifScreenSize, BytesOf("GIF89a\x10"), "none"},
      // 24-bit width and height less one, after the VP8X chunk's flags.
      {"WebP extended", WebpCanvasSize,
       BytesOf(std::string_view("RIFF\x16\0\0\0WEBPVP8X\x0A\0\0\0\x12\0\0\0\x1F\x4E\0\xFF\xFF\xFF",
                                30)),
       "20000 x 16777216"},
      {"WebP simple", WebpCanvasSize,
       BytesOf(std::string_view("RIFF\x16\0\0\0WEBPVP8L\x0A\0\0\0\x2F\0\0\0\x1F\x4E\0\xFF\xFF\xFF",
                                30)),
       "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SizeOf(OnFile(c.bytes, c.read)), c.size);
  }
}

namespace {

void PutLittle16(Bytes& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLittle32(Bytes& bytes, std::uint32_t value) {
  PutLittle16(bytes, value & 0xFFFF);
  PutLittle16(bytes, value >> 16);
}

// A BMP file header and a 40-byte info header, then whatever pixel data a case adds.
Bytes BmpHeader(std::int32_t width, std::int32_t height, std::uint32_t bitsPerPixel,
                std::uint32_t compression) {
  Bytes bytes;
  PutText(bytes, "BM");
  PutLittle32(bytes, 0);   // file size, which readers ignore
  PutLittle32(bytes, 0);   // reserved
  PutLittle32(bytes, 54);  // the pixels' offset: right after the headers
  PutLittle32(bytes, 40);
  PutLittle32(bytes, static_cast<std::uint32_t>(width));
  PutLittle32(bytes, static_cast<std::uint32_t>(height));
  PutLittle16(bytes, 1);  // planes
  PutLittle16(bytes, bitsPerPixel);
  PutLittle32(bytes, compression);
  bytes.resize(54);
  return bytes;
}

// The old 12-byte core header, with 16-bit width and height.
Bytes BmpCoreHeader(std::uint32_t width, std::uint32_t height) {
  Bytes bytes;
  PutText(bytes, "BM");
  PutLittle32(bytes, 0);
  PutLittle32(bytes, 0);
  PutLittle32(bytes, 26);
  PutLittle32(bytes, 12);
  PutLittle16(bytes, width);
  PutLittle16(bytes, height);
  PutLittle16(bytes, 1);
  PutLittle16(bytes, 24);
  return bytes;
}

// The headers with an info header size no reader knows (between the core header and the info
// header).
Bytes WithUnknownInfoHeader(Bytes bytes) {
  bytes[14] = 20;
  return bytes;
}

Bytes Join(Bytes bytes, const Bytes& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  return bytes;
}

Bytes Cut(Bytes bytes, std::size_t count) {
  bytes.resize(bytes.size() - count);
  return bytes;
}

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kJpegInBmp = 4;

// A GIF screen of 2 x 2 with a global colour table of two entries, an extension, then an image
// whose data is one sub-block of three bytes, and the trailer.
Bytes Gif() {
  Bytes bytes;
  PutText(bytes, "GIF89a");
  PutLittle16(bytes, 2);
  PutLittle16(bytes, 2);
  bytes.insert(bytes.end(), {0x80, 0, 0});                       // a table of 2 entries
  bytes.insert(bytes.end(), {0, 0, 0, 255, 255, 255});           // the table
  bytes.insert(bytes.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0});     // graphic control extension
  bytes.insert(bytes.end(), {0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0});  // image, no table of its own
  bytes.insert(bytes.end(), {2, 3, 1, 2, 3, 0});                 // code size, data, terminator
  bytes.push_back(0x3B);
  return bytes;
}

// A TIFF file in either byte order whose first directory holds the entries given; values that
// do not fit in an entry follow the directory.
class TiffBytes {
public:
  explicit TiffBytes(bool bigEndian) : bigEndian_(bigEndian) {}

  // A SHORT entry of the values given.
  TiffBytes& Shorts(std::uint32_t tag, std::vector<std::uint32_t> values) {
    entries_.emplace_back(tag, std::move(values));
    return *this;
  }
  Bytes Get() const {
    Bytes bytes;
    PutText(bytes, bigEndian_ ? "MM" : "II");
    Short(bytes, 42);
    Long(bytes, 8);
    Short(bytes, static_cast<std::uint32_t>(entries_.size()));
    Bytes outside;
    const auto outsideStart = static_cast<std::uint32_t>(8 + 2 + 12 * entries_.size() + 4);
    for (const auto& [tag, values] : entries_) {
      Short(bytes, tag);
      Short(bytes, 3);  // SHORT
      Long(bytes, static_cast<std::uint32_t>(values.size()));
      if (values.size() > 2) {
        Long(bytes, outsideStart + static_cast<std::uint32_t>(outside.size()));
        for (std::uint32_t value : values) {
          Short(outside, value);
        }
      } else {
        for (std::size_t i = 0; i < 2; ++i) {
          Short(bytes, i < values.size() ? values[i] : 0);
        }
      }
    }
    Long(bytes, 0);  // no next directory
    return Join(bytes, outside);
  }

private:
  void Short(Bytes& bytes, std::uint32_t value) const {
    if (bigEndian_) {
      bytes.push_back(static_cast<std::uint8_t>(value >> 8));
      bytes.push_back(static_cast<std::uint8_t>(value));
    } else {
      PutLittle16(bytes, value);
    }
  }
  void Long(Bytes& bytes, std::uint32_t value) const {
    if (bigEndian_) {
      PutBig32(bytes, value);
    } else {
      PutLittle32(bytes, value);
    }
  }

  bool bigEndian_;
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> entries_;
};

constexpr std::uint32_t kBitsPerSample = 258;
constexpr std::uint32_t kPhotometric = 262;
constexpr std::uint32_t kTileWidth = 322;
constexpr std::uint32_t kRgbPhotometric = 2;
constexpr std::uint32_t kSeparated = 5;  // CMYK

struct CheckCase {
  const char* name;
  std::function<bool(int, std::uint64_t)> check;
  Bytes bytes;
  bool expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

class StructureCheckTest : public PictureStructureTest,
                           public testing::WithParamInterface<CheckCase> {};

const CheckCase kCheckCases[] = {
    // BMP: a 2 x 2 picture of 24 bits takes rows of 8 bytes (6, padded to 4-byte words).
    {"BmpRowsAllThere", BmpFileComplete, Join(BmpHeader(2, 2, 24, kRgb), Bytes(16)), true},
    {"BmpLastRowCutShort", BmpFileComplete, Join(BmpHeader(2, 2, 24, kRgb), Bytes(15)), false},
    {"BmpTopFirstRowsAllThere", BmpFileComplete, Join(BmpHeader(2, -2, 24, kRgb), Bytes(16)), true},
    {"BmpTopFirstRowMissing", BmpFileComplete, Join(BmpHeader(2, -2, 24, kRgb), Bytes(8)), false},
    {"BmpPixelsStartPastTheEnd", BmpFileComplete, Cut(BmpHeader(2, 2, 24, kRgb), 4), false},
    {"BmpOneBitRowsAreWords", BmpFileComplete, Join(BmpHeader(33, 1, 1, kRgb), Bytes(8)), true},
    {"BmpOneBitRowCutShort", BmpFileComplete, Join(BmpHeader(33, 1, 1, kRgb), Bytes(7)), false},
    {"BmpRle8EndOfPicture", BmpFileComplete,
     Join(BmpHeader(2, 2, 8, kRle8), {2, 5, 0, 0, 2, 5, 0, 1}), true},
    {"BmpRle8LastRowEndsItWithoutTheEndCode", BmpFileComplete,
     Join(BmpHeader(2, 2, 8, kRle8), {2, 5, 0, 0, 2, 5, 0, 0}), true},
    {"BmpRle8CutAfterTheFirstRow", BmpFileComplete, Join(BmpHeader(2, 2, 8, kRle8), {2, 5, 0, 0}),
     false},
    // A run of one pixel whose value reads like the code of stored pixels.
    {"BmpRle8RunOfOnePixel", BmpFileComplete, Join(BmpHeader(1, 1, 8, kRle8), {1, 3, 0, 1}), true},
    {"BmpRle8CutInACode", BmpFileComplete, Join(BmpHeader(2, 2, 8, kRle8), {2, 5, 0}), false},
    // Three pixels stored as they are take 3 bytes and a pad byte, of any value.
    {"BmpRle8StoredPixels", BmpFileComplete,
     Join(BmpHeader(3, 1, 8, kRle8), {0, 3, 1, 2, 3, 9, 0, 1}), true},
    {"BmpRle8StoredPixelsCutShort", BmpFileComplete,
     Join(BmpHeader(3, 1, 8, kRle8), {0, 3, 1, 2, 3}), false},
    // Five 4-bit pixels take 3 bytes and a pad byte; bytes that read as codes do not count.
    {"BmpRle4StoredPixels", BmpFileComplete,
     Join(BmpHeader(5, 1, 4, kRle4), {0, 5, 1, 2, 3, 9, 0, 1}), true},
    {"BmpRle4StoredPixelsLikeCodes", BmpFileComplete,
     Join(BmpHeader(5, 1, 4, kRle4), {0, 5, 7, 7, 0, 3, 0, 1}), true},
    {"BmpRle4StoredPixelsCutShort", BmpFileComplete,
     Join(BmpHeader(5, 1, 4, kRle4), {0, 5, 1, 2, 3}), false},
    {"BmpRleMoveDownPastTheLastRow", BmpFileComplete, Join(BmpHeader(2, 3, 8, kRle8), {0, 2, 0, 3}),
     true},
    {"BmpRleMoveCutShort", BmpFileComplete, Join(BmpHeader(2, 3, 8, kRle8), {0, 2, 0}), false},
    // Headers a decoder refuses by itself, and kinds of data it decodes on its own.
    {"BmpOfNoWidth", BmpFileComplete, BmpHeader(0, 2, 24, kRgb), true},
    {"BmpOfNoHeight", BmpFileComplete, BmpHeader(2, 0, 24, kRgb), true},
    {"BmpOfNoBits", BmpFileComplete, BmpHeader(2, 2, 0, kRgb), true},
    {"BmpHoldingAJpeg", BmpFileComplete, BmpHeader(2, 2, 24, kJpegInBmp), true},
    {"BmpOfAnUnknownHeader", BmpFileComplete, WithUnknownInfoHeader(BmpHeader(2, 2, 24, kRgb)),
     true},
    {"BmpCoreHeaderRowsAllThere", BmpFileComplete, Join(BmpCoreHeader(2, 2), Bytes(16)), true},
    {"BmpCoreHeaderRowCutShort", BmpFileComplete, Join(BmpCoreHeader(2, 2), Bytes(15)), false},

    // GIF: the first frame's data ends with its terminator.
    {"GifComplete", GifFirstFrameComplete, Gif(), true},
    {"GifWithoutTheTrailer", GifFirstFrameComplete, Cut(Gif(), 1), true},
    {"GifWithoutTheDataTerminator", GifFirstFrameComplete, Cut(Gif(), 2), false},
    {"GifCutInTheData", GifFirstFrameComplete, Cut(Gif(), 4), false},
    {"GifCutBeforeTheCodeSize", GifFirstFrameComplete, Cut(Gif(), 7), false},
    {"GifCutInTheImageDescriptor", GifFirstFrameComplete, Cut(Gif(), 10), false},
    {"GifCutInTheExtension", GifFirstFrameComplete, Cut(Gif(), 19), false},
    {"GifCutInTheColourTable", GifFirstFrameComplete, Cut(Gif(), 27), false},
    {"GifCutInTheScreen", GifFirstFrameComplete, Cut(Gif(), 33), false},
    {"GifTrailerBeforeAnyImage", GifFirstFrameComplete, Join(Cut(Gif(), 25), {0x3B}), true},

    // JPEG: the decoder stopped right after an end-of-image marker.
    {"JpegEndingInItsMarker", JpegEndsAt, {0xFF, 0xD8, 0xFF, 0xD9}, true},
    {"JpegEndingInHalfAMarker", JpegEndsAt, {0xFF, 0xD8, 0x00, 0xD9}, false},
    {"JpegEndingElsewhere", JpegEndsAt, {0xFF, 0xD8, 0xFF, 0xD9, 0}, false},
    {"JpegOfOneByte", JpegEndsAt, {0xD9}, false},

    // TIFF: tiles, or CMYK of more than 8 bits a channel, in the first directory.
    {"TiffTiled", TiffTiledOrDeepCmyk, TiffBytes(false).Shorts(kTileWidth, {16}).Get(), true},
    {"TiffTiledBigEndian", TiffTiledOrDeepCmyk, TiffBytes(true).Shorts(kTileWidth, {16}).Get(),
     true},
    {"TiffCmykOf16Bits", TiffTiledOrDeepCmyk,
     TiffBytes(false)
         .Shorts(kBitsPerSample, {16, 16, 16, 16})
         .Shorts(kPhotometric, {kSeparated})
         .Get(),
     true},
    {"TiffCmykOf16BitsBigEndian", TiffTiledOrDeepCmyk,
     TiffBytes(true)
         .Shorts(kPhotometric, {kSeparated})
         .Shorts(kBitsPerSample, {16, 16, 16, 16})
         .Get(),
     true},
    // Two channels' bits fit in the entry itself.
    {"TiffTwoChannelsOf16BitsSeparated", TiffTiledOrDeepCmyk,
     TiffBytes(false).Shorts(kBitsPerSample, {16, 16}).Shorts(kPhotometric, {kSeparated}).Get(),
     true},
    {"TiffCmykOf8Bits", TiffTiledOrDeepCmyk,
     TiffBytes(false).Shorts(kBitsPerSample, {8, 8, 8, 8}).Shorts(kPhotometric, {kSeparated}).Get(),
     false},
    {"TiffCmykOfTheDefaultBits", TiffTiledOrDeepCmyk,
     TiffBytes(false).Shorts(kPhotometric, {kSeparated}).Get(), false},
    {"TiffRgbOf16Bits", TiffTiledOrDeepCmyk,
     TiffBytes(false)
         .Shorts(kBitsPerSample, {16, 16, 16})
         .Shorts(kPhotometric, {kRgbPhotometric})
         .Get(),
     false},
    {"TiffBitsOutsideTheFile", TiffTiledOrDeepCmyk,
     Cut(TiffBytes(false)
             .Shorts(kBitsPerSample, {16, 16, 16, 16})
             .Shorts(kPhotometric, {kSeparated})
             .Get(),
         8),
     false},
    {"TiffDirectoryCutShort", TiffTiledOrDeepCmyk,
     Cut(TiffBytes(false).Shorts(kPhotometric, {kSeparated}).Shorts(kTileWidth, {16}).Get(), 10),
     false},
    {"TiffHeaderCutShort", TiffTiledOrDeepCmyk, Cut(TiffBytes(false).Get(), 10), false},
};

}  // namespace

TEST_P(StructureCheckTest, AnswersFromTheFilesBytes) {
  EXPECT_EQ(OnFile(GetParam().bytes, GetParam().check), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Files, StructureCheckTest, testing::ValuesIn(kCheckCases),
                         [](const testing::TestParamInfo<CheckCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(PictureStructureTest, BmpSizesComeFromEitherHeader) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* size;
  };
  const Case cases[] = {
      {"info header", BmpHeader(70000, 3, 24, kRgb), "70000 x 3"},
      {"rows stored top first", BmpHeader(5, -3, 24, kRgb), "5 x 3"},
      {"core header", BmpCoreHeader(65535, 2), "65535 x 2"},
      {"info header cut before its compression", Cut(BmpHeader(5, 3, 24, kRgb), 21), "none"},
      {"core header cut short", Cut(BmpCoreHeader(5, 3), 1), "none"},
      {"header of an unknown size", WithUnknownInfoHeader(BmpHeader(5, 3, 24, kRgb)), "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SizeOf(OnFile(c.bytes, BmpSize)), c.size);
  }
}
