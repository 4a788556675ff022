#include "toolkit/Application.h"

#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/QuotedText.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <signal.h>

namespace {

struct FullStopCase {
  std::string text;
  std::string shown;
};

void PrintTo(const FullStopCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class ErrorMessageTextTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorMessageTextTest, AppendsAFullStopAfterCharactersSortingAfterIt) {
  EXPECT_EQ(ErrorMessageText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ErrorMessageTextTest,
                         testing::Values(FullStopCase{"abc", "abc."},
                                         FullStopCase{"done.", "done."}, FullStopCase{"x!", "x!"},
                                         FullStopCase{"100%", "100%"},
                                         FullStopCase{"size 409", "size 409."},
                                         FullStopCase{"a/", "a/."},
                                         FullStopCase{"'' is not a valid integer value",
                                                      "'' is not a valid integer value."},
                                         FullStopCase{"ошибка", "ошибка."}, FullStopCase{"", ""}));

// The error boundary adds a full stop after a last character that sorts after "."; a message that
// ends in its quote stays as it is, however the quoted text was shown.
TEST(QuotedTextInAMessageTest, TheClosingQuoteStillEndsTheMessage) {
  for (const std::string& typed :
       {std::string("abc"), std::string("5\u00A0"), std::string("1\xFF"), std::string(100, '9')}) {
    const std::string message = "Not a colour: \"" + QuotedText(typed) + "\"";
    EXPECT_EQ(ErrorMessageText(message), message) << message;
  }
}

// Forms made through the application; the first of each test is the main form.
class ApplicationTest : public testing::Test {
protected:
  void SetUp() override {
    Application->SetMessageSink([this](const std::string& caption, const std::string& text) {
      messages_.emplace_back(caption, text);
    });
  }

  void TearDown() override {
    Application->DestroyForms();
    Application->SetMessageSink({});
  }

  std::vector<std::pair<std::string, std::string>> messages_;
};

// Records the order of its start-up against the global it is stored in.
class RecordingForm : public TForm {
public:
  static inline RecordingForm* global = nullptr;
  static inline std::vector<std::string> log;

  RecordingForm() {
    OnCreate = [this](TObject*) {
      log.emplace_back(global == this ? "create, stored" : "create, not stored");
    };
    OnResize = [this](TObject*) {
      log.emplace_back(Visible() ? "resize, shown" : "resize, hidden");
    };
  }
};

TEST_F(ApplicationTest, FirstFormIsMainAndEachIsSizedAfterItsCreateHandler) {
  RecordingForm::log.clear();
  Application->CreateForm(RecordingForm::global);
  EXPECT_EQ(Application->MainForm(), RecordingForm::global);
  EXPECT_EQ(RecordingForm::log, (std::vector<std::string>{"create, stored", "resize, hidden"}));

  RecordingForm* first = RecordingForm::global;
  Application->CreateForm(RecordingForm::global);
  EXPECT_EQ(Application->MainForm(), first);
  EXPECT_FALSE(RecordingForm::global->Visible());
  EXPECT_FALSE(first->Visible());
}

TEST_F(ApplicationTest, RunShowsTheMainFormAndEndsWhenItCloses) {
  TForm* mainForm = nullptr;
  TForm* other = nullptr;
  Application->CreateForm(mainForm);
  Application->CreateForm(other);
  std::vector<std::string> seen;
  QTimer::singleShot(0, [&] {
    seen.emplace_back(mainForm->Visible() ? "main shown" : "main hidden");
    seen.emplace_back(other->Visible() ? "other shown" : "other hidden");
    other->Show();
    other->Close();
    // Closing another form leaves the loop running: this second step still comes.
    QTimer::singleShot(0, [&] {
      seen.emplace_back("still running");
      WindowOf(*mainForm)->close();
    });
  });
  EXPECT_EQ(Application->Run(), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"main shown", "other hidden", "still running"}));
  EXPECT_FALSE(mainForm->Visible());
  EXPECT_FALSE(other->Visible());
}

