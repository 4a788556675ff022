#include "engine/RowChunks.h"

#include "tests/engine/CpuAffinity.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct SplitCase {
  int rowCount;
  int chunkRows;
  unsigned threads;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
  *out << c.rowCount << " rows in chunks of " << c.chunkRows << " on " << c.threads << " threads";
}

class RowChunkSplits : public testing::TestWithParam<SplitCase> {};

TEST_P(RowChunkSplits, WorksEveryRowOnceAndReportsChunksInOrderOnTheCaller) {
  const SplitCase& c = GetParam();
  std::vector<std::atomic<int>> worked(static_cast<std::size_t>(c.rowCount));
  std::vector<std::pair<int, int>> reported;
  bool reportedElsewhere = false;
  const std::thread::id caller = std::this_thread::get_id();
  ForEachRowChunk(
      c.rowCount, c.chunkRows, c.threads,
      [&](int firstRow, int endRow) {
        for (int row = firstRow; row < endRow; ++row) {
          worked[static_cast<std::size_t>(row)].fetch_add(1);
        }
      },
      [&](int firstRow, int endRow) {
        reportedElsewhere = reportedElsewhere || std::this_thread::get_id() != caller;
        // Everything reported must already be done.
        for (int row = firstRow; row < endRow; ++row) {
          EXPECT_EQ(worked[static_cast<std::size_t>(row)].load(), 1) << "row " << row;
        }
        reported.emplace_back(firstRow, endRow);
      });
  std::vector<std::pair<int, int>> expected;
  for (int first = 0; first < c.rowCount; first += c.chunkRows) {
    expected.emplace_back(first, std::min(first + c.chunkRows, c.rowCount));
  }
  EXPECT_EQ(reported, expected);
  EXPECT_FALSE(reportedElsewhere);
  for (int row = 0; row < c.rowCount; ++row) {
    EXPECT_EQ(worked[static_cast<std::size_t>(row)].load(), 1) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Splits, RowChunkSplits,
                         testing::Values(SplitCase{0, 16, 4}, SplitCase{1, 16, 4},
                                         SplitCase{16, 16, 4}, SplitCase{17, 16, 4},
                                         SplitCase{100, 7, 1}, SplitCase{100, 7, 3},
                                         SplitCase{4096, 16, 15}, SplitCase{5, 1, 64},
                                         SplitCase{3, 1, 2}, SplitCase{1000, 1, 15},
                                         SplitCase{4096, 2, 15}));

TEST(RowChunks, AThrowingReportStopsTheRunOnceTheRunningChunksHaveFinished) {
  std::atomic<int> running{0};
  std::atomic<int> started{0};
  const auto work = [&](int, int) {
    ++started;
    ++running;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    --running;
  };
  const auto report = [](int firstRow, int) {
    if (firstRow == 8) {
      throw std::runtime_error("stop");
    }
  };
  EXPECT_THROW(ForEachRowChunk(1000, 4, 4, work, report), std::runtime_error);
  // The chunks running when the report threw have finished.
  EXPECT_EQ(running.load(), 0);
}

TEST(RowChunks, OnTheCallingThreadAloneNoChunkStartsAfterAThrowingReport) {
  int started = 0;
  const auto report = [](int firstRow, int) {
    if (firstRow == 8) {
      throw std::runtime_error("stop");
    }
  };
  EXPECT_THROW(ForEachRowChunk(
                   1000, 4, 1, [&](int, int) { ++started; }, report),
               std::runtime_error);
  // Chunks 0, 1 and 2 (rows 8..11, whose report threw).
  EXPECT_EQ(started, 3);
}

// The kernel's ids of the threads that ran a call's chunks. Each chunk lasts long enough for
// every helper to take some.
std::set<pid_t> ThreadsOfOneCall(unsigned threads) {
  std::mutex mutex;
  std::set<pid_t> seen;
  ForEachRowChunk(
      64, 1, threads,
      [&](int, int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::lock_guard<std::mutex> lock(mutex);
        seen.insert(::gettid());
      },
      [](int, int) {});
  return seen;
}

// The kernel's ids of every thread of this process now.
std::set<pid_t> ThreadsOfThisProcess() {
  std::set<pid_t> threads;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    threads.insert(static_cast<pid_t>(std::stol(entry.path().filename().string())));
  }
  return threads;
}

TEST(RowChunks, KeepsItsHelperThreadsFromCallToCall) {
  ASSERT_GT(ThreadsOfOneCall(4).size(), 1u) << "no helper took part";
  for (int call = 0; call < 3; ++call) {
    const std::set<pid_t> before = ThreadsOfThisProcess();
    for (const pid_t thread : ThreadsOfOneCall(4)) {
      EXPECT_TRUE(before.contains(thread)) << "thread " << thread << " is new in call " << call;
    }
  }
}

