#include "tests/ui/WindowsFixture.h"

#include "toolkit/ScreenColourPick.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/qt/Widgets.h"
#include "ui/PictureDocument.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/main/ColourPick.h"
#include "ui/main/ScreenColourPick.h"

#include <QTest>
#include <QWidget>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the pick shows: the main window's channel boxes, the colour-info window's, its
// position line and whether it is up.
struct Shown {
  std::vector<std::string> boxes;
  std::string position;
  bool colourInfoUp = false;
  friend bool operator==(const Shown&, const Shown&) = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
  for (const std::string& box : shown.boxes) {
    *out << box << " ";
  }
  *out << "\"" << shown.position << "\"" << (shown.colourInfoUp ? " up" : " hidden");
}

Shown WhatIsShown() {
  return {{Form1->Edit3->Text(), Form1->Edit4->Text(), Form1->Edit5->Text(), Form2->Edit1->Text(),
           Form2->Edit2->Text(), Form2->Edit3->Text()},
          Form2->Label1->Caption() + "|" + Form2->Label2->Caption(),
          Form2->Visible()};
}

TScreenPick Picked(TColor colour, bool hasPosition, int x, int y) {
  TScreenPick pick;
  pick.outcome = TScreenPick::TOutcome::Picked;
  pick.colour = colour;
  pick.hasPosition = hasPosition;
  pick.x = x;
  pick.y = y;
  return pick;
}

// Only what a screen pick asks of the colour-info window, and the pick history.
TMainWindowLinks ColourInfoLinks(std::vector<TColor>& history) {
  TMainWindowLinks links;
  links.showScreenPick = [](const TScreenPick& pick) { Form2->ShowScreenPick(pick); };
  links.recordPick = [&history](TColor colour) { history.push_back(colour); };
  return links;
}

// The part over the real windows' controls, with a stand-in for the way of picking.
class ScreenPickPartTest : public WindowsTest {
protected:
  void SetUp() override {
    WindowsTest::SetUp();
    pick_.emplace(document_, *Form1->Image3,
                  ColourPick::TChannelBoxes{*Form1->Edit3, *Form1->Edit4, *Form1->Edit5}, links_);
    part_.emplace(*pick_, [this] { return answer_; });
  }
  void Use(const TScreenPick& answer) { answer_ = answer; }
  TColor PickColor() const { return pick_->PickColor(); }
  void PickFromScreen() { part_->PickFromScreen(); }
  const std::vector<TColor>& History() const { return history_; }

private:
  PictureDocument document_;
  std::vector<TColor> history_;
  TMainWindowLinks links_ = ColourInfoLinks(history_);
  std::optional<ColourPick> pick_;
  TScreenPick answer_;
  std::optional<ScreenColourPick> part_;
};

TEST_F(ScreenPickPartTest, APickIsThePickedColourWithWhereOnTheScreen) {
  Use(Picked(TColor::FromChannels(33, 132, 198), true, 1230, 920));
  PickFromScreen();
  EXPECT_EQ(PickColor(), TColor::FromChannels(33, 132, 198));
  EXPECT_EQ(
      WhatIsShown(),
      (Shown{{"33", "132", "198", "33", "132", "198"}, "from the screen at 1230, 920|", true}));
  EXPECT_EQ(Form2->Edit8->Text(), "#2184C6");
  EXPECT_EQ(History(), std::vector<TColor>{TColor::FromChannels(33, 132, 198)});
}

TEST_F(ScreenPickPartTest, APickWithoutAPositionSaysOnlyThatItIsFromTheScreen) {
  Use(Picked(TColor::FromChannels(1, 2, 3), false, 0, 0));
  PickFromScreen();
  EXPECT_EQ(WhatIsShown(), (Shown{{"1", "2", "3", "1", "2", "3"}, "from the screen|", true}));
}

struct NoPickCase {
  TScreenPick::TOutcome outcome;
  std::string message;
};

void PrintTo(const NoPickCase& c, std::ostream* out) {
  *out << static_cast<int>(c.outcome) << " \"" << c.message << "\"";
}

class NoPick : public ScreenPickPartTest, public testing::WithParamInterface<NoPickCase> {};

// A cancel, no way to pick and a failed pick leave the pick and both windows as they were;
// the last two say why.
TEST_P(NoPick, ChangesNothing) {
  Use(Picked(TColor::FromChannels(10, 20, 30), true, 5, 6));
  PickFromScreen();
  const Shown before = WhatIsShown();
  Form2->Hide();

  TScreenPick answer = Picked(TColor::FromChannels(200, 100, 50), true, 7, 8);
  answer.outcome = GetParam().outcome;
  answer.message = GetParam().message;
  Use(answer);
  if (GetParam().message.empty()) {
    PickFromScreen();
  } else {
    try {
      PickFromScreen();
      ADD_FAILURE() << "no exception";
    } catch (const Exception& error) {
      EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
  }
  EXPECT_EQ(PickColor(), TColor::FromChannels(10, 20, 30));
  EXPECT_EQ(History(), std::vector<TColor>{TColor::FromChannels(10, 20, 30)});
  Shown hidden = before;
  hidden.colourInfoUp = false;
  EXPECT_EQ(WhatIsShown(), hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, NoPick,
    testing::Values(NoPickCase{TScreenPick::TOutcome::Cancelled, ""},
                    NoPickCase{TScreenPick::TOutcome::Unavailable, kNoWayToPickFromScreen},
                    NoPickCase{TScreenPick::TOutcome::Failed, "The portal said no"}));

// Ctrl+Shift+P in each window runs the real pick; Qt's offscreen platform offers no screen to
// read and no portal, so the message comes, and the windows are back as they were.
class CtrlShiftP : public WindowsTest, public testing::WithParamInterface<int> {};

TEST_P(CtrlShiftP, InAnyWindowPicksFromTheScreen) {
  TForm* forms[] = {Form1, Form2, Form3};
  TForm* form = forms[GetParam()];
  form->Show();
  QWidget* window = WindowOf(*form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  const Shown before = WhatIsShown();
  const bool navigatorUp = Form3->Visible();

  QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);

  EXPECT_EQ(errors_, std::vector<std::string>{kNoWayToPickFromScreen});
  EXPECT_EQ(WhatIsShown(), before);
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(Form3->Visible(), navigatorUp);
}

INSTANTIATE_TEST_SUITE_P(Windows, CtrlShiftP, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string("Form") + std::to_string(param.param + 1);
                         });

}  // namespace
