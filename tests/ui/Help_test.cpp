#include "WindowsFixture.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "qt/Widgets.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

// F1 opens the help over the window it was pressed in; Escape closes it.
TEST_F(ActiveWindowsTest, F1OpensTheHelpOverTheMainWindowAndEscapeClosesIt) {
  PressKeyOn(Form1->Button4, Qt::Key_F1);
  QWidget* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  // Centred over the main window. The windows' outer sizes count a title bar and borders that
  // the offscreen platform does not draw, so the centres agree to within those.
  const int mainCentreX = Form1->Left() + Form1->Width() / 2;
  const int mainCentreY = Form1->Top() + Form1->Height() / 2;
  const QRect frame = help->frameGeometry();
  EXPECT_NEAR(frame.center().x(), mainCentreX, 16);
  EXPECT_NEAR(frame.center().y(), mainCentreY, 39);

  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
