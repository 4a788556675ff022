#pragma once

#include <cstdint>
#include <string>

// Watches every allocation of the process (through the sanitizer's hooks) while armed.
class AllocationWatch {
public:
  // Once the bytes allocated since Arm and not yet freed exceed limit, prints why (with the
  // allocation's stack) and aborts, so that the fuzzer keeps the input.
  static void Arm(std::int64_t limit, std::string why);
  static void Disarm();
};
