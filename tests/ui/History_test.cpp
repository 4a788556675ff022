#include "tests/ui/WindowsFixture.h"

#include "tests/ui/TestPictures.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// FNV-1a over a bitmap's size and pixels, in 8-byte words; 0 for none.
std::uint64_t Fingerprint(const TBitmap* bitmap) {
  if (bitmap == nullptr) {
    return 0;
  }
  std::uint64_t hash = 14695981039346656037u;
  const auto mix = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211u;
  };
  mix(static_cast<std::uint64_t>(bitmap->Width()));
  mix(static_cast<std::uint64_t>(bitmap->Height()));
  const auto rowBytes = static_cast<std::size_t>(bitmap->Width() * bitmap->BytesPerPixel());
  for (int y = 0; y < bitmap->Height(); ++y) {
    const std::uint8_t* row = bitmap->ScanLine(y);
    // Eight bytes at a time, then the rest.
    std::size_t i = 0;
    for (; i + 8 <= rowBytes; i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, row + i, 8);
      mix(word);
    }
    for (; i < rowBytes; ++i) {
      mix(row[i]);
    }
  }
  return hash;
}

// What the main window shows of its working image.
struct Seen {
  std::uint64_t work;
  std::uint64_t shown;
  int shownWidth;
  int horz, vert;
  std::string caption;
  friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "work " << seen.work << ", shown " << seen.shown << " " << seen.shownWidth
       << " wide, scrolled to " << seen.horz << "," << seen.vert << ", caption " << seen.caption;
}

Seen SeenNow() {
  const TBitmap* shown = Form1->Image3->Picture().Bitmap();
  return {Fingerprint(Form1->WorkBitmap()),       Fingerprint(shown),
          shown != nullptr ? shown->Width() : -1, Form1->HorzScrollBar().Position(),
          Form1->VertScrollBar().Position(),      Form1->Caption()};
}

int WhitePixels(const TBitmap& bitmap) {
  int count = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      count += bitmap.Pixel(x, y) == clWhite ? 1 : 0;
    }
  }
  return count;
}

