#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

// Receives what the error boundary would show in a message box.
using TMessageSink = std::function<void(const std::string& caption, const std::string& text)>;

// The error boundary around every handler the toolkit calls: what a handler throws is shown in
// an error message box and the program goes on. The application object is the one boundary.
class TErrorBoundary {
public:
  TErrorBoundary(const TErrorBoundary&) = delete;
  TErrorBoundary& operator=(const TErrorBoundary&) = delete;

  // The caption of error message boxes.
  std::string Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // Shows the exception's message in an error message box (or the installed sink), a full stop
  // appended when the last character sorts after "."; an EAbort shows nothing.
  void HandleException(const std::exception& error);
  void ShowErrorMessage(const std::string& text);
  // Tests install a sink to capture messages instead of showing boxes; empty restores boxes.
  void SetMessageSink(TMessageSink sink);

  // The boundary handlers run inside.
  static TErrorBoundary& Current();

protected:
  // The newest boundary becomes the current one.
  TErrorBoundary();
  ~TErrorBoundary();

private:
  std::string title_;
  TMessageSink sink_;
};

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
    TErrorBoundary::Current().HandleException(error);
  } catch (...) {
    TErrorBoundary::Current().ShowErrorMessage("Unknown error");
  }
}
