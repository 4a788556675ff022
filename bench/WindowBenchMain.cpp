#include "bench/WindowBenchMain.h"

#include "toolkit/Application.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// False if the child failed.
bool RunAside(const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      work();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace

int RunWindowBenchmarks(int argc, char** argv, const std::string& workDirName,
                        const std::string& inputName, const std::function<void()>& writeInput) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  // Files go to a directory of the temporary file system, out of the source tree.
  const auto workDir = std::filesystem::temp_directory_path() / workDirName;
  std::filesystem::create_directories(workDir);
  std::filesystem::current_path(workDir);
  // The palette and the pick history the benchmarks make go with the rest.
  setenv("XDG_DATA_HOME", (workDir / "data").c_str(), 1);
  if (writeInput && !RunAside(writeInput)) {
    std::fprintf(stderr, "cannot write %s\n", inputName.c_str());
    return 1;
  }
  Application->Initialize(argc, argv);
  CreateWindows();
  Form1->Show();
  Application->ProcessMessages();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(workDir);
  return 0;
}
