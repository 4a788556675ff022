#include "toolkit/base/Interruption.h"

#include "toolkit/base/Exceptions.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include <poll.h>
#include <signal.h>

namespace {

// The handler a signal had before the handlers were installed, to see that it comes back.
volatile std::sig_atomic_t earlierHandlerRuns = 0;
void EarlierHandler(int /*signal*/) {
  earlierHandlerRuns = earlierHandlerRuns + 1;
}

void (*CurrentHandler(int signal))(int) {
  struct sigaction action {};
  ::sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

bool Readable(int descriptor) {
  pollfd watched{descriptor, POLLIN, 0};
  return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

class InterruptionTest : public testing::TestWithParam<int> {};

TEST_P(InterruptionTest, AnEndSignalIsRecordedWhileInstalledAndActsAsBeforeAfter) {
  const int signal = GetParam();
  const auto previous = std::signal(signal, EarlierHandler);
  earlierHandlerRuns = 0;
  {
    const InterruptionHandlers handlers;
    EXPECT_FALSE(InterruptionRequested());
    EXPECT_FALSE(Readable(handlers.Descriptor()));
    EXPECT_NO_THROW(CheckInterruption());

    ::raise(signal);
    EXPECT_TRUE(InterruptionRequested());
    EXPECT_TRUE(Readable(handlers.Descriptor()));
    EXPECT_THROW(CheckInterruption(), EAbort);
    EXPECT_EQ(earlierHandlerRuns, 0);
  }
  EXPECT_FALSE(InterruptionRequested());
  EXPECT_NO_THROW(CheckInterruption());
  ::raise(signal);
  EXPECT_EQ(earlierHandlerRuns, 1);
  std::signal(signal, previous);
}

INSTANTIATE_TEST_SUITE_P(EndSignals, InterruptionTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

TEST(InterruptionHandlersTest, IgnoreTheFileSizeSignalOnlyWhileInstalled) {
  ASSERT_EQ(CurrentHandler(SIGXFSZ), SIG_DFL);
  {
    const InterruptionHandlers handlers;
    EXPECT_EQ(CurrentHandler(SIGXFSZ), SIG_IGN);
    ::raise(SIGXFSZ);
    EXPECT_FALSE(InterruptionRequested());
  }
  EXPECT_EQ(CurrentHandler(SIGXFSZ), SIG_DFL);
}

TEST(InterruptionHandlersTest, OnlyOneSetLivesAtATime) {
  const InterruptionHandlers handlers;
  EXPECT_THROW(InterruptionHandlers(), std::logic_error);
  EXPECT_EQ(CurrentHandler(SIGXFSZ), SIG_IGN);
}

// The hook runs before the check, so a signal it sends stops that same point.
TEST(InterruptionHandlersTest, TheHookRunsAtEachPointBeforeTheCheck) {
  const InterruptionHandlers handlers;
  int calls = 0;
  SetInterruptionPointHook([&] {
    if (++calls == 2) {
      ::raise(SIGTERM);
    }
  });
  EXPECT_NO_THROW(CheckInterruption());
  EXPECT_THROW(CheckInterruption(), EAbort);
  SetInterruptionPointHook({});
  EXPECT_THROW(CheckInterruption(), EAbort);
  EXPECT_EQ(calls, 2);
}

}  // namespace
