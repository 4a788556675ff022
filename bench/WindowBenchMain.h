#pragma once

#include <functional>
#include <string>

// The main of a benchmark program on the real windows (Qt's offscreen platform): in a fresh
// directory `workDirName` of the temporary file system, `writeInput` (if any) writes inputName,
// the file the benchmarks open, in a child process so that none of its memory counts here; then
// the windows start and the benchmarks run. Returns the program's exit status.
int RunWindowBenchmarks(int argc, char** argv, const std::string& workDirName,
                        const std::string& inputName = {},
                        const std::function<void()>& writeInput = {});
