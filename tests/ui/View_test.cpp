#include "tests/ui/WindowsFixture.h"

#include "tests/support/BmpReader.h"
#include "tests/support/ColourChannels.h"
#include "tests/support/IndependentColourMaths.h"
#include "tests/support/PaintedView.h"
#include "tests/support/WholeFile.h"
#include "tests/ui/TestPictures.h"
#include "ui/Unit1.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using independent::CubeColourAt;
using independent::Rgb;

// Of a bitmap, or of what a view paints.
template <class Pixels>
Rgb PixelOf(const Pixels& pixels, int x, int y) {
  return RgbOf(pixels.Pixel(x, y));
}

// What the inverting red pen leaves on a pixel.
Rgb Inverted(Rgb under) {
  return {under.red, 255 - under.green, 255 - under.blue};
}

void ExpectBmpHeader(const std::vector<std::uint8_t>& bytes, int side) {
  const std::uint32_t imageSize =
      static_cast<std::uint32_t>(side) * ((static_cast<std::uint32_t>(side) * 3 + 3) / 4 * 4);
  ASSERT_EQ(bytes.size(), 54 + imageSize);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(LittleEndian32(bytes, 2), 54 + imageSize);
  EXPECT_EQ(LittleEndian32(bytes, 6), 0u);
  EXPECT_EQ(LittleEndian32(bytes, 10), 54u);
  EXPECT_EQ(LittleEndian32(bytes, 14), 40u);
  EXPECT_EQ(LittleEndian32(bytes, 18), static_cast<std::uint32_t>(side));
  EXPECT_EQ(LittleEndian32(bytes, 22), static_cast<std::uint32_t>(side));
  EXPECT_EQ(LittleEndian16(bytes, 26), 1);
  EXPECT_EQ(LittleEndian16(bytes, 28), 24);
  EXPECT_EQ(LittleEndian32(bytes, 30), 0u);
  EXPECT_EQ(LittleEndian32(bytes, 34), imageSize);
  for (std::size_t field = 38; field < 54; field += 4) {
    EXPECT_EQ(LittleEndian32(bytes, field), 0u) << "header offset " << field;
  }
}

