#include "engine/SystemColours.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ColorDialog.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Timer.h"
#include "toolkit/TrackBar.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A shown form, and the error boundary's messages captured instead of shown in boxes.
class ControlsTest : public testing::Test {
protected:
  void SetUp() override {
    Application->SetMessageSink([this](const std::string& caption, const std::string& text) {
      captions_.push_back(caption);
      messages_.push_back(text);
    });
    form_->SetClientSize(300, 200);
    form_->Show();
    Application->ProcessMessages();
  }

  void TearDown() override { Application->SetMessageSink({}); }

  // Handles events until done() holds or ten seconds have passed.
  static void ProcessUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) {
      QTest::qWait(5);
    }
  }

  std::unique_ptr<TForm> form_ = std::make_unique<TForm>();
  std::vector<std::string> captions_;
  std::vector<std::string> messages_;
};

TEST_F(ControlsTest, AButtonRunsOnClickForAMouseClickAndForClick) {
  TButton* button = form_->Create<TButton>();
  button->SetBounds(8, 8, 75, 25);
  std::vector<TObject*> senders;
  button->OnClick = [&](TObject* sender) { senders.push_back(sender); };
  QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
  button->Click();
  EXPECT_EQ(senders, (std::vector<TObject*>{button, button}));
}

TEST_F(ControlsTest, TextsRoundTripAsUtf8) {
  const std::string text = "Навагатор <b>1</b>";
  TButton* button = form_->Create<TButton>();
  TEdit* edit = form_->Create<TEdit>();
  TLabel* label = form_->Create<TLabel>();
  TCheckBox* checkBox = form_->Create<TCheckBox>();
  button->SetCaption(text);
  edit->SetText(text);
  label->SetCaption(text);
  checkBox->SetCaption(text);
  EXPECT_EQ(button->Caption(), text);
  EXPECT_EQ(edit->Text(), text);
  EXPECT_EQ(label->Caption(), text);
  EXPECT_EQ(checkBox->Caption(), text);
  // What the widgets show, so that a pair of wrong conversions cannot cancel out.
  const QString shown = QString::fromUtf8(text.c_str());
  EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(*button))->text(), shown);
  EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(*edit))->text(), shown);
  EXPECT_EQ(static_cast<QLabel*>(WidgetOf(*label))->text(), shown);
  EXPECT_EQ(static_cast<QCheckBox*>(WidgetOf(*checkBox))->text(), shown);
}

TEST_F(ControlsTest, ALabelKeepsTheSizeOfItsTextInItsFont) {
  TLabel* label = form_->Create<TLabel>();
  label->SetBounds(66, 28, 12, 16);
  const auto fitsItsText = [&] {
    const QSize text = WidgetOf(*label)->sizeHint();
    return label->Width() == text.width() && label->Height() == text.height();
  };
  label->SetCaption("00:00:07:315");
  EXPECT_TRUE(fitsItsText());
  const int plainWidth = label->Width();
  // A larger bold font after the caption, as the colour-info window sets its R, G, B.
  label->SetFont(TFont{"MS Sans Serif", -20, true});
  EXPECT_TRUE(fitsItsText());
  EXPECT_GT(label->Width(), plainWidth);
  EXPECT_EQ(label->Left(), 66);
  EXPECT_EQ(label->Top(), 28);
}

