#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TForm;

// Receives what the error boundary would show in a message box.
using TMessageSink = std::function<void(const std::string& caption, const std::string& text)>;

// The application object: owns the forms, runs the message loop and is the error boundary
// around every handler the toolkit calls.
class TApplication {
public:
  TApplication();
  ~TApplication();

  // Starts the windowing system. argc and argv must outlive the application. Without a
  // display it says why on standard error and ends the program with exit code 1.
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

  // Shows the main form and runs the message loop until the main form is closed.
  int Run();
  // Handles pending events and returns; for tests and long operations that must repaint.
  void ProcessMessages();

  // The caption of error message boxes; the executable's name by default.
  std::string Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // The error boundary: shows the exception's message in an error message box (or the
  // installed sink), a full stop appended when the last character sorts after ".".
  void HandleException(const std::exception& error);
  void ShowErrorMessage(const std::string& text);
  // Tests install a sink to capture messages instead of showing boxes; empty restores boxes.
  void SetMessageSink(TMessageSink sink);

  // Destroys every form; for tests that build the windows afresh.
  void DestroyForms();

private:
  void AddForm(std::unique_ptr<TForm> form);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<TForm>> forms_;
  std::string title_;
  TMessageSink sink_;
};

// The one application object.
extern TApplication* Application;

// The message text the error boundary shows: text with a full stop appended when its last
// character sorts after ".".
std::string ErrorMessageText(const std::string& text);

// Runs a handler inside the error boundary: nothing it throws crosses into the message loop.
template <class Handler, class... Args>
void InvokeHandler(const Handler& handler, Args&&... args) {
  if (!handler) {
    return;
  }
  try {
    handler(std::forward<Args>(args)...);
  } catch (const std::exception& error) {
    Application->HandleException(error);
  } catch (...) {
    Application->ShowErrorMessage("Unknown error");
  }
}
