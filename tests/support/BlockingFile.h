#pragma once

#include <filesystem>

#include <sys/types.h>

// A regular file that, as /proc/kmsg does for root, cannot be read without a wait: a child
// process holds a lease on it, and the kernel holds up whoever opens it until the lease goes.
// The child lets go as soon as an open is tried, and remembers that one was, so that a test of
// code that should never open it fails instead of hanging. Throws std::runtime_error when the
// file or its lease cannot be made.
class BlockingFile {
public:
  explicit BlockingFile(const std::filesystem::path& path);
  ~BlockingFile();
  BlockingFile(const BlockingFile&) = delete;
  BlockingFile& operator=(const BlockingFile&) = delete;

  // True once anything has tried to open the file.
  bool Opened();

private:
  void Stop();

  pid_t keeper_ = -1;
  int news_ = -1;     // the keeper's reports, read here
  int release_ = -1;  // closed to end the keeper
  bool opened_ = false;
};
