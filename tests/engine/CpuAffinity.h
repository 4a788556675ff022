#pragma once

#include <sched.h>

#include <cstddef>
#include <stdexcept>

// Narrows the calling thread (and the threads it starts) to the first `count` processors it
// may run on, as taskset would, until destroyed.
class OnlyFirstCpus {
public:
  explicit OnlyFirstCpus(int count) {
    if (::sched_getaffinity(0, sizeof before_, &before_) != 0) {
      throw std::runtime_error("cannot read the thread's processors");
    }
    cpu_set_t narrowed;
    CPU_ZERO(&narrowed);
    int kept = 0;
    for (std::size_t cpu = 0; cpu < CPU_SETSIZE && kept < count; ++cpu) {
      if (CPU_ISSET(cpu, &before_)) {
        CPU_SET(cpu, &narrowed);
        ++kept;
      }
    }
    if (kept < count || ::sched_setaffinity(0, sizeof narrowed, &narrowed) != 0) {
      throw std::runtime_error("cannot narrow the thread's processors");
    }
  }
  ~OnlyFirstCpus() { ::sched_setaffinity(0, sizeof before_, &before_); }
  OnlyFirstCpus(const OnlyFirstCpus&) = delete;
  OnlyFirstCpus& operator=(const OnlyFirstCpus&) = delete;

  // The processors the thread may run on: CPU_COUNT of its affinity.
  static int Allowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    return ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
  }

private:
  cpu_set_t before_{};
};
