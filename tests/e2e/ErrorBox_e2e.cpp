#include "tests/e2e/MainWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

int MappedBoxes(XSession& session) {
  std::istringstream ids(
      session.Run(std::string("xdotool search --onlyvisible --name '^") + kErrorBoxTitle + "$'"));
  int count = 0;
  std::string id;
  while (ids >> id) {
    ++count;
  }
  return count;
}

void Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

enum class Dismiss { Enter, ClickOk };

struct BadBoxCase {
  const char* name;
  ControlCentre badBox;
  ControlCentre channel;  // a point in a track bar's channel off its thumb, window pixels
  Dismiss dismiss;
  int mendedStart;  // the start percentage once the box is mended and the bar clicked again
};

void PrintTo(const BadBoxCase& c, std::ostream* os) {
  *os << c.name;
}

class ErrorBoxTest : public testing::TestWithParam<BadBoxCase> {};

// The track bar's click repeat must not outlive the box: one box, and once it is closed the
// main window takes input again.
TEST_P(ErrorBoxTest, ABadBoxAndAChannelClickGiveOneBoxAndTheBoxCanBeMended) {
  const BadBoxCase& c = GetParam();
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  TypeInto(session, form1, c.badBox, "abc");

  Click(session, form1, c.channel);
  const std::string box = session.WaitForWindow(kErrorBoxTitle, 10);
  EXPECT_EQ(MappedBoxes(session), 1);
  if (c.dismiss == Dismiss::Enter) {
    session.Run("xdotool key --window " + box + " Return 2>/dev/null");
  } else {
    ClickErrorBoxOk(session, box);
  }
  ASSERT_TRUE(WaitUntil([&] { return MappedBoxes(session) == 0; }, 10)) << "the box stays open";
  // A repeat behind the box would bring the next one after about half a second.
  Pause(1500);
  ASSERT_EQ(MappedBoxes(session), 0) << "another box appeared after the first was closed";

  TypeInto(session, form1, c.badBox, "50");
  Click(session, form1, c.channel);
  Pause(1500);
  EXPECT_EQ(MappedBoxes(session), 0);
  // The strips show the picked colour (black at start-up) from the start percentage on: the
  // top row of the lighter strip is that many percent of the way to white, rounded.
  const int grey = independent::ScaledChannel(255, c.mendedStart);
  const WindowGeometry window = session.Geometry(form1);
  const Screenshot shot = ShootUntil(
      session,
      [&](const Screenshot& s) {
        return s.At(window.x + mainwindow::kLighterLeft, window.y + mainwindow::kStripTop) ==
               Screenshot::Rgb{grey, grey, grey};
      },
      10);
  EXPECT_EQ(shot.At(window.x + mainwindow::kLighterLeft, window.y + mainwindow::kStripTop),
            (Screenshot::Rgb{grey, grey, grey}));
}

const BadBoxCase kBadBoxes[] = {
    // Right of the upper bar's thumb, above its groove line; Enter closes the box.
    {"bad end box, upper bar, Enter", mainwindow::kEndBox, {100, 248 + 14}, Dismiss::Enter, 4},
    // Left of the lower bar's thumb, above its groove line; a click on OK closes the box.
    {"bad start box, lower bar, OK", mainwindow::kStartBox, {20, 296 + 14}, Dismiss::ClickOk, 50},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, ErrorBoxTest, testing::ValuesIn(kBadBoxes));

}  // namespace