// A child of fork() has none of its parent's helpers: its passes start helpers of their own, and
// a fork right after a pass, while the helpers let go of it, never leaves the child stuck on a
// lock one of them held. A child that hangs is ended by its alarm, which fails the test.
TEST(RowChunks, AChildOfForkStartsHelpersOfItsOwn) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    ASSERT_GT(ThreadsOfOneCall(4).size(), 1u);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(20);
      ::_exit(ThreadsOfOneCall(4).size() > 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child's pass had no helper, attempt " << attempt;
  }
}

TEST(RowChunks, SharesOutTheWorkAgainAfterAThrowingReport) {
  const auto report = [](int firstRow, int) {
    if (firstRow == 2) {
      throw std::runtime_error("stop");
    }
  };
  EXPECT_THROW(ForEachRowChunk(
                   100, 1, 4, [](int, int) {}, report),
               std::runtime_error);
  EXPECT_GT(ThreadsOfOneCall(4).size(), 1u);
}

// Calls made at once from several threads, and a call made from inside a chunk, each work
// every row once and report in order on their own calling thread.
TEST(RowChunks, ServesCallsMadeAtOnceAndFromInsideAChunk) {
  constexpr int kRows = 300;
  const auto checkedCall = [](unsigned threads) {
    std::vector<std::atomic<int>> worked(kRows);
    const std::thread::id caller = std::this_thread::get_id();
    int nextReported = 0;
    bool inOrderOnCaller = true;
    ForEachRowChunk(
        kRows, 3, threads,
        [&](int firstRow, int endRow) {
          for (int row = firstRow; row < endRow; ++row) {
            worked[static_cast<std::size_t>(row)].fetch_add(1);
          }
        },
        [&](int firstRow, int endRow) {
          inOrderOnCaller =
              inOrderOnCaller && firstRow == nextReported && std::this_thread::get_id() == caller;
          nextReported = endRow;
        });
    bool once = true;
    for (const std::atomic<int>& count : worked) {
      once = once && count.load() == 1;
    }
    return once && inOrderOnCaller && nextReported == kRows;
  };
  std::atomic<int> good{0};
  {
    std::vector<std::jthread> callers;
    callers.reserve(4);
    for (int i = 0; i < 4; ++i) {
      callers.emplace_back([&] { good += checkedCall(4) ? 1 : 0; });
    }
  }
  EXPECT_EQ(good.load(), 4);
  std::atomic<int> nestedGood{0};
  ForEachRowChunk(
      4, 1, 4, [&](int, int) { nestedGood += checkedCall(4) ? 1 : 0; }, [](int, int) {});
  EXPECT_EQ(nestedGood.load(), 4);
}

TEST(RowChunks, HelpersRunOnlyOnTheProcessorsTheCallerMayUse) {
  // Helpers started while every processor was allowed.
  ASSERT_GT(ThreadsOfOneCall(4).size(), 1u);
  const OnlyFirstCpus one(1);
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  std::atomic<int> elsewhere{0};
  ForEachRowChunk(
      64, 1, 4,
      [&](int, int) {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        ::sched_getaffinity(0, sizeof mine, &mine);
        if (!CPU_EQUAL(&mine, &allowed)) {
          ++elsewhere;
        }
      },
      [](int, int) {});
  EXPECT_EQ(elsewhere.load(), 0);
}

TEST(RowChunks, UsableThreadsFollowTheProcessorsThisThreadMayUse) {
  const int allowed = OnlyFirstCpus::Allowed();
  ASSERT_GE(allowed, 1);
  EXPECT_EQ(UsableThreads(), static_cast<unsigned>(allowed));
  {
    const OnlyFirstCpus one(1);
    EXPECT_EQ(UsableThreads(), 1u);
  }
  if (allowed >= 2) {
    const OnlyFirstCpus two(2);
    EXPECT_EQ(UsableThreads(), 2u);
  }
  EXPECT_EQ(UsableThreads(), static_cast<unsigned>(allowed));
}

TEST(RowChunks, PassesBelowAMillionPixelsRunOnOneThreadLargerOnesOnEveryUsableOne) {
  const int allowed = OnlyFirstCpus::Allowed();
  EXPECT_EQ(ThreadsForPixels(0), 1u);
  EXPECT_EQ(ThreadsForPixels((1 << 20) - 1), 1u);
  EXPECT_EQ(ThreadsForPixels(1 << 20), static_cast<unsigned>(allowed));
  EXPECT_EQ(ThreadsForPixels(16384LL * 16384), static_cast<unsigned>(allowed));
  if (allowed >= 2) {
    const OnlyFirstCpus two(2);
    EXPECT_EQ(ThreadsForPixels(4096 * 4096), 2u);
  }
}

}  // namespace
