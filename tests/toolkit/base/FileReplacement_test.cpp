#include "toolkit/base/FileReplacement.h"

#include "tests/support/WorkDirectory.h"
#include "toolkit/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using FileReplacementTest = WorkDirectoryTest;
using Part = std::span<const std::uint8_t>;

Part PartOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.data(), bytes.size()};
}

void ReplaceExpectingWriteError(const std::string& name, const std::vector<Part>& parts) {
  try {
    ReplaceFile(name, parts);
    ADD_FAILURE() << "no exception";
  } catch (const EWriteError& error) {
    EXPECT_STREQ(error.what(), "Stream write error");
  }
}

mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// More parts than one writev takes, some empty and one large, end to end in order.
TEST_F(FileReplacementTest, WritesThePartsInOrder) {
  std::vector<std::vector<std::uint8_t>> pieces;
  std::vector<std::uint8_t> expected;
  for (int i = 0; i < 3000; ++i) {
    // One part larger than the most written between two interruption points.
    const std::size_t size = i == 1500 ? std::size_t{9} << 20 : static_cast<std::size_t>(i % 5);
    pieces.emplace_back(size, static_cast<std::uint8_t>(i));
    expected.insert(expected.end(), pieces.back().begin(), pieces.back().end());
  }
  std::vector<Part> parts;
  parts.reserve(pieces.size());
  for (const std::vector<std::uint8_t>& piece : pieces) {
    parts.push_back(PartOf(piece));
  }
  ReplaceFile("parts.bin", parts);
  EXPECT_EQ(ReadFile("parts.bin"), expected);

  ReplaceFile("nothing.bin", {});
  EXPECT_EQ(fs::file_size("nothing.bin"), 0u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"nothing.bin", "parts.bin"}));
}

TEST_F(FileReplacementTest, ReplacesAnExistingFileWholeKeepingItsMode) {
  WriteFile("picture.png", OldContent());
  ::chmod("picture.png", 0600);
  const std::vector<std::uint8_t> fresh = {1, 2, 3};
  ReplaceFile("picture.png", std::vector<Part>{PartOf(fresh)});
  EXPECT_EQ(ReadFile("picture.png"), fresh);
  EXPECT_EQ(Entries(), std::set<std::string>{"picture.png"});
  struct stat status {};
  ASSERT_EQ(::stat("picture.png", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(FileReplacementTest, ANewFileGetsTheUsualMode) {
  const std::vector<std::uint8_t> fresh = {1, 2, 3};
  ReplaceFile("picture.png", std::vector<Part>{PartOf(fresh)});
  struct stat status {};
  ASSERT_EQ(::stat("picture.png", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, CreationMode());
}

// Tests run as root, so a missing directory or a regular file in the path is what stops the
// creation.
TEST_F(FileReplacementTest, CannotCreateNamesTheFullPathAndCreatesNothing) {
  WriteFile("blocker", OldContent());
  struct Case {
    std::string name;
    std::string shownAs;
    int error;
  };
  const Case cases[] = {{"blocker/picture.png", "blocker/picture.png", ENOTDIR},
                        {"missing/picture.png", "missing/picture.png", ENOENT},
                        {"./missing/../missing/picture.png", "missing/picture.png", ENOENT}};
  const std::vector<std::uint8_t> fresh = {1, 2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReplaceFile(c.name, std::vector<Part>{PartOf(fresh)});
      ADD_FAILURE() << "no exception";
    } catch (const EFCreateError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Cannot create file \"" + FullPath(c.shownAs) + "\". " + std::strerror(c.error));
    }
  }
  EXPECT_EQ(Entries(), std::set<std::string>{"blocker"});
  EXPECT_EQ(ReadFile("blocker"), OldContent());
}

TEST_F(FileReplacementTest, FailingWriteKeepsTheOldFileAndLeavesNoTemporary) {
  WriteFile("picture.png", OldContent());
  const std::vector<std::uint8_t> big(100000, 0x5A);
  WithFileSizeLimit(4096, [&] {
    ReplaceExpectingWriteError("picture.png", {PartOf(big)});
    ReplaceExpectingWriteError("new.png", {PartOf(big)});
  });
  EXPECT_EQ(ReadFile("picture.png"), OldContent());
  EXPECT_EQ(Entries(), std::set<std::string>{"picture.png"});
}

// A directory in the way fails the replacement and says why.
TEST_F(FileReplacementTest, FailingRenameLeavesNoTemporary) {
  fs::create_directory("picture.png");
  const std::vector<std::uint8_t> fresh = {1, 2, 3};
  try {
    ReplaceFile("picture.png", std::vector<Part>{PartOf(fresh)});
    ADD_FAILURE() << "no exception";
  } catch (const EFCreateError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot create file \"" + FullPath("picture.png") + "\". Is a directory");
  }
  EXPECT_TRUE(fs::is_directory("picture.png"));
  EXPECT_EQ(Entries(), std::set<std::string>{"picture.png"});
}