// Lowers a resource limit for the lifetime of the object.
class ScopedLimit {
public:
  ScopedLimit(int resource, rlim_t value) : resource_(resource) {
    getrlimit(resource_, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = value;
    setrlimit(resource_, &lowered);
  }
  ~ScopedLimit() { setrlimit(resource_, &saved_); }

private:
  int resource_;
  rlimit saved_{};
};

// Makes a directory refuse new files for the lifetime of the object. The tests may run as
// root, whom permissions do not stop, so root marks it immutable instead.
class UnwritableDirectory {
public:
  explicit UnwritableDirectory(std::filesystem::path dir) : dir_(std::move(dir)) {
    if (geteuid() == 0) {
      active_ = SetImmutable(true);
    } else {
      std::filesystem::permissions(dir_, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
      active_ = true;
    }
  }
  ~UnwritableDirectory() {
    if (!active_) {
      return;
    }
    if (geteuid() == 0) {
      SetImmutable(false);
    } else {
      std::filesystem::permissions(dir_, std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
    }
  }
  UnwritableDirectory(const UnwritableDirectory&) = delete;
  UnwritableDirectory& operator=(const UnwritableDirectory&) = delete;

  // False where root may not mark directories immutable (some containers, some file systems).
  bool Active() const { return active_; }

private:
  bool SetImmutable(bool on) {
    const int fd = open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
      return false;
    }
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }

  bool active_ = false;
  std::filesystem::path dir_;
};

class CrosshairTest : public WindowsTest {
protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form1->Button1->Click();
  }
  // The picture as the view paints it, crosshair included.
  static PaintedView Shown() { return PaintedView(*Form1->Image3); }
};

// The whole of what the view paints now, against a bitmap.
bool SameBitmaps(const TBitmap& bitmap, const PaintedView& shown) {
  return ::SameBitmaps(bitmap, *shown.Bitmap());
}

TEST_F(CrosshairTest, DrawingTheSameLinesTwiceRestoresThePicture) {
  TBitmap before;
  before.Assign(*Shown().Bitmap());
  Move(Form1->Image3, 700, 900);
  EXPECT_FALSE(SameBitmaps(before, Shown()));
  Form1->DrawCross();
  EXPECT_TRUE(SameBitmaps(before, Shown()));
}

TEST_F(CrosshairTest, LinesAreDashedInvertingAndSpanTheWholePicture) {
  Move(Form1->Image3, 700, 900);
  int inverted = 0;
  int untouched = 0;
  for (int x = 0; x < 4096; ++x) {
    const Rgb shown = PixelOf(Shown(), x, 900);
    if (shown == Inverted(CubeColourAt(x, 900))) {
      ++inverted;
    } else {
      ASSERT_EQ(shown, CubeColourAt(x, 900)) << "column " << x;
      ++untouched;
    }
  }
  EXPECT_GT(inverted, 0);
  EXPECT_GT(untouched, 0) << "the line should be dashed";
  // Both lines reach the far edges of the picture, whatever the window's size.
  bool rowEndCovered = false;
  bool columnEndCovered = false;
  for (int i = 4088; i < 4096; ++i) {
    rowEndCovered |= PixelOf(Shown(), i, 900) == Inverted(CubeColourAt(i, 900));
    columnEndCovered |= PixelOf(Shown(), 700, i) == Inverted(CubeColourAt(700, i));
  }
  EXPECT_TRUE(rowEndCovered);
  EXPECT_TRUE(columnEndCovered);
  EXPECT_EQ(PixelOf(Shown(), 701, 901), CubeColourAt(701, 901));
}

TEST_F(CrosshairTest, AGenerationLeavesNoStrayCrosshair) {
  Move(Form1->Image3, 700, 900);
  Form1->Button1->Click();
  Move(Form1->Image3, 1500, 2500);
  // Removing the one crosshair drawn now must leave the bare cube.
  Form1->DrawCross();
  for (int i = 0; i < 4096; ++i) {
    ASSERT_EQ(PixelOf(Shown(), i, 900), CubeColourAt(i, 900)) << "column " << i;
    ASSERT_EQ(PixelOf(Shown(), 700, i), CubeColourAt(700, i)) << "row " << i;
  }
  EXPECT_EQ(PixelOf(*Form1->WorkBitmap(), 1500, 7), CubeColourAt(1500, 7));
}

TEST_F(CrosshairTest, ASavedFileHasNoCrosshairAndTheViewKeepsIt) {
  Move(Form1->Image3, 700, 900);
  TBitmap withCross;
  withCross.Assign(*Shown().Bitmap());
  Form1->Button5->Click();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const std::vector<std::uint8_t> file = ReadFileBytes("pal.bmp");
  for (int i = 0; i < 4096; ++i) {
    ASSERT_EQ(BmpPixel(file, i, 900), CubeColourAt(i, 900)) << "column " << i;
    ASSERT_EQ(BmpPixel(file, 700, i), CubeColourAt(700, i)) << "row " << i;
  }
  EXPECT_TRUE(SameBitmaps(withCross, Shown()));
}

struct ZoomCase {
  const char* caption;
  TButton* TForm1::*button;
  int side;
};

void PrintTo(const ZoomCase& zoom, std::ostream* out) {
  *out << zoom.caption;
}

class ZoomTest : public WindowsTest, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomTest, ShowsAPointSampledRenderingAtTheInitialWindowSize) {
  Form1->Button1->Click();
  (Form1->*GetParam().button)->Click();
  const int side = GetParam().side;
  const TBitmap& shown = *Form1->Image3->Picture().Bitmap();
  ASSERT_EQ(shown.Width(), side);
  ASSERT_EQ(shown.Height(), side);
  EXPECT_EQ(shown.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(Form1->Image3->Width(), side);
  EXPECT_EQ(Form1->Image3->Height(), side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Rgb expected = CubeColourAt(x * 4096 / side, y * 4096 / side);
      if (PixelOf(shown, x, y) != expected) {
        FAIL() << "pixel " << x << "," << y;
      }
    }
  }
  // The working image keeps its full resolution.
  EXPECT_EQ(Form1->WorkBitmap()->Width(), 4096);
}

