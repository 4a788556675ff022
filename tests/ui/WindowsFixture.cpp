#include "tests/ui/WindowsFixture.h"

#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Image.h"
#include "toolkit/qt/Widgets.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

namespace {

Qt::MouseButton QtButton(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft:
      return Qt::LeftButton;
    case TMouseButton::mbRight:
      return Qt::RightButton;
    case TMouseButton::mbMiddle:
      return Qt::MiddleButton;
  }
  return Qt::NoButton;
}

Qt::MouseButtons QtButtons(TShiftState held) {
  Qt::MouseButtons buttons;
  if ((held & ssLeft) != 0) {
    buttons |= Qt::LeftButton;
  }
  if ((held & ssRight) != 0) {
    buttons |= Qt::RightButton;
  }
  if ((held & ssMiddle) != 0) {
    buttons |= Qt::MiddleButton;
  }
  return buttons;
}

void Send(TImage* view, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, int x,
          int y, Qt::KeyboardModifiers keys = {}) {
  QWidget* widget = WidgetOf(*view);
  const QPointF local(x, y);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, keys);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

void WindowsTest::SetUp() {
  previousDir_ = std::filesystem::current_path();
  workDir_.emplace("shadecube-ui");
  std::filesystem::current_path(workDir_->Path());
  // The palette and the pick history of a test stay in its own directory.
  setenv("XDG_DATA_HOME", DataHome().c_str(), 1);

  Application->SetMessageSink(
      [this](const std::string& /*caption*/, const std::string& text) { errors_.push_back(text); });
  CreateWindows();
  Form1->Show();
  ProcessEvents();
}

void WindowsTest::TearDown() {
  Application->DestroyForms();
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
  Application->SetMessageSink({});
  std::filesystem::current_path(previousDir_);
  workDir_.reset();
}

void WindowsTest::Restart() {
  Application->DestroyForms();
  CreateWindows();
  Form1->Show();
  ProcessEvents();
}

void WindowsTest::Press(TImage* view, TMouseButton button, int x, int y,
                        Qt::KeyboardModifiers keys) {
  Send(view, QEvent::MouseButtonPress, QtButton(button), QtButton(button), x, y, keys);
}

void WindowsTest::Move(TImage* view, int x, int y, TShiftState held) {
  Send(view, QEvent::MouseMove, Qt::NoButton, QtButtons(held), x, y);
}

void WindowsTest::Release(TImage* view, TMouseButton button, int x, int y) {
  Send(view, QEvent::MouseButtonRelease, QtButton(button), Qt::NoButton, x, y);
}

void WindowsTest::Wheel(TImage* view, int x, int y, QPoint angle, Qt::KeyboardModifiers keys,
                        QPoint pixels) {
  QWidget* widget = WidgetOf(*view);
  const QPointF local(x, y);
  QWheelEvent event(local, widget->mapToGlobal(local), pixels, angle, Qt::NoButton, keys,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

void WindowsTest::PressKeyOn(TButton* button, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  button->SetFocus();
  QTest::keyClick(WidgetOf(*button), key, modifiers);
}

QWidget* WindowsTest::HelpWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowTitle() == "ShadeCube help") {
      return window;
    }
  }
  return nullptr;
}

void WindowsTest::ProcessEvents() {
  QApplication::processEvents();
}

void WindowsTest::AnswerNextDialog(std::function<void(QDialog& dialog)> answer) {
  auto* poll = new QTimer(QApplication::instance());
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      return;
    }
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
  });
  poll->start(10);
}

DialogWatch::DialogWatch() {
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++opened_;
      dialog->reject();
    }
  });
  poll_.start(10);
}

void WindowsTest::AnswerColourDialog(const QColor& colour, bool ok) {
  AnswerNextDialog([colour, ok](QDialog& dialog) {
    auto& colours = dynamic_cast<QColorDialog&>(dialog);
    colours.setCurrentColor(colour);
    if (ok) {
      colours.accept();
    } else {
      colours.reject();
    }
  });
}

void WindowsTest::AnswerFileDialog(const std::string& path) {
  AnswerNextDialog([path](QDialog& dialog) {
    if (path.empty()) {
      dialog.reject();
    } else {
      AcceptFileDialog(dialog, path);
    }
  });
}

void WindowsTest::AcceptFileDialog(QDialog& dialog, const std::string& path) {
  // Typed into the box: QFileDialog::selectFile reaches it only once the dialog has read the
  // file's directory.
  auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(box, nullptr) << "not a file dialog";
  box->setText(QString::fromStdString(path));
  dialog.accept();
}

void WindowsTest::DropFiles(TForm* form, const std::vector<std::string>& files) {
  QMimeData data;
  QList<QUrl> urls;
  for (const std::string& file : files) {
    urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file)));
  }
  data.setUrls(urls);
  const QPointF at(100, 100);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(WindowOf(*form), &enter);
  ASSERT_TRUE(enter.isAccepted()) << "the window refused the drag";
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(WindowOf(*form), &drop);
  ProcessEvents();
}

void WindowsTest::ScanFor(const std::string& red, const std::string& green, const std::string& blue,
                          const std::string& start, const std::string& end) {
  Form1->Edit3->SetText(red);
  Form1->Edit4->SetText(green);
  Form1->Edit5->SetText(blue);
  Form1->Edit1->SetText(start);
  Form1->Edit2->SetText(end);
  Form1->Button4->Click();
}

void WindowsTest::ScanFor(int red, int green, int blue, int start, int end) {
  ScanFor(std::to_string(red), std::to_string(green), std::to_string(blue), std::to_string(start),
          std::to_string(end));
}

void ActiveWindowsTest::SetUp() {
  WindowsTest::SetUp();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Form1)));
}
