// Saving in the real program when a limit or a signal gets in the way.
#include "tests/e2e/MainWindow.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string kOldContent = "the previous picture";
constexpr std::uintmax_t kCubeFileSize = 54 + 4096u * 4096u * 3u;
// 409 rows of 409 pixels, each row padded to 1228 bytes.
constexpr std::uintmax_t kTenPercentFileSize = 54 + 409u * 1228u;

void WriteOldFile(const fs::path& dir) {
  std::ofstream(dir / "pal.bmp", std::ios::binary) << kOldContent;
}

// Left-over files of a save: pal.bmp.XXXXXX.
std::vector<std::string> TemporaryFiles(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("pal.bmp.")) {
      names.push_back(entry.path().filename().string());
    }
  }
  return names;
}

// Whether a file named pal.bmp.XXXXXX is created in the watched directory within
// timeoutSeconds.
bool TemporaryFileCreated(int watch, int timeoutSeconds) {
  pollfd ready{watch, POLLIN, 0};
  while (::poll(&ready, 1, timeoutSeconds * 1000) == 1) {
    alignas(inotify_event) std::array<char, 4096> events{};
    const ssize_t got = ::read(watch, events.data(), events.size());
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
      if (event->len > 0 && std::string(event->name).starts_with("pal.bmp.")) {
        return true;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

}  // namespace

// The full cube does not fit under a 10 MiB file-size limit: the write error is shown and the
// old file stays. The program goes on: a 10 % picture fits and saves.
TEST(Save, AFileSizeLimitShowsTheWriteErrorAndTheProgramGoesOn) {
  XSession session({"prlimit", "--fsize=10485760"});
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  WriteOldFile(session.WorkDir());
  Click(session, form1, mainwindow::kSave);

  const std::string box = session.WaitForWindow(kErrorBoxTitle);
  EXPECT_EQ(ReadWholeFile(session.WorkDir() / "pal.bmp"), kOldContent);
  EXPECT_TRUE(TemporaryFiles(session.WorkDir()).empty());
  // The box has the focus; sent to its window, the key's release would find it gone.
  ASSERT_TRUE(WaitUntil([&] { return session.Run("xdotool getwindowfocus") == box + "\n"; }, 10));
  session.Run("xdotool key Return");
  ASSERT_TRUE(WaitUntil([&] { return !session.WindowMapped(kErrorBoxTitle); }, 10));
  ASSERT_EQ(session.WaitForProgramExit(0), -1) << "the program ended";

  Click(session, form1, mainwindow::kZoom10);
  Click(session, form1, mainwindow::kSave);
  EXPECT_TRUE(WaitUntil(
      [&] {
        std::error_code ignored;
        return fs::file_size(session.WorkDir() / "pal.bmp", ignored) == kTenPercentFileSize;
      },
      20));
  EXPECT_FALSE(session.WindowMapped(kErrorBoxTitle));
  EXPECT_TRUE(TemporaryFiles(session.WorkDir()).empty());
}

class EndSignal : public testing::TestWithParam<int> {};

TEST_P(EndSignal, EndsTheProgramAsClosingItsWindowWould) {
  XSession session;
  session.WaitForWindow("Form1");
  session.SignalProgram(GetParam());
  const int status = session.WaitForProgramExit(20);
  ASSERT_NE(status, -1) << "the program still runs";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                           return std::string(sigabbrev_np(param.param));
                         });

// The signal is sent as soon as the save's temporary file appears; writing and syncing the
// full cube takes far longer than that.
TEST(Save, ASignalDuringASaveKeepsTheOldFileAndLeavesNoTemporary) {
  XSession session;
  const std::string form1 = session.WaitForWindow("Form1");
  ASSERT_TRUE(GenerateCube(session, form1));
  WriteOldFile(session.WorkDir());
  const int watch = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, session.WorkDir().c_str(), IN_CREATE), 0);
  // Watching from a thread of its own, the signal does not wait for xdotool to return.
  bool created = false;
  std::thread signaller([&] {
    created = TemporaryFileCreated(watch, 20);
    session.SignalProgram(SIGTERM);
  });
  Click(session, form1, mainwindow::kSave);
  signaller.join();
  ::close(watch);
  ASSERT_TRUE(created) << "the save did not start";

  const int status = session.WaitForProgramExit(20);
  ASSERT_NE(status, -1) << "the program still runs";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(TemporaryFiles(session.WorkDir()).empty());
  if (ReadWholeFile(session.WorkDir() / "pal.bmp") != kOldContent) {
    ASSERT_EQ(fs::file_size(session.WorkDir() / "pal.bmp"), kCubeFileSize)
        << "pal.bmp is neither the old file nor the whole new one";
    GTEST_SKIP() << "the save was complete before the signal came";
  }
}
