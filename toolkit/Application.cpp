#include "toolkit/Application.h"

#include "toolkit/Form.h"
#include "toolkit/base/Interruption.h"
#include "toolkit/qt/AccessibleFactory.h"
#include "toolkit/qt/QtApplicationStart.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QIcon>
#include <QSettings>
#include <QSocketNotifier>

namespace {

// The pictures a program builds in under :/icon, one for each size, are its windows' icon.
void SetBuiltInWindowIcon() {
  QIcon icon;
  QDirIterator files(":/icon", QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    icon.addFile(files.next());
  }
  if (!icon.isNull()) {
    QApplication::setWindowIcon(icon);
  }
}

}  // namespace

// Never destroyed: Qt cannot be torn down during static destruction, after its own statics
// are gone, so the windows and Qt end with the process.
TApplication* Application = new TApplication();

struct TApplication::Impl {
  std::unique_ptr<QApplication> app;
};

TApplication::TApplication() : impl_(std::make_unique<Impl>()) {}

TApplication::~TApplication() {
  // Widgets must go before the QApplication they belong to.
  DestroyForms();
}

void TApplication::Initialize(int& argc, char** argv) {
  // The program keeps no state between runs, but Qt's colour dialog would read and write its
  // custom colours in the user's configuration: give Qt's settings a place that cannot exist.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, "/dev/null");
  impl_->app = StartQtApplication(argc, argv);
  InstallAccessibleFactory();
  // The windows are laid out for the classic desktop font; Liberation Sans has metrics close
  // to it, so texts fit their places.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  // Only closing the main form ends the program; other forms merely hide.
  QApplication::setQuitOnLastWindowClosed(false);
  SetBuiltInWindowIcon();
  if (Title().empty()) {
    SetTitle(QCoreApplication::applicationName().toStdString());
  }
}

void TApplication::SetDesktopFileName(const std::string& name) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
  TForm* raw = form.get();
  raw->isMainForm_ = forms_.empty();
  forms_.push_back(std::move(form));
  InvokeHandler(raw->OnCreate, raw);
  raw->InitialSizing();
}

TForm* TApplication::MainForm() const {
  return forms_.empty() ? nullptr : forms_.front().get();
}

int TApplication::Run() {
  // A signal asking the program to end closes the main form, as the user would; a save in
  // progress aborts first, removing its temporary file.
  const InterruptionHandlers interruptions;
  QSocketNotifier endRequest(interruptions.Descriptor(), QSocketNotifier::Read);
  QObject::connect(&endRequest, &QSocketNotifier::activated, [this, &endRequest] {
    endRequest.setEnabled(false);
    if (TForm* mainForm = MainForm()) {
      mainForm->Close();
    } else {
      QCoreApplication::exit(0);
    }
  });
  if (TForm* mainForm = MainForm()) {
    mainForm->Show();
  }
  return QApplication::exec();
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents();
}

void TApplication::DestroyForms() {
  // Newest first, so the main form, which others may refer to, goes last.
  while (!forms_.empty()) {
    forms_.pop_back();
  }
}
