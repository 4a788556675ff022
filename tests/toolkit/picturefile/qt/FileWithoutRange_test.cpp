#include "toolkit/picturefile/qt/FileWithoutRange.h"

#include "tests/support/WorkDirectory.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A file of the bytes 0 to 99, read with bytes 30 to 39 left out.
class FileWithoutRangeTest : public WorkDirectoryTest {
protected:
  void SetUp() override {
    WorkDirectoryTest::SetUp();
    Bytes bytes(100);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<std::uint8_t>(i);
    }
    WriteFile("numbers", bytes);
    descriptor_ = ::open("numbers", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(descriptor_, 0);
  }
  void TearDown() override {
    ::close(descriptor_);
    WorkDirectoryTest::TearDown();
  }

  // The numbers from first up to end, skipping 30 to 39.
  static QByteArray Expected(int first, int end) {
    QByteArray bytes;
    for (int i = first; i < end; ++i) {
      if (i < 30 || i >= 40) {
        bytes.append(static_cast<char>(i));
      }
    }
    return bytes;
  }

  int descriptor_ = -1;
};

TEST_F(FileWithoutRangeTest, ReadsAcrossTheCutAsIfItWereNotThere) {
  FileWithoutRange device(descriptor_, 100, 30, 40);
  ASSERT_TRUE(device.isOpen());
  EXPECT_EQ(device.size(), 90);
  EXPECT_EQ(device.readAll(), Expected(0, 100));
  EXPECT_TRUE(device.atEnd());

  // A read that starts before the cut and ends after it, in one piece.
  ASSERT_TRUE(device.seek(25));
  EXPECT_EQ(device.read(10), Expected(25, 45));
  // Positions after the cut are the file's less the cut.
  ASSERT_TRUE(device.seek(35));
  EXPECT_EQ(device.read(5), Expected(45, 50));
  ASSERT_TRUE(device.seek(88));
  EXPECT_EQ(device.read(10), Expected(98, 100));
}

TEST_F(FileWithoutRangeTest, AnEmptyCutLeavesTheWholeFile) {
  FileWithoutRange device(descriptor_, 100, 0, 0);
  EXPECT_EQ(device.size(), 100);
  QByteArray whole;
  for (int i = 0; i < 100; ++i) {
    whole.append(static_cast<char>(i));
  }
  EXPECT_EQ(device.readAll(), whole);
}

// The descriptor is the caller's, and writing is refused.
TEST_F(FileWithoutRangeTest, WritesAreRefusedAndTheDescriptorStaysOpen) {
  {
    FileWithoutRange device(descriptor_, 100, 30, 40);
    EXPECT_EQ(device.write("x", 1), -1);
  }
  char byte = 0;
  EXPECT_EQ(::pread(descriptor_, &byte, 1, 50), 1);
  EXPECT_EQ(byte, 50);
}

}  // namespace