INSTANTIATE_TEST_SUITE_P(Levels, ZoomTest,
                         testing::Values(ZoomCase{"100%", &TForm1::Button13, 4096},
                                         ZoomCase{"75%", &TForm1::Button6, 3072},
                                         ZoomCase{"50%", &TForm1::Button7, 2048},
                                         ZoomCase{"25%", &TForm1::Button8, 1024},
                                         ZoomCase{"10%", &TForm1::Button12, 409}));

class ViewTest : public WindowsTest {};

TEST_F(ViewTest, TenPercentHidesBothScrollBarsAndStillTakesEffect) {
  Form1->Button1->Click();
  Form1->HorzScrollBar().SetPosition(2000);
  Form1->Button12->Click();
  EXPECT_EQ(Form1->HorzScrollBar().Range(), 545);
  EXPECT_EQ(Form1->VertScrollBar().Range(), 689);
  EXPECT_FALSE(Form1->HorzScrollBar().Visible());
  EXPECT_FALSE(Form1->VertScrollBar().Visible());
  EXPECT_EQ(Form1->HorzScrollBar().Position(), 0);
  EXPECT_EQ(Form1->Image3->Picture().Bitmap()->Width(), 409);
}

TEST_F(ViewTest, AZoomWithoutAWorkingImageShowsWhite) {
  Form1->Button12->Click();
  const TBitmap& shown = *Form1->Image3->Picture().Bitmap();
  ASSERT_EQ(shown.Width(), 409);
  EXPECT_EQ(shown.Pixel(0, 0), clWhite);
  EXPECT_EQ(shown.Pixel(408, 408), clWhite);
}

TEST_F(ViewTest, ResizingTheWindowRestoresTheFullSizePicture) {
  Form1->Button1->Click();
  Form1->Button8->Click();
  ASSERT_EQ(Form1->Image3->Width(), 1024);
  Form1->SetWidth(Form1->Width() + 1);
  EXPECT_EQ(Form1->Image3->Width(), 4096);
  EXPECT_EQ(Form1->Image3->Picture().Bitmap()->Width(), 4096);
  EXPECT_EQ(PixelOf(*Form1->Image3->Picture().Bitmap(), 3840, 3840), (Rgb{255, 0, 0}));
}

class SaveTest : public WindowsTest {
protected:
  void WriteOldFile() { std::ofstream("pal.bmp", std::ios::binary) << "the previous picture"; }
  void ExpectOldFileIntact() { EXPECT_EQ(ReadWholeFile("pal.bmp"), "the previous picture"); }
  void ExpectOnlyPalBmp() {
    for (const auto& entry : std::filesystem::directory_iterator(WorkDir())) {
      EXPECT_EQ(entry.path().filename(), "pal.bmp") << "left behind: " << entry.path();
    }
  }
};

TEST_F(SaveTest, TheCubeSavesAsA24BitBmpOfTheWholePicture) {
  Form1->Button1->Click();
  Form1->Button5->Click();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const std::vector<std::uint8_t> file = ReadFileBytes("pal.bmp");
  ASSERT_EQ(file.size(), 50331702u);
  ExpectBmpHeader(file, 4096);
  for (int y = 0; y < 4096; ++y) {
    for (int x = 0; x < 4096; ++x) {
      if (BmpPixel(file, x, y) != CubeColourAt(x, y)) {
        FAIL() << "pixel " << x << "," << y;
      }
    }
  }
}

TEST_F(SaveTest, AZoomedPictureSavesAtItsShownSize) {
  Form1->Button1->Click();
  Form1->Button7->Click();
  Form1->Button5->Click();
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  const std::vector<std::uint8_t> file = ReadFileBytes("pal.bmp");
  ExpectBmpHeader(file, 2048);
  EXPECT_EQ(BmpPixel(file, 1920, 1920), (Rgb{255, 0, 0}));
  EXPECT_EQ(BmpPixel(file, 2047, 2047), CubeColourAt(4094, 4094));
}

