#pragma once

#include <stdexcept>
#include <string>

// Errors the toolkit raises. Handlers let them propagate: the application's error boundary
// shows the message and the program goes on.
class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Text that is not a valid integer.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// An argument the operation cannot take: a property value outside its range, an empty or
// oversized picture to save, a bitmap drawn onto itself.
class EInvalidArgument : public Exception {
public:
  using Exception::Exception;
};

// A file that could not be created.
class EFCreateError : public Exception {
public:
  using Exception::Exception;
};

// A write to a file that failed after it was created.
class EWriteError : public Exception {
public:
  using Exception::Exception;
};

// Ends a handler quietly: the error boundary shows no message for it. Raised when a signal asks
// the program to end in the middle of a long operation.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operation aborted") {}
};
