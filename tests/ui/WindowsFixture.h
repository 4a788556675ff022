#pragma once

#include "tests/support/TemporaryDirectory.h"
#include "toolkit/Events.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPoint>
#include <QTimer>
#include <Qt>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QWidget;
class TButton;
class TForm;
class TImage;

// Builds the three windows as the program's start-up does, with the main window shown, and
// captures what the error boundary would show instead of opening message boxes. Each test
// runs in a fresh temporary working directory (the program saves "pal.bmp" there).
class WindowsTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Mouse events as the window system delivers them to an image view, at picture pixels.
  // `held` is the set of buttons held during a move (ssLeft, ssRight, ...); `keys` the keys
  // held during a press.
  static void Press(TImage* view, TMouseButton button, int x, int y,
                    Qt::KeyboardModifiers keys = {});
  static void Move(TImage* view, int x, int y, TShiftState held = 0);
  static void Release(TImage* view, TMouseButton button, int x, int y);
  // A wheel turn over an image view at (x, y), in the view's own pixels (picture pixels times
  // its magnification): angle in eighths of a degree (120 a notch; y positive up, x positive
  // left), and the pixels a touchpad reports (0, 0 for none).
  static void Wheel(TImage* view, int x, int y, QPoint angle, Qt::KeyboardModifiers keys = {},
                    QPoint pixels = {});
  // Focuses button and presses a key on it: a key for the button's window that no edit box
  // takes for itself.
  static void PressKeyOn(TButton* button, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  // The help window once F1 has opened it; null before.
  static QWidget* HelpWindow();
  // Handles pending events (repaints, deferred notifications).
  static void ProcessEvents();
  // Runs answer on the next modal dialog as soon as it is open; answer accepts or rejects it.
  static void AnswerNextDialog(std::function<void(QDialog& dialog)> answer);
  // Answers the next colour dialog with colour, by OK or Cancel.
  static void AnswerColourDialog(const QColor& colour, bool ok = true);
  // Answers the next file dialog by typing path, a full path, into its name box and pressing
  // OK; an empty path cancels the dialog.
  static void AnswerFileDialog(const std::string& path);
  // Types path into an open file dialog's name box and presses OK.
  static void AcceptFileDialog(QDialog& dialog, const std::string& path);
  // Drops local files on a window as the window system hands a drop over, then handles the
  // events that follow it.
  static void DropFiles(TForm* form, const std::vector<std::string>& files);
  // Types a target colour and a percentage range into the main window's boxes, as text, and
  // clicks "Scan"; the second form types numbers.
  static void ScanFor(const std::string& red, const std::string& green, const std::string& blue,
                      const std::string& start, const std::string& end);
  static void ScanFor(int red, int green, int blue, int start, int end);

  // The test's working directory.
  const std::filesystem::path& WorkDir() const { return workDir_->Path(); }
  // The test's XDG_DATA_HOME, inside its working directory.
  std::filesystem::path DataHome() const { return WorkDir() / "data"; }
  // Builds the windows afresh, as the next start of the program would, keeping the files.
  void Restart();

  // The messages the error boundary showed, in order.
  std::vector<std::string> errors_;

private:
  std::optional<TemporaryDirectory> workDir_;
  std::filesystem::path previousDir_;
};

// The same, with the main window active before each test, so that keys reach it.
class ActiveWindowsTest : public WindowsTest {
protected:
  void SetUp() override;
};

// While it lives, closes every modal dialog that opens, counting them: a dialog that opened
// would run its own event loop, and this ends it.
class DialogWatch {
public:
  DialogWatch();
  int Opened() const { return opened_; }

private:
  QTimer poll_;
  int opened_ = 0;
};

// Names a parameterised test after its case's `name`.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& test) {
  return test.param.name;
}