// A text sample as the colour-info window shows one: the colours are the label's own, and its
// background has room around the text.
TEST_F(ControlsTest, ALabelPaintsItsTextInItsOwnColourOnItsOwnBackground) {
  TLabel* label = form_->Create<TLabel>();
  label->SetBounds(8, 8, 0, 0);
  label->SetFont(TFont{"MS Sans Serif", -24, true});
  label->SetCaption("Aa");
  const QSize plain = WidgetOf(*label)->sizeHint();
  const TColor text = ColourValue::FromChannels(200, 30, 60);
  const TColor background = ColourValue::FromChannels(10, 120, 240);
  label->SetFontColor(text);
  label->SetColor(background);
  EXPECT_EQ(label->FontColor(), text);
  EXPECT_EQ(label->Color(), background);
  EXPECT_GT(label->Width(), plain.width());
  EXPECT_GT(label->Height(), plain.height());
  Application->ProcessMessages();

  // As the window paints it: a label without a background of its own would show the window's.
  QWidget* window = WindowOf(*form_);
  const QImage shown =
      window->grab(QRect(WidgetOf(*label)->mapTo(window, QPoint(0, 0)), WidgetOf(*label)->size()))
          .toImage();
  ASSERT_EQ(shown.width(), label->Width());
  const auto countOf = [&shown](TColor colour) {
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QColor pixel = shown.pixelColor(x, y);
        count += ColourValue::FromChannels(pixel.red(), pixel.green(), pixel.blue()) == colour;
      }
    }
    return count;
  };
  for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)}) {
    EXPECT_EQ(shown.pixelColor(corner), QColor(10, 120, 240));
  }
  // The strokes of bold 24-pixel text are several pixels wide: their middles are the text colour.
  EXPECT_GT(countOf(text), 10);
  EXPECT_GT(countOf(background), shown.width() * shown.height() / 3);
}

TEST_F(ControlsTest, AnEditReturnsWhatTheUserTyped) {
  TEdit* edit = form_->Create<TEdit>();
  edit->SetBounds(8, 8, 65, 21);
  edit->SetText("1");
  QTest::keyClicks(WidgetOf(*edit), "23");
  EXPECT_EQ(edit->Text(), "123");
}

TEST_F(ControlsTest, ACheckBoxRunsOnClickOnEveryChangeOfState) {
  TCheckBox* checkBox = form_->Create<TCheckBox>();
  checkBox->SetBounds(8, 8, 97, 17);
  std::vector<bool> seen;
  checkBox->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, checkBox);
    seen.push_back(checkBox->Checked());
  };
  checkBox->SetChecked(true);
  checkBox->SetChecked(true);  // no change
  QTest::mouseClick(WidgetOf(*checkBox), Qt::LeftButton, {}, QPoint(5, 8));
  checkBox->SetChecked(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(ControlsTest, ATimerTicksUntilDisabled) {
  TTimer* timer = form_->Create<TTimer>();
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000);
  int ticks = 0;
  timer->OnTimer = [&](TObject* sender) {
    EXPECT_EQ(sender, timer);
    ++ticks;
  };
  timer->SetInterval(10);
  ProcessUntil([&] { return ticks >= 2; });
  EXPECT_GE(ticks, 2);

  timer->SetEnabled(false);
  const int stopped = ticks;
  QTest::qWait(50);
  EXPECT_EQ(ticks, stopped);
  timer->Tick();
  EXPECT_EQ(ticks, stopped + 1);
}

TEST_F(ControlsTest, TicksMissedWhileAHandlerBlocksDoNotQueueUp) {
  TTimer* timer = form_->Create<TTimer>();
  int ticks = 0;
  timer->OnTimer = [&](TObject*) {
    if (++ticks == 1) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));  // 15 intervals
    }
  };
  timer->SetInterval(20);
  ProcessUntil([&] { return ticks >= 1; });
  ASSERT_EQ(ticks, 1);
  Application->ProcessMessages();
  EXPECT_LE(ticks, 2);
}

