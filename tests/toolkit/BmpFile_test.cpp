#include "BmpFile.h"

#include "Bitmap.h"
#include "Exceptions.h"
#include "RasterTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const fs::path& path) {
  Bytes bytes(fs::file_size(path));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Each test runs in a fresh directory of its own, its current directory, removed afterwards.
class BmpFileTest : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "bmpfile_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    directory_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(directory_);
  }

  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(directory_);
  }

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Some earlier content, not a BMP.
  static Bytes OldContent() {
    Bytes bytes(5000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    return bytes;
  }

private:
  fs::path directory_;
  fs::path previous_;
};

// Row 0: rgb(0x10, 0x20, 0x30), rgb(0x11, 0x21, 0x31), rgb(0x12, 0x22, 0x32);
// row 1: rgb(0x40, 0x50, 0x60) and so on.
std::unique_ptr<TBitmap> Tiny(TPixelFormat format) {
  auto bitmap = std::make_unique<TBitmap>(3, 2, format);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      bitmap->SetPixel(
          x, y,
          TColor::FromChannels(0x10 + 0x30 * y + x, 0x20 + 0x30 * y + x, 0x30 + 0x30 * y + x));
    }
  }
  return bitmap;
}

void SaveExpectingWriteError(const TBitmap& bitmap, const std::string& name) {
  try {
    WriteBmpFile(name, bitmap);
    ADD_FAILURE() << "no exception";
  } catch (const EWriteError& error) {
    EXPECT_STREQ(error.what(), "Stream write error");
  }
}

}  // namespace

TEST_F(BmpFileTest, TinyBitmapGivesTheExactBytes) {
  const Bytes headers24 = {
      'B', 'M', 78, 0, 0, 0,        // file size: 54 + 2 rows of 12 bytes
      0,   0,   0,  0,              // reserved
      54,  0,   0,  0,              // offset of the pixels
      40,  0,   0,  0,              // BITMAPINFOHEADER size
      3,   0,   0,  0,              // width
      2,   0,   0,  0,              // height, positive: bottom-up
      1,   0,                       // planes
      24,  0,                       // bits per pixel
      0,   0,   0,  0,              // BI_RGB
      24,  0,   0,  0,              // image size
      0,   0,   0,  0, 0, 0, 0, 0,  // resolutions
      0,   0,   0,  0, 0, 0, 0, 0,  // colours used, colours important
  };
  Bytes file24 = headers24;
  const Bytes rows24 = {
      0x60, 0x50, 0x40, 0x61, 0x51, 0x41, 0x62, 0x52, 0x42, 0, 0, 0,  // row 1
      0x30, 0x20, 0x10, 0x31, 0x21, 0x11, 0x32, 0x22, 0x12, 0, 0, 0,  // row 0
  };
  file24.insert(file24.end(), rows24.begin(), rows24.end());

  Bytes file32 = headers24;
  file32[28] = 32;  // bits per pixel; 3 x 4 bytes fill a row, so the sizes stay
  const Bytes rows32 = {
      0x60, 0x50, 0x40, 0, 0x61, 0x51, 0x41, 0, 0x62, 0x52, 0x42, 0,
      0x30, 0x20, 0x10, 0, 0x31, 0x21, 0x11, 0, 0x32, 0x22, 0x12, 0,
  };
  file32.insert(file32.end(), rows32.begin(), rows32.end());

  const std::unique_ptr<TBitmap> tiny24 = Tiny(TPixelFormat::pf24bit);
  TBitmap& bitmap24 = *tiny24;
  // Whatever the raster holds in its row padding, the file's padding is zero.
  for (int y = 0; y < 2; ++y) {
    std::memset(bitmap24.ScanLine(y) + 9, 0xEE, 3);
  }
  WriteBmpFile("tiny24.bmp", bitmap24);
  EXPECT_EQ(ReadFile("tiny24.bmp"), file24);

  WriteBmpFile("tiny32.bmp", *Tiny(TPixelFormat::pf32bit));
  EXPECT_EQ(ReadFile("tiny32.bmp"), file32);
  EXPECT_EQ(Entries(), (std::set<std::string>{"tiny24.bmp", "tiny32.bmp"}));
}

