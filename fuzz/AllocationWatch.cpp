#include "fuzz/AllocationWatch.h"

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

std::atomic<bool> armed{false};
std::atomic<std::int64_t> held{0};
std::int64_t heldLimit = 0;
std::string limitReason;

void OnAllocation(const volatile void*, std::size_t size) {
  if (!armed.load(std::memory_order_relaxed)) {
    return;
  }
  const auto bytes = static_cast<std::int64_t>(size);
  const std::int64_t now = held.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  if (now > heldLimit && armed.exchange(false)) {
    std::fprintf(stderr,
                 "\n==== oracle: %lld bytes held after an allocation of %zu, more than %s\n",
                 static_cast<long long>(now), size, limitReason.c_str());
    __sanitizer_print_stack_trace();
    std::abort();
  }
}

void OnFree(const volatile void* pointer) {
  if (armed.load(std::memory_order_relaxed) && __sanitizer_get_ownership(pointer) != 0) {
    held.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(pointer)),
                   std::memory_order_relaxed);
  }
}

const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnFree) != 0;

}  // namespace

void AllocationWatch::Arm(std::int64_t limit, std::string why) {
  if (!installed) {
    std::fputs("The sanitizer's allocation hooks could not be installed\n", stderr);
    std::abort();
  }
  heldLimit = limit;
  limitReason = std::move(why);
  held.store(0);
  armed.store(true);
}

void AllocationWatch::Disarm() {
  armed.store(false);
}
