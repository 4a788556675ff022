#include "WindowsBench.h"

#include "Application.h"
#include "Startup.h"
#include "Unit1.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

int RunWindowsBenchmarks(int argc, char** argv, const char* workDirName,
                         const std::function<bool()>& prepare) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  const auto workDir = std::filesystem::temp_directory_path() / workDirName;
  std::filesystem::create_directories(workDir);
  std::filesystem::current_path(workDir);
  if (prepare && !prepare()) {
    return 1;
  }
  Application->Initialize(argc, argv);
  CreateWindows();
  Form1->Show();
  Application->ProcessMessages();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path(workDir.parent_path());
  std::filesystem::remove_all(workDir);
  return 0;
}
