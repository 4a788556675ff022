#include "engine/RowChunks.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

namespace {

// The chunks of one call, handed out to whichever thread asks next. A helper may still hold
// the queue after the call has returned, so the queue outlives the call; by then every chunk
// has been taken, and the work (which lives with the caller) is never reached again.
class ChunkQueue {
public:
  ChunkQueue(int rowCount, int chunkRows, const std::function<void(int, int)>& work)
      : rowCount_(rowCount),
        chunkRows_(chunkRows),
        chunkCount_((rowCount + chunkRows - 1) / chunkRows),
        work_(&work),
        done_(static_cast<std::size_t>(chunkCount_)) {}

  int ChunkCount() const { return chunkCount_; }
  int FirstRow(int chunk) const { return chunk * chunkRows_; }
  int EndRow(int chunk) const { return std::min(rowCount_, FirstRow(chunk) + chunkRows_); }

  // Runs the next chunk nobody has taken yet; false when none is left.
  bool RunOne() {
    if (next_.load(std::memory_order_relaxed) >= chunkCount_) {
      return false;
    }
    const int chunk = next_.fetch_add(1, std::memory_order_relaxed);
    if (chunk >= chunkCount_) {
      return false;
    }
    (*work_)(FirstRow(chunk), EndRow(chunk));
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

  // Takes every chunk not started yet, so that none starts from now on, and waits for the
  // chunks already started.
  void StopAndWait() {
    const int started = std::min(next_.exchange(chunkCount_), chunkCount_);
    for (int chunk = 0; chunk < started; ++chunk) {
      WaitDone(chunk);
    }
  }

private:
  const int rowCount_;
  const int chunkRows_;
  const int chunkCount_;
  const std::function<void(int, int)>* work_;
  std::atomic<int> next_{0};
  std::vector<std::atomic<bool>> done_;
};

bool ReadAffinity(cpu_set_t& cpus) {
  CPU_ZERO(&cpus);
  return ::sched_getaffinity(0, sizeof cpus, &cpus) == 0;
}

// Threads parked between calls. Starting and ending a dozen threads for every call costs
// about as much as a whole pass over the cube (and each ending thread's stack is unmapped,
// which interrupts every other core), so helpers are started once and kept. One call at a
// time is served; a call made meanwhile (from another thread, or from inside a chunk) runs on
// its calling thread alone. Each helper has a slot of its own for the call it is lent to: no
// lock is shared between helpers, so a helper preempted while taking up a call holds up
// nobody else.
class HelperPool {
public:
  // Never destroyed: a parked helper may outlive every static object.
  static HelperPool& Instance() {
    static auto* const instance = new HelperPool;
    return *instance;
  }

  // Lends up to `helpers` threads to the queue until its chunks run out, running on the
  // caller's processors; false if the pool is serving another call.
  bool Lend(const std::shared_ptr<ChunkQueue>& queue, unsigned helpers) {
    if (busy_.exchange(true, std::memory_order_acquire)) {
      return false;
    }
    try {
      while (slots_.size() < helpers) {
        slots_.push_back(std::make_unique<Slot>());
        std::thread([this, &slot = *slots_.back()] { Serve(slot); }).detach();
      }
    } catch (...) {
      busy_.store(false, std::memory_order_release);
      throw;
    }
    cpu_set_t cpus;
    const bool knownCpus = ReadAffinity(cpus);
    for (unsigned i = 0; i < helpers; ++i) {
      Slot& slot = *slots_[i];
      const std::lock_guard<std::mutex> lock(slot.mutex);
      slot.queue = queue;
      slot.cpus = cpus;
      slot.knownCpus = knownCpus;
    }
    call_.fetch_add(1, std::memory_order_release);
    call_.notify_all();
    return true;
  }

  // Ends the lending. A helper still at work finishes the chunk in hand; one that has not
  // woken yet finds every chunk taken.
  void Release() { busy_.store(false, std::memory_order_release); }

private:
  struct Slot {
    std::mutex mutex;
    std::shared_ptr<ChunkQueue> queue;
    cpu_set_t cpus{};
    bool knownCpus = false;
  };

  // A child of fork() has none of the helpers, and must not inherit a lock one held (a
  // sanitizer's allocator, taken as a helper lets go of its queue): fork waits until no helper
  // holds a queue and none can take one, and the child starts with no helpers.
  HelperPool() {
    ::pthread_atfork([] { Instance().HoldForFork(); }, [] { Instance().ResumeAfterFork(); },
                     [] { Instance().ForgetHelpers(); });
  }

