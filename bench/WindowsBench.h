#pragma once

#include <functional>

// The start of a benchmark program that runs in the real windows on Qt's offscreen platform:
// files go to a directory of its own under the temporary directory (workDirName), out of the
// source tree; `prepare` runs there before the windows exist and may refuse, ending the program
// with status 1; then the windows are created and the main window shown, and the benchmarks
// run. The directory is removed afterwards.
int RunWindowsBenchmarks(int argc, char** argv, const char* workDirName,
                         const std::function<bool()>& prepare = {});
