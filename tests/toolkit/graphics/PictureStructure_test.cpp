#include "toolkit/graphics/PictureStructure.h"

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
