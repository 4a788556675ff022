#include "tests/support/BlockingFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr char kReady = 'r';
constexpr char kFailed = 'f';
constexpr char kOpened = 'o';

void Tell(int news, char what) {
  while (::write(news, &what, 1) < 0 && errno == EINTR) {
  }
}

// The keeper's whole life, in the child: only calls that are safe after a fork.
[[noreturn]] void Keep(const char* path, int news, int release) {
  // The kernel signals a lease holder when someone opens its file; read as a file here.
  sigset_t breaks;
  sigemptyset(&breaks);
  sigaddset(&breaks, SIGIO);
  sigprocmask(SIG_BLOCK, &breaks, nullptr);
  const int signals = ::signalfd(-1, &breaks, SFD_CLOEXEC);
  const int file = ::open(path, O_RDONLY | O_CLOEXEC);
  if (signals < 0 || file < 0 || ::fcntl(file, F_SETLEASE, F_WRLCK) != 0) {
    const int error = errno;
    Tell(news, kFailed);
    [[maybe_unused]] const ssize_t told = ::write(news, &error, sizeof error);
    ::_exit(1);
  }
  Tell(news, kReady);
  pollfd watched[] = {{release, POLLIN, 0}, {signals, POLLIN, 0}};
  for (;;) {
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      ::_exit(1);
    }
    if ((watched[1].revents & POLLIN) != 0) {
      signalfd_siginfo signal{};
      [[maybe_unused]] const ssize_t taken = ::read(signals, &signal, sizeof signal);
      // Told before the lease goes, so that the news is there once the opener goes on.
      Tell(news, kOpened);
      ::fcntl(file, F_SETLEASE, F_UNLCK);
    }
    if (watched[0].revents != 0) {
      ::_exit(0);
    }
  }
}

}  // namespace

BlockingFile::BlockingFile(const std::filesystem::path& path) {
  const std::string name = path.string();
  // Text a reader that guesses a file's type from its content would want to read.
  if (!(std::ofstream(path) << "<6>kernel: a message that a reader waits for\n")) {
    throw std::runtime_error("cannot create " + name);
  }
  int news[2];
  int release[2];
  if (::pipe2(news, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("no pipe: ") + std::strerror(errno));
  }
  if (::pipe2(release, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(news[0]);
    ::close(news[1]);
    throw std::runtime_error(std::string("no pipe: ") + std::strerror(error));
  }
  keeper_ = ::fork();
  if (keeper_ == 0) {
    ::close(news[0]);
    ::close(release[1]);
    Keep(name.c_str(), news[1], release[0]);
  }
  const int forkError = errno;
  ::close(news[1]);
  ::close(release[0]);
  news_ = news[0];
  release_ = release[1];
  if (keeper_ < 0) {
    Stop();
    throw std::runtime_error(std::string("no fork: ") + std::strerror(forkError));
  }
  char answer = 0;
  int error = 0;
  if (::read(news_, &answer, 1) != 1 || answer != kReady) {
    if (answer != kFailed || ::read(news_, &error, sizeof error) != sizeof error) {
      error = 0;
    }
    Stop();
    throw std::runtime_error("cannot hold a lease on " + name + ": " +
                             (error != 0 ? std::strerror(error) : "the keeper ended"));
  }
}

BlockingFile::~BlockingFile() {
  Stop();
}

bool BlockingFile::Opened() {
  pollfd news{news_, POLLIN, 0};
  char what = 0;
  while (::poll(&news, 1, 0) == 1 && (news.revents & POLLIN) != 0 && ::read(news_, &what, 1) == 1) {
    opened_ = opened_ || what == kOpened;
  }
  return opened_;
}

void BlockingFile::Stop() {
  if (release_ >= 0) {
    ::close(release_);
    release_ = -1;
  }
  if (keeper_ > 0) {
    int status = 0;
    while (::waitpid(keeper_, &status, 0) < 0 && errno == EINTR) {
    }
    keeper_ = -1;
  }
  if (news_ >= 0) {
    ::close(news_);
    news_ = -1;
  }
}