  // Fork waits for a call in progress on another thread to end.
  void HoldForFork() {
    while (busy_.exchange(true, std::memory_order_acquire)) {
      std::this_thread::yield();
    }
    for (const std::unique_ptr<Slot>& slot : slots_) {
      slot->mutex.lock();
    }
    while (holding_.load(std::memory_order_acquire) > 0) {
      std::this_thread::yield();
    }
  }

  void ResumeAfterFork() {
    for (const std::unique_ptr<Slot>& slot : slots_) {
      slot->mutex.unlock();
    }
    busy_.store(false, std::memory_order_release);
  }

  // The old slots stay allocated and locked: their threads are gone with the fork.
  void ForgetHelpers() {
    new std::vector<std::unique_ptr<Slot>>(std::move(slots_));
    slots_.clear();
    busy_.store(false, std::memory_order_relaxed);
  }

  void Serve(Slot& slot) {
    cpu_set_t mine;
    ReadAffinity(mine);
    std::uint32_t seen = call_.load(std::memory_order_acquire);
    for (;;) {
      std::shared_ptr<ChunkQueue> queue;
      cpu_set_t wanted;
      bool knownCpus = false;
      {
        const std::lock_guard<std::mutex> lock(slot.mutex);
        queue = std::move(slot.queue);
        wanted = slot.cpus;
        knownCpus = slot.knownCpus;
        if (queue) {
          holding_.fetch_add(1, std::memory_order_relaxed);
        }
      }
      if (queue) {
        if (knownCpus && !CPU_EQUAL(&mine, &wanted)) {
          mine = wanted;
          ::sched_setaffinity(0, sizeof mine, &mine);
        }
        while (queue->RunOne()) {
        }
        queue.reset();
        holding_.fetch_sub(1, std::memory_order_release);
      }
      call_.wait(seen, std::memory_order_acquire);
      seen = call_.load(std::memory_order_acquire);
    }
  }

  std::atomic<bool> busy_{false};
  // Helpers between taking a queue from their slot and letting go of it.
  std::atomic<int> holding_{0};
  // Counts the calls lent to; helpers sleep on it.
  std::atomic<std::uint32_t> call_{0};
  // Touched by the lending caller only, while busy_.
  std::vector<std::unique_ptr<Slot>> slots_;
};

// However the calling thread leaves, the chunks started have finished and no other starts
// before the work goes away.
class LentHelpers {
public:
  LentHelpers(const std::shared_ptr<ChunkQueue>& queue, unsigned helpers)
      : queue_(*queue), lent_(helpers > 0 && HelperPool::Instance().Lend(queue, helpers)) {}
  LentHelpers(const LentHelpers&) = delete;
  LentHelpers& operator=(const LentHelpers&) = delete;
  ~LentHelpers() {
    queue_.StopAndWait();
    if (lent_) {
      HelperPool::Instance().Release();
    }
  }

private:
  ChunkQueue& queue_;
  const bool lent_;
};

}  // namespace

void ForEachRowChunk(int rowCount, int chunkRows, unsigned threads,
                     const std::function<void(int, int)>& work,
                     const std::function<void(int, int)>& chunkDone) {
  const auto queue = std::make_shared<ChunkQueue>(rowCount, chunkRows, work);
  if (queue->ChunkCount() == 0) {
    return;
  }
  // The calling thread is one of the threads.
  const unsigned helpers =
      std::min(std::max(threads, 1u), static_cast<unsigned>(queue->ChunkCount())) - 1;
  const LentHelpers lent(queue, helpers);
  for (int chunk = 0; chunk < queue->ChunkCount(); ++chunk) {
    // Help with the work rather than idle until the chunk due next is finished.
    while (!queue->IsDone(chunk) && queue->RunOne()) {
    }
    queue->WaitDone(chunk);
    chunkDone(queue->FirstRow(chunk), queue->EndRow(chunk));
  }
}

unsigned UsableThreads() {
  cpu_set_t allowed;
  if (ReadAffinity(allowed)) {
    return static_cast<unsigned>(std::max(CPU_COUNT(&allowed), 1));
  }
  return std::max(std::thread::hardware_concurrency(), 1u);
}

unsigned ThreadsForPixels(long long pixels) {
  constexpr long long kParallelPixels = 1 << 20;
  return pixels < kParallelPixels ? 1 : UsableThreads();
}