TEST_F(ControlsTest, AThrowingHandlerReachesTheErrorBoundaryAndTheProgramGoesOn) {
  TButton* button = form_->Create<TButton>();
  button->SetBounds(8, 8, 75, 25);
  TCheckBox* checkBox = form_->Create<TCheckBox>();
  checkBox->SetBounds(8, 40, 97, 17);
  TTrackBar* trackBar = form_->Create<TTrackBar>();
  trackBar->SetBounds(8, 64, 121, 45);
  TTimer* timer = form_->Create<TTimer>();
  timer->SetEnabled(false);

  int calls = 0;
  const auto thrower = [&](TObject*) {
    ++calls;
    throw std::runtime_error("Handler failed");
  };
  button->OnClick = thrower;
  checkBox->OnClick = thrower;
  trackBar->OnChange = thrower;
  timer->OnTimer = thrower;

  QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
  button->Click();
  checkBox->SetChecked(true);
  QTest::keyClick(WidgetOf(*trackBar), Qt::Key_Right);
  timer->Tick();
  timer->SetInterval(10);
  timer->SetEnabled(true);
  ProcessUntil([&] { return calls == 6; });
  timer->SetEnabled(false);

  EXPECT_EQ(calls, 6);
  EXPECT_EQ(messages_, std::vector<std::string>(6, "Handler failed."));
  EXPECT_EQ(captions_, std::vector<std::string>(6, Application->Title()));
  // The controls keep working after the failure.
  EXPECT_TRUE(checkBox->Checked());
  EXPECT_EQ(trackBar->Position(), 1);
  button->OnClick = [&](TObject*) { ++calls; };
  QTest::mouseClick(WidgetOf(*button), Qt::LeftButton);
  EXPECT_EQ(calls, 7);
}

// Drives the colour dialog: once it is open, act runs on it and then OK or Cancel is pressed.
class ColorDialogTest : public ControlsTest {
protected:
  bool Run(std::function<void(QColorDialog&)> act, bool ok) {
    bool found = false;
    QTimer::singleShot(0, [&found, act = std::move(act), ok] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        return;
      }
      found = true;
      act(*dialog);
      if (ok) {
        dialog->accept();
      } else {
        dialog->reject();
      }
    });
    const bool result = dialog_->Execute();
    EXPECT_TRUE(found) << "no colour dialog was open";
    return result;
  }

  TColorDialog* dialog_ = form_->Create<TColorDialog>();
};

TEST_F(ColorDialogTest, OkKeepsTheChosenAndCustomColoursForTheNextOpening) {
  dialog_->SetOptions(cdFullOpen);
  EXPECT_EQ(dialog_->Color(), clBlack);
  EXPECT_EQ(dialog_->CustomColor(0), clWhite);

  const bool accepted = Run(
      [](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(0, 0, 0));
        EXPECT_FALSE(dialog.testOption(QColorDialog::ShowAlphaChannel));
        dialog.setCurrentColor(QColor(10, 20, 30));
        QColorDialog::setCustomColor(3, QColor(40, 50, 60));
      },
      true);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(dialog_->Color(), ColourValue::FromChannels(10, 20, 30));
  EXPECT_EQ(dialog_->CustomColor(3), ColourValue::FromChannels(40, 50, 60));

  // Another dialog in the program changes Qt's shared custom colours meanwhile.
  QColorDialog::setCustomColor(3, QColor(1, 2, 3));
  Run(
      [](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(10, 20, 30));
        EXPECT_EQ(QColorDialog::customColor(3), QColor(40, 50, 60));
      },
      false);
}

TEST_F(ColorDialogTest, CancelChangesNothing) {
  dialog_->SetColor(ColourValue::FromChannels(200, 100, 50));
  const bool accepted = Run(
      [](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(200, 100, 50));
        dialog.setCurrentColor(QColor(10, 20, 30));
        QColorDialog::setCustomColor(5, QColor(40, 50, 60));
      },
      false);
  EXPECT_FALSE(accepted);
  EXPECT_EQ(dialog_->Color(), ColourValue::FromChannels(200, 100, 50));
  EXPECT_EQ(dialog_->CustomColor(5), clWhite);
}

TEST_F(ColorDialogTest, OpensOnTheCurrentPlainColourOfASystemColour) {
  dialog_->SetColor(clBtnFace);
  Run(
      [](QColorDialog& dialog) {
        const ColourValue face = ResolveColour(clBtnFace);
        EXPECT_EQ(dialog.currentColor(), QColor(face.Red(), face.Green(), face.Blue()));
      },
      false);
}

}  // namespace
