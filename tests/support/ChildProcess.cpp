#include "tests/support/ChildProcess.h"

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

int Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
          const std::filesystem::path& workDir, const std::filesystem::path& log) {
  const pid_t pid = fork();
  if (pid < 0) {
    throw std::runtime_error("fork failed");
  }
  if (pid == 0) {
    setpgid(0, 0);
    if (!workDir.empty() && chdir(workDir.c_str()) != 0) {
      _exit(127);
    }
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (logFd >= 0) {
      dup2(logFd, 1);
      dup2(logFd, 2);
    }
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) {
      dup2(devNull, 0);
    }
    for (const std::string& assignment : extraEnv) {
      putenv(const_cast<char*>(assignment.c_str()));
    }
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& arg : args) {
      argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int SpawnReporting(std::vector<std::string> args, std::size_t argIndex,
                   const std::vector<std::string>& extraEnv, const std::filesystem::path& log,
                   std::string& line) {
  std::array<int, 2> pipeFds{};
  if (pipe(pipeFds.data()) != 0) {
    throw std::runtime_error("pipe failed");
  }
  args.at(argIndex) += std::to_string(pipeFds[1]);
  const int pid = Spawn(args, extraEnv, {}, log);
  close(pipeFds[1]);
  line.clear();
  char c = 0;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
    line += c;
  }
  close(pipeFds[0]);
  return pid;
}

void Stop(int pid) {
  if (pid <= 0) {
    return;
  }
  kill(-pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