class HistoryTest : public ActiveWindowsTest {
protected:
  // Keys in the main window, away from the edit boxes, which take Ctrl+Z themselves.
  static void Undo() { PressKeyOn(Form1->Button4, Qt::Key_Z, Qt::ControlModifier); }
  static void RedoShiftZ() {
    PressKeyOn(Form1->Button4, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  }
  static void RedoY() { PressKeyOn(Form1->Button4, Qt::Key_Y, Qt::ControlModifier); }

  static void ScrollTo(int horz, int vert) {
    Form1->HorzScrollBar().SetPosition(horz);
    Form1->VertScrollBar().SetPosition(vert);
  }

  // The navigator, shown afresh, reduces `work` onto its thumbnail at `left`..`left + width`.
  static void ExpectNavigatorShows(const TBitmap& work, int left, int width) {
    Form3->Close();
    Form1->Button9->Click();
    const TBitmap& thumb = *Form3->Image1->Picture().Bitmap();
    int others = 0;
    for (int y = 0; y < 409; ++y) {
      for (int x = left; x < left + width; ++x) {
        const TColor expected =
            work.Pixel((x - left) * work.Width() / width, y * work.Height() / 409);
        others += thumb.Pixel(x, y) == expected ? 0 : 1;
      }
    }
    EXPECT_EQ(others, 0);
  }
};

TEST_F(HistoryTest, UndoAndRedoWalkAGenerationAScanAndAnOpenWithTheirView) {
  const std::string tall = WriteTestPng("tall.png", 1000, 3000);
  std::vector<Seen> states;
  // Each change, with the view as it was before it.
  Form1->Button1->Click();
  Form1->Button7->Click();
  ScrollTo(1000, 500);
  states.push_back(SeenNow());  // the cube at 50 %
  ScanFor(255, 0, 0, 0, 100);
  Form1->Button8->Click();
  ScrollTo(200, 100);
  states.push_back(SeenNow());  // the scan of the 50 % rendering, at 25 %
  Form1->OpenPicture(tall);
  states.push_back(SeenNow());  // the opened picture
  Form1->Button1->Click();
  ScrollTo(300, 30);
  const Seen last = SeenNow();  // the cube again
  ASSERT_TRUE(errors_.empty()) << errors_.front();
  ASSERT_EQ(states[2].caption, "tall.png - ShadeCube");
  ASSERT_EQ(last.caption, "Form1");

  Undo();
  EXPECT_EQ(SeenNow(), states[2]);
  ExpectNavigatorShows(*Form1->WorkBitmap(), 136, 136);
  Undo();
  EXPECT_EQ(SeenNow(), states[1]);
  EXPECT_EQ(Form1->WorkBitmap()->Width(), 2048);
  ExpectNavigatorShows(*Form1->WorkBitmap(), 0, 409);
  Undo();
  EXPECT_EQ(SeenNow(), states[0]);
  // Before the first change there was no working image.
  Undo();
  EXPECT_EQ(Form1->WorkBitmap(), nullptr);
  EXPECT_FALSE(Form1->Image3->Picture().HasPixels());
  Undo();
  EXPECT_EQ(Form1->WorkBitmap(), nullptr);

  RedoShiftZ();
  EXPECT_EQ(SeenNow(), states[0]);
  RedoY();
  EXPECT_EQ(SeenNow(), states[1]);
  RedoShiftZ();
  EXPECT_EQ(SeenNow(), states[2]);
  RedoY();
  EXPECT_EQ(SeenNow(), last);
  RedoY();
  EXPECT_EQ(SeenNow(), last);
  EXPECT_TRUE(errors_.empty());
}

// A scan of the 50 % view is a 2048 x 2048 working image, shown 1:1; "100%" then shows it
// stretched to the cube's 4096. Each comes back as it was shown.
TEST_F(HistoryTest, UndoBringsBackWhetherTheImageShowedAtItsOwnSizeOrAtALevel) {
  Form1->Button1->Click();
  Form1->Button7->Click();
  ScanFor(255, 0, 0, 0, 0);
  ASSERT_EQ(Form1->WorkBitmap()->Width(), 2048);
  const Seen ownSize = SeenNow();
  ASSERT_EQ(ownSize.shownWidth, 2048);
  Form1->Button1->Click();
  Undo();
  EXPECT_EQ(SeenNow(), ownSize);

  Form1->Button13->Click();
  const Seen stretched = SeenNow();
  ASSERT_EQ(stretched.shownWidth, 4096);
  Form1->Button1->Click();
  Undo();
  EXPECT_EQ(SeenNow(), stretched);
}

TEST_F(HistoryTest, ANewChangeAfterAnUndoCannotBeFollowedByARedo) {
  Form1->Button1->Click();
  ScanFor(0, 0, 255, 0, 0);
  Undo();
  ScanFor(255, 0, 0, 0, 0);
  const Seen scanned = SeenNow();
  RedoY();
  EXPECT_EQ(SeenNow(), scanned);
  // The one change before it is still there to take back: the cube as generated, with white
  // only in its own corner.
  Undo();
  EXPECT_EQ(WhitePixels(*Form1->WorkBitmap()), 1);
}

TEST_F(HistoryTest, UndoingTheFirstGenerationLeavesNothingToSave) {
  Form1->Button1->Click();
  Undo();
  Form1->Button5->Click();
  EXPECT_EQ(errors_, std::vector<std::string>{"There is no picture to save yet: click \"Set "
                                              "BitMap\" first or open a picture (Ctrl+O)."});
  RedoY();
  EXPECT_EQ(Form1->Image3->Picture().Bitmap()->Pixel(255, 0), clBlue);
}

TEST_F(HistoryTest, KeepsTheLast21ChangesOfA4096PictureWithinOneGibibyte) {
  Form1->Button1->Click();
  // 24 scans, each whitening the one pixel of the cube that has its colour.
  for (int scan = 1; scan <= 24; ++scan) {
    ScanFor(scan, 0, 0, 0, 0);
    ASSERT_LE(Form1->History().Bytes(), std::size_t{1} << 30);
  }
  // The cube's own white corner and the 24.
  ASSERT_EQ(WhitePixels(*Form1->WorkBitmap()), 1 + 24);
  // 21 pictures of 4096 x 4096 x 3 bytes fit, a 22nd would not: the oldest went.
  EXPECT_EQ(Form1->History().UndoSteps(), 21u);
  EXPECT_EQ(Form1->History().Bytes(), 21u * 4096u * 4096u * 3u);
  for (int undo = 1; undo <= 25; ++undo) {
    Undo();
  }
  // Back to the picture after the third scan, and no further.
  ASSERT_NE(Form1->WorkBitmap(), nullptr);
  EXPECT_EQ(WhitePixels(*Form1->WorkBitmap()), 1 + 3);
  EXPECT_EQ(Form1->History().RedoSteps(), 21u);
}

}  // namespace
