#include "fuzz/FuzzFailure.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

// Enough to recognise a text; libFuzzer keeps the whole input in its crash file.
constexpr std::size_t kPrintedBytes = 256;

}  // namespace

void FuzzFailure(std::string_view what, std::string_view input) {
  std::fprintf(stderr, "\n==== oracle: %.*s\n==== input (%zu bytes): \"",
               static_cast<int>(what.size()), what.data(), input.size());
  for (const char c : input.substr(0, kPrintedBytes)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02X", byte);
    }
  }
  std::fputs(input.size() > kPrintedBytes ? "\"...\n" : "\"\n", stderr);
  std::abort();
}
