#include "tests/support/BlockingFile.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

class BlockingFileTest : public testing::Test {
protected:
  TemporaryDirectory directory_{"shadecube_blocking", testing::TempDir()};
  std::filesystem::path path_ = directory_.Path() / "kmsg";
};

TEST_F(BlockingFileTest, AnOpenIsSeenAndThenLetThrough) {
  BlockingFile file(path_);
  ASSERT_FALSE(file.Opened());
  std::ifstream in(path_);
  std::string line;
  std::getline(in, line);
  EXPECT_FALSE(line.empty()) << "the file holds text a content sniffer would read";
  EXPECT_TRUE(file.Opened());
}

TEST_F(BlockingFileTest, ItsNameTypeAndSizeAreReadWithoutOpeningIt) {
  BlockingFile file(path_);
  EXPECT_TRUE(std::filesystem::is_regular_file(path_));
  EXPECT_GT(std::filesystem::file_size(path_), 0U);
  bool listed = false;
  for (const auto& entry : std::filesystem::directory_iterator(directory_.Path())) {
    listed = listed || entry.path().filename() == "kmsg";
  }
  EXPECT_TRUE(listed);
  EXPECT_FALSE(file.Opened());
}

TEST_F(BlockingFileTest, AFileThatCannotBeMadeSaysWhere) {
  const std::filesystem::path nowhere = directory_.Path() / "missing" / "kmsg";
  try {
    BlockingFile file(nowhere);
    FAIL() << "made a file in a missing directory";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "cannot create " + nowhere.string());
  }
}

}  // namespace
