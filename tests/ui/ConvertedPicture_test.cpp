#include "tests/ui/WindowsFixture.h"

#include "tests/support/EncodedPicture.h"
#include "tests/ui/TestPictures.h"
#include "toolkit/ErrorBoundary.h"
#include "toolkit/Events.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QColorSpace>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

// The colour-info window's last line says when the working picture's colours were converted to
// sRGB from its own profile. It goes with the working picture: a scan of the picture keeps it,
// the cube has none, and taking a change back or doing it again brings back the line of the
// picture it brings back.

namespace {

class ConvertedPictureTest : public ActiveWindowsTest {
protected:
  void SetUp() override {
    ActiveWindowsTest::SetUp();
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, y, qRgb(6 * x, 8 * y, 100));
      }
    }
    displayP3_ = Tagged(image, QColorSpace::DisplayP3, "p3.png");
    adobeRgb_ = Tagged(image, QColorSpace::AdobeRgb, "adobe.jpg");
    plain_ = WriteTestPng("plain.png", 40, 30);
  }

  static std::string Tagged(QImage image, QColorSpace::NamedColorSpace space,
                            const std::string& name) {
    image.setColorSpace(QColorSpace(space));
    const Bytes bytes = Encode(image, name.substr(name.size() - 3).c_str(), 95);
    return WriteFile(name, std::string(bytes.begin(), bytes.end()));
  }

  static void Undo() { PressKeyOn(Form1->Button4, Qt::Key_Z, Qt::ControlModifier); }
  static void Redo() { PressKeyOn(Form1->Button4, Qt::Key_Y, Qt::ControlModifier); }
  static std::string Line() { return Form2->Label10->Caption(); }

  std::string displayP3_;
  std::string adobeRgb_;
  std::string plain_;
};

TEST_F(ConvertedPictureTest, TheLastLineSaysWhatTheColoursWereConvertedFrom) {
  EXPECT_EQ(Line(), "");
  Form1->OpenPicture(displayP3_);
  EXPECT_EQ(Line(), "converted to sRGB from Display P3");
  // Below the line of the colour under the mouse, in the window's client area.
  EXPECT_EQ(Form2->Label10->Left(), Form2->Label9->Left());
  EXPECT_EQ(Form2->Label10->Top(), Form2->Label9->Top() + 20);
  EXPECT_LE(Form2->Label10->Top() + Form2->Label10->Height(), Form2->ClientHeight());
}

TEST_F(ConvertedPictureTest, TheLineFollowsTheWorkingPicture) {
  struct Step {
    const char* action;
    std::function<void()> act;
    const char* line;
  };
  const char* kP3 = "converted to sRGB from Display P3";
  const char* kAdobe = "converted to sRGB from Adobe RGB";
  const std::vector<Step> steps = {
      {"open P3", [this] { Form1->OpenPicture(displayP3_); }, kP3},
      {"scan it", [] { ScanFor(255, 0, 0, 0, 100); }, kP3},
      {"Set BitMap", [] { Form1->Button1->Click(); }, ""},
      {"undo to the scan", [] { Undo(); }, kP3},
      {"redo to the cube", [] { Redo(); }, ""},
      {"open Adobe RGB", [this] { Form1->OpenPicture(adobeRgb_); }, kAdobe},
      {"open a plain picture", [this] { Form1->OpenPicture(plain_); }, ""},
      {"undo to Adobe RGB", [] { Undo(); }, kAdobe},
      {"undo to the cube", [] { Undo(); }, ""},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Line(), step.line) << "after " << step.action;
  }
  EXPECT_TRUE(errors_.empty());
}

// A picture that cannot be opened leaves the line of the picture that stays.
TEST_F(ConvertedPictureTest, ARefusedPictureLeavesTheLine) {
  Form1->OpenPicture(displayP3_);
  const std::string damaged = WriteFile("damaged.png", std::string("\x89PNG\r\n\x1a\n", 8));
  // As the program opens a picture: through the error boundary, which shows the refusal.
  const TNotifyEvent open = [&damaged](TObject* /*sender*/) { Form1->OpenPicture(damaged); };
  InvokeHandler(open, Form1);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(Line(), "converted to sRGB from Display P3");
}

}  // namespace