TEST_F(BmpFileTest, CubeSizedBitmapGivesTheFullFile) {
  TBitmap bitmap(4096, 4096, TPixelFormat::pf24bit);
  bitmap.SetPixel(0, 4095, TColor::FromChannels(1, 2, 3));
  bitmap.SetPixel(4095, 0, TColor::FromChannels(4, 5, 6));
  bitmap.SaveToFile("pal.bmp");

  const Bytes file = ReadFile("pal.bmp");
  ASSERT_EQ(file.size(), 50331702u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  // The bottom row comes first, the top row's last pixel ends the file.
  EXPECT_EQ((Bytes{file[54], file[55], file[56]}), (Bytes{3, 2, 1}));
  EXPECT_EQ((Bytes{file.end() - 3, file.end()}), (Bytes{6, 5, 4}));
}

TEST_F(BmpFileTest, ReplacesAnExistingFileWithTheUsualMode) {
  WriteFile("pal.bmp", OldContent());
  const std::unique_ptr<TBitmap> tiny = Tiny(TPixelFormat::pf24bit);
  const TBitmap& bitmap = *tiny;
  bitmap.SaveToFile("fresh.bmp");
  bitmap.SaveToFile("pal.bmp");

  EXPECT_EQ(ReadFile("pal.bmp"), ReadFile("fresh.bmp"));
  EXPECT_EQ(ReadFile("pal.bmp").size(), 78u);
  EXPECT_EQ(Entries(), (std::set<std::string>{"fresh.bmp", "pal.bmp"}));

  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat("pal.bmp", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

// Tests run as root, so a missing directory or a regular file in the path is what stops the
// creation.
TEST_F(BmpFileTest, CannotCreateNamesTheFullPathAndCreatesNothing) {
  WriteFile("blocker", OldContent());
  struct Case {
    std::string name;
    int error;
  };
  const Case cases[] = {{"blocker/pal.bmp", ENOTDIR}, {"missing/pal.bmp", ENOENT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      WriteBmpFile(c.name, *Tiny(TPixelFormat::pf24bit));
      ADD_FAILURE() << "no exception";
    } catch (const EFCreateError& error) {
      const std::string fullPath = (fs::current_path() / c.name).string();
      EXPECT_EQ(std::string(error.what()),
                "Cannot create file \"" + fullPath + "\". " + std::strerror(c.error));
    }
  }
  EXPECT_EQ(Entries(), std::set<std::string>{"blocker"});
  EXPECT_EQ(ReadFile("blocker"), OldContent());
}

// The file size limit makes the write fail part way, as a full disk would.
TEST_F(BmpFileTest, FailingWriteKeepsTheOldFileAndLeavesNoTemporary) {
  WriteFile("pal.bmp", OldContent());
  TBitmap bitmap(100, 100, TPixelFormat::pf24bit);
  FillPattern(bitmap);

  rlimit previousLimit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
  rlimit smallLimit = previousLimit;
  smallLimit.rlim_cur = 4096;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &smallLimit), 0);
  SaveExpectingWriteError(bitmap, "pal.bmp");
  ::setrlimit(RLIMIT_FSIZE, &previousLimit);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadFile("pal.bmp"), OldContent());
  EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
}

TEST_F(BmpFileTest, FailingRenameLeavesNoTemporary) {
  fs::create_directory("pal.bmp");
  SaveExpectingWriteError(*Tiny(TPixelFormat::pf24bit), "pal.bmp");
  EXPECT_TRUE(fs::is_directory("pal.bmp"));
  EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
}

TEST_F(BmpFileTest, EmptyBitmapIsRefusedAndWritesNothing) {
  WriteFile("pal.bmp", OldContent());
  for (const char* name : {"pal.bmp", "new.bmp"}) {
    SCOPED_TRACE(name);
    try {
      TBitmap().SaveToFile(name);
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidArgument& error) {
      EXPECT_STREQ(error.what(), "Cannot save an empty picture");
    }
  }
  EXPECT_EQ(ReadFile("pal.bmp"), OldContent());
  EXPECT_EQ(Entries(), std::set<std::string>{"pal.bmp"});
}
