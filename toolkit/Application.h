#pragma once

#include "toolkit/ErrorBoundary.h"

#include <memory>
#include <utility>
#include <vector>

class TForm;

// The application object: owns the forms, runs the message loop and is the error boundary
// around every handler the toolkit calls (its title captions the error message boxes).
class TApplication : public TErrorBoundary {
public:
  TApplication();
  ~TApplication();

  // Starts the windowing system. argc and argv must outlive the application. Without a
  // display it says why on standard error and ends the program with exit code 1. The pictures
  // the program has built in as the Qt resources under :/icon, one for each size, become every
  // window's icon.
  void Initialize(int& argc, char** argv);
  // The desktop entry the program belongs to, its file name without ".desktop", so that the
  // desktop matches the windows with their menu entry and icon. Callable before Initialize.
  void SetDesktopFileName(const std::string& name);

  // Creates a form and stores it in ref before its OnCreate runs; the first form created is
  // the main form. Forms live until the application ends.
  template <class T>
  void CreateForm(T*& ref) {
    auto form = std::make_unique<T>();
    ref = form.get();
    AddForm(std::move(form));
  }

  TForm* MainForm() const;

  // Shows the main form and runs the message loop until the main form is closed, or until
  // SIGTERM, SIGINT or SIGHUP closes it; while it runs, SIGXFSZ is ignored.
  int Run();
  // Handles pending events and returns; for tests and long operations that must repaint.
  void ProcessMessages();

  // Destroys every form; for tests that build the windows afresh.
  void DestroyForms();

private:
  void AddForm(std::unique_ptr<TForm> form);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object.
extern TApplication* Application;
