#include "FileReplacement.h"

#include "BmpReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Each test runs in a fresh directory of its own, removed afterwards.
class FileReplacementTest : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "filereplacement_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  fs::path File() const { return directory_ / "out.bin"; }

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

private:
  fs::path directory_;
};

Bytes Numbered(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  }
  return bytes;
}

// More pieces than one writev takes, empty ones among them, and pieces larger than the most
// written between two interruption points: the file is all of them, in order.
TEST_F(FileReplacementTest, WritesEveryPieceInOrder) {
  std::vector<Bytes> pieces;
  for (int i = 0; i < 2500; ++i) {
    pieces.push_back(
        Numbered(static_cast<std::size_t>(i % 5 == 0 ? 0 : i % 97), static_cast<std::uint8_t>(i)));
  }
  pieces.insert(pieces.begin() + 1000, Numbered(std::size_t{9} << 20, 3));
  pieces.push_back(Numbered((std::size_t{4} << 20) + 1, 5));
  std::vector<std::span<const std::uint8_t>> parts(pieces.begin(), pieces.end());
  Bytes expected;
  for (const Bytes& piece : pieces) {
    expected.insert(expected.end(), piece.begin(), piece.end());
  }

  std::ofstream(File(), std::ios::binary) << "earlier content";
  ReplaceFile(File().string(), parts, TDurability::Cached);
  EXPECT_EQ(ReadFileBytes(File()), expected);
  EXPECT_EQ(Entries(), std::set<std::string>{"out.bin"});
}

TEST_F(FileReplacementTest, NoPiecesMakeAnEmptyFile) {
  std::ofstream(File(), std::ios::binary) << "earlier content";
  ReplaceFile(File().string(), {});
  EXPECT_TRUE(fs::exists(File()));
  EXPECT_EQ(fs::file_size(File()), 0u);
  EXPECT_EQ(Entries(), std::set<std::string>{"out.bin"});
}

}  // namespace