class ApplicationEndSignalTest : public ApplicationTest, public testing::WithParamInterface<int> {};

// As when the main form is closed; afterwards the signal acts as it did before.
TEST_P(ApplicationEndSignalTest, AnEndSignalClosesTheMainFormAndEndsRun) {
  TForm* mainForm = nullptr;
  Application->CreateForm(mainForm);
  QTimer::singleShot(0, [&] { ::raise(GetParam()); });
  // Ends a loop the signal did not end, so that the test fails rather than hangs.
  bool stillRunning = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    stillRunning = true;
    mainForm->Close();
  });
  guard.start(10000);
  EXPECT_EQ(Application->Run(), 0);
  EXPECT_FALSE(stillRunning);
  EXPECT_FALSE(mainForm->Visible());
  struct sigaction action {};
  ::sigaction(GetParam(), nullptr, &action);
  EXPECT_EQ(action.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(EndSignals, ApplicationEndSignalTest,
                         testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

// An error box runs a loop of its own; the signal ends it too.
TEST_F(ApplicationTest, AnEndSignalEndsRunWhileAnErrorBoxIsOpen) {
  Application->SetMessageSink({});
  TForm* mainForm = nullptr;
  Application->CreateForm(mainForm);
  bool boxShown = false;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      boxShown = QApplication::activeModalWidget() != nullptr;
      ::raise(SIGTERM);
    });
    Application->ShowErrorMessage("Stream write error.");
  });
  bool stillRunning = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    stillRunning = true;
    if (QWidget* box = QApplication::activeModalWidget()) {
      box->close();
    }
    mainForm->Close();
  });
  guard.start(10000);
  EXPECT_EQ(Application->Run(), 0);
  EXPECT_TRUE(boxShown);
  EXPECT_FALSE(stillRunning);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ApplicationTest, TitleDefaultsToTheExecutableName) {
  EXPECT_EQ(Application->Title(), "toolkit_tests");
}

// The boundary around a handler that Qt's event loop calls: the error is shown and the next
// event is handled as usual.
TEST_F(ApplicationTest, ThrowingHandlerIsReportedAndTheProgramGoesOn) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  TImage* image = form->Create<TImage>();
  image->SetBounds(0, 0, 50, 50);
  int presses = 0;
  image->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    ++presses;
    throw std::invalid_argument("'abc' is not a valid integer value");
  };
  QTest::mouseClick(WidgetOf(*image), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(WidgetOf(*image), Qt::LeftButton, {}, QPoint(6, 6));
  EXPECT_EQ(presses, 2);
  const std::pair<std::string, std::string> expected{"toolkit_tests",
                                                     "'abc' is not a valid integer value."};
  EXPECT_EQ(messages_, (std::vector<std::pair<std::string, std::string>>{expected, expected}));
}

// An abort ends a handler quietly, where any other error is shown.
TEST_F(ApplicationTest, AnAbortIsNotShown) {
  const TNotifyEvent aborts = [](TObject*) { throw EAbort(); };
  const TNotifyEvent fails = [](TObject*) { throw EWriteError("Stream write error"); };
  InvokeHandler(aborts, nullptr);
  InvokeHandler(fails, nullptr);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].second, "Stream write error.");
}

TEST_F(ApplicationTest, ErrorsOtherThanExceptionsAreReportedToo) {
  const TNotifyEvent throwsAnInt = [](TObject*) { throw 42; };
  InvokeHandler(throwsAnInt, nullptr);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].second, "Unknown error");
}

TEST_F(ApplicationTest, WithoutSinkTheErrorShowsInACriticalMessageBox) {
  Application->SetMessageSink({});
  Application->SetTitle("ShadeCube");
  struct Seen {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
  } seen;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) {
      seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      box->button(QMessageBox::Ok)->click();
    }
  });
  Application->HandleException(std::runtime_error("Stream write error"));
  Application->SetTitle("toolkit_tests");
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.title, "ShadeCube");
  EXPECT_EQ(seen.text, "Stream write error.");
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

}  // namespace
