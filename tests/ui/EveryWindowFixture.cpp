#include "tests/ui/EveryWindowFixture.h"

#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSize>
#include <QTest>
#include <QWidget>

void EveryWindowTest::SetUp() {
  ActiveWindowsTest::SetUp();
  Press(Form1->Image3, TMouseButton::mbLeft, 10, 10);
  Release(Form1->Image3, TMouseButton::mbLeft, 10, 10);
  Form1->Button9->Click();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
  PressKeyOn(Form1->Button4, Qt::Key_F1);
  ProcessEvents();
  ASSERT_TRUE(Form2->Visible());
  ASSERT_TRUE(Form3->Visible());
  ASSERT_NE(HelpWindow(), nullptr);
  ASSERT_TRUE(HelpWindow()->isVisible());
}

QRect EveryWindowTest::OuterBounds(const QWidget& window) {
  return {window.pos(), window.size() + QSize(kFrameExtraWidth, kFrameExtraHeight)};
}

void EveryWindowTest::ExpectEveryWindowOnItsScreen() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) {
      const QRect area = window->screen()->availableGeometry();
      EXPECT_TRUE(area.contains(OuterBounds(*window)))
          << window->windowTitle().toStdString() << " at " << window->x() << "," << window->y()
          << " outside " << area.width() << "x" << area.height() << " at " << area.x() << ","
          << area.y();
    }
  }
}

void EveryWindowTest::ExpectTheWholeHelpReachable() {
  QWidget* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  const auto* text = help->findChild<QLabel*>();
  ASSERT_NE(text, nullptr);
  // Its text with the 12-pixel margin under it: shown whole, or within the vertical scroll.
  const int contentHeight = text->geometry().bottom() + 1 + 12;
  const QScrollBar* vert = nullptr;
  for (const QScrollBar* bar : help->findChildren<QScrollBar*>()) {
    if (bar->orientation() == Qt::Vertical) {
      vert = bar;
    }
  }
  ASSERT_NE(vert, nullptr);
  if (vert->isVisibleTo(help)) {
    EXPECT_EQ(vert->maximum() + vert->pageStep(), contentHeight);
  } else {
    EXPECT_GE(help->height(), contentHeight);
  }
}
