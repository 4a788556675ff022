#include "RowChunks.h"

#include "CpuAffinity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <stdexcept>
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
                                         SplitCase{4096, 16, 15}, SplitCase{5, 1, 64}));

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