TEST_F(SaveTest, NoPictureIsRefusedAndTheOldFileStays) {
  WriteOldFile();
  Form1->Button5->Click();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(
      errors_[0],
      "There is no picture to save yet: click \"Set BitMap\" first or open a picture (Ctrl+O).");
  ExpectOldFileIntact();
  ExpectOnlyPalBmp();
}

TEST_F(SaveTest, AFileThatCannotBeCreatedNamesItsFullPath) {
  Form1->Button1->Click();
  {
    const UnwritableDirectory readOnly(WorkDir());
    if (!readOnly.Active()) {
      GTEST_SKIP() << "this machine cannot make " << WorkDir() << " refuse new files";
    }
    Form1->Button5->Click();
  }
  ASSERT_EQ(errors_.size(), 1u);
  const std::string path = (std::filesystem::current_path() / "pal.bmp").string();
  const std::string reason = geteuid() == 0 ? "Operation not permitted" : "Permission denied";
  EXPECT_EQ(errors_[0], "Cannot create file \"" + path + "\". " + reason + ".");
  EXPECT_TRUE(std::filesystem::is_empty(WorkDir()));
}

TEST_F(SaveTest, AFailingWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  Form1->Button1->Click();
  WriteOldFile();
  {
    // Past one megabyte every write fails, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const ScopedLimit smallFiles(RLIMIT_FSIZE, 1 << 20);
    Form1->Button5->Click();
  }
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "Stream write error.");
  ExpectOldFileIntact();
  ExpectOnlyPalBmp();
}

struct PanStep {
  int x, y;
  int horz, vert;  // expected scroll positions after the move
};

class PanTest : public WindowsTest {
protected:
  void SetUp() override {
    WindowsTest::SetUp();
    Form1->Button1->Click();
    Form1->HorzScrollBar().SetPosition(1000);
    Form1->VertScrollBar().SetPosition(1000);
  }
  void Drag(const std::vector<PanStep>& steps) {
    for (const PanStep& step : steps) {
      Move(Form1->Image3, step.x, step.y, ssRight);
      EXPECT_EQ(Form1->HorzScrollBar().Position(), step.horz)
          << "move to " << step.x << "," << step.y;
      EXPECT_EQ(Form1->VertScrollBar().Position(), step.vert)
          << "move to " << step.x << "," << step.y;
    }
  }
};

TEST_F(PanTest, MovesBeyondTwentyPixelsFromTheAnchorScrollByTen) {
  Press(Form1->Image3, TMouseButton::mbRight, 1500, 1500);
  Drag({
      {1510, 1510, 1000, 1000},  // a small move after the press does nothing
      {1520, 1480, 1000, 1000},  // exactly 20 is not more than 20
      {1521, 1500, 1010, 1000},  // right: anchor x now 1521
      {1541, 1500, 1010, 1000},
      {1542, 1521, 1020, 1010},  // right and down together
      {1521, 1500, 1010, 1000},  // back left and up
      {1500, 1479, 1000, 990},
  });
  Release(Form1->Image3, TMouseButton::mbRight, 1500, 1479);
  Drag({{2000, 2000, 1000, 990}});
}

TEST_F(PanTest, ScrollingStopsAtTheRanges) {
  Form1->HorzScrollBar().SetPosition(0);
  Form1->VertScrollBar().SetPosition(100000);
  const int bottom = 4096 - Form1->ClientHeight();
  ASSERT_EQ(Form1->VertScrollBar().Position(), bottom);
  Press(Form1->Image3, TMouseButton::mbRight, 500, 500);
  Drag({{470, 530, 0, bottom}});
}

TEST_F(PanTest, AReleaseOutsideTheViewEndsPanning) {
  Press(Form1->Image3, TMouseButton::mbRight, 500, 500);
  Release(Form1->Image3, TMouseButton::mbRight, -40, -40);
  Drag({{600, 600, 1000, 1000}});
}

}  // namespace
