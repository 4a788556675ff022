#include "RowChunks.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

class ChunkQueue {
public:
  ChunkQueue(int rowCount, int chunkRows)
      : rowCount_(rowCount),
        chunkRows_(chunkRows),
        chunkCount_((rowCount + chunkRows - 1) / chunkRows),
        done_(static_cast<std::size_t>(chunkCount_)) {}

  int ChunkCount() const { return chunkCount_; }
  int FirstRow(int chunk) const { return chunk * chunkRows_; }
  int EndRow(int chunk) const { return std::min(rowCount_, FirstRow(chunk) + chunkRows_); }

  // Runs the next chunk nobody has taken yet; false when none is left or the queue stopped.
  bool RunOne(const std::function<void(int, int)>& work) {
    if (stopped_.load(std::memory_order_relaxed)) {
      return false;
    }
    const int chunk = next_.fetch_add(1, std::memory_order_relaxed);
    if (chunk >= chunkCount_) {
      return false;
    }
    work(FirstRow(chunk), EndRow(chunk));
    std::atomic<bool>& flag = done_[static_cast<std::size_t>(chunk)];
    flag.store(true, std::memory_order_release);
    flag.notify_one();
    return true;
  }

  void WaitDone(int chunk) const {
    done_[static_cast<std::size_t>(chunk)].wait(false, std::memory_order_acquire);
  }
  bool IsDone(int chunk) const {
    return done_[static_cast<std::size_t>(chunk)].load(std::memory_order_acquire);
  }

  void Stop() { stopped_.store(true, std::memory_order_relaxed); }

private:
  const int rowCount_;
  const int chunkRows_;
  const int chunkCount_;
  std::atomic<int> next_{0};
  std::atomic<bool> stopped_{false};
  std::vector<std::atomic<bool>> done_;
};

// Stops the queue however the calling thread leaves, so the workers end and can be joined.
class StopOnExit {
public:
  explicit StopOnExit(ChunkQueue& queue) : queue_(queue) {}
  StopOnExit(const StopOnExit&) = delete;
  StopOnExit& operator=(const StopOnExit&) = delete;
  ~StopOnExit() { queue_.Stop(); }

private:
  ChunkQueue& queue_;
};

}  // namespace

void ForEachRowChunk(int rowCount, int chunkRows, unsigned threads,
                     const std::function<void(int, int)>& work,
                     const std::function<void(int, int)>& chunkDone) {
  ChunkQueue queue(rowCount, chunkRows);
  if (queue.ChunkCount() == 0) {
    return;
  }
  // The calling thread is one of the threads.
  const unsigned helpers =
      std::min(std::max(threads, 1u), static_cast<unsigned>(queue.ChunkCount())) - 1;
  // Declared after the queue: the workers are joined before the queue goes away.
  std::vector<std::jthread> workers;
  workers.reserve(helpers);
  const StopOnExit stopOnExit(queue);
  for (unsigned i = 0; i < helpers; ++i) {
    workers.emplace_back([&queue, &work] {
      while (queue.RunOne(work)) {
      }
    });
  }
  for (int chunk = 0; chunk < queue.ChunkCount(); ++chunk) {
    // Help with the work rather than idle until the chunk due next is finished.
    while (!queue.IsDone(chunk) && queue.RunOne(work)) {
    }
    queue.WaitDone(chunk);
    chunkDone(queue.FirstRow(chunk), queue.EndRow(chunk));
  }
}

unsigned UsableThreads() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    return static_cast<unsigned>(std::max(CPU_COUNT(&allowed), 1));
  }
  return std::max(std::thread::hardware_concurrency(), 1u);
}

unsigned ThreadsForPixels(long long pixels) {
  constexpr long long kParallelPixels = 1 << 20;
  return pixels < kParallelPixels ? 1 : UsableThreads();
}
