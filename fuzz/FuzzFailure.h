#pragma once

#include <string_view>

// Stops the fuzz run on an input the oracle disagrees with: prints what differed and the input
// (escaped), then aborts so that libFuzzer keeps the input as a crash file.
[[noreturn]] void FuzzFailure(std::string_view what, std::string_view input);
