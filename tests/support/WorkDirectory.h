#pragma once

#include "tests/support/TemporaryDirectory.h"
#include "tests/support/WholeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

// A fixture for tests of files: each test runs in a fresh directory of its own, its current
// directory, removed afterwards.
class WorkDirectoryTest : public testing::Test {
protected:
  using Bytes = std::vector<std::uint8_t>;

  void SetUp() override {
    previous_ = std::filesystem::current_path();
    directory_.emplace("shadecube_test", testing::TempDir());
    std::filesystem::current_path(directory_->Path());
  }

  void TearDown() override {
    std::filesystem::current_path(previous_);
    directory_.reset();
  }

  const std::filesystem::path& Directory() const { return directory_->Path(); }

  static std::string FullPath(const std::string& name) {
    return (std::filesystem::current_path() / name).string();
  }

  // The names in the directory.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(directory_->Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Throws std::filesystem::filesystem_error when there is no such file, where an empty
  // result could pass for an empty file.
  static Bytes ReadFile(const std::filesystem::path& path) {
    if (!std::filesystem::is_regular_file(path)) {
      throw std::filesystem::filesystem_error(
          "no such file", path, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return ReadWholeFile<Bytes>(path);
  }

  static void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // Some earlier content of a file, not a picture.
  static Bytes OldContent() {
    Bytes bytes(5000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    }
    return bytes;
  }

  // Runs write with files capped at limit bytes, so that a write fails part way as on a full
  // disk.
  static void WithFileSizeLimit(rlim_t limit, const std::function<void()>& write) {
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit capped = previous;
    capped.rlim_cur = limit;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    write();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
  }

private:
  std::filesystem::path previous_;
  std::optional<TemporaryDirectory> directory_;
};
