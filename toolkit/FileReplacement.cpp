#include "FileReplacement.h"

#include "Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowWriteError() {
  throw EWriteError("Stream write error");
}

// Writes every byte of parts, whatever the size of each writev; consumes parts.
void WriteAll(int descriptor, std::vector<iovec>& parts) {
  std::size_t first = 0;
  while (first < parts.size()) {
    const int count = static_cast<int>(std::min<std::size_t>(parts.size() - first, IOV_MAX));
    const ssize_t written = ::writev(descriptor, &parts[first], count);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      ThrowWriteError();
    }
    auto left = static_cast<std::size_t>(written);
    while (left > 0 && left >= parts[first].iov_len) {
      left -= parts[first].iov_len;
      ++first;
    }
    if (left > 0) {
      parts[first].iov_base = static_cast<std::uint8_t*>(parts[first].iov_base) + left;
      parts[first].iov_len -= left;
    }
  }
}

// The mode a plain create would give: 0666 less the process's umask.
mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A file created exclusively next to its target, removed again unless renamed to it.
class TemporaryFile {
public:
  explicit TemporaryFile(const std::string& target) : path_(target + ".XXXXXX") {
    descriptor_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
      const int error = errno;
      path_.clear();
      std::error_code ignored;
      const std::filesystem::path full =
          std::filesystem::absolute(target, ignored).lexically_normal();
      throw EFCreateError("Cannot create file \"" + full.string() + "\". " +
                          std::generic_category().message(error));
    }
    // mkostemp creates the file private to its owner.
    if (::fchmod(descriptor_, CreationMode()) != 0) {
      Discard();
      ThrowWriteError();
    }
  }

  ~TemporaryFile() { Discard(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Descriptor() const { return descriptor_; }

  void CloseAndRenameTo(const std::string& target) {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0 || std::rename(path_.c_str(), target.c_str()) != 0) {
      Discard();
      ThrowWriteError();
    }
    path_.clear();
  }

private:
  void Discard() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
      descriptor_ = -1;
    }
    if (!path_.empty()) {
      ::unlink(path_.c_str());
      path_.clear();
    }
  }

  std::string path_;
  int descriptor_ = -1;
};

}  // namespace

void ReplaceFileAtomically(const std::string& fileName,
                           std::span<const std::span<const std::uint8_t>> parts) {
  std::vector<iovec> buffers;
  buffers.reserve(parts.size());
  std::size_t size = 0;
  for (const std::span<const std::uint8_t> part : parts) {
    // writev only reads from the buffers.
    buffers.push_back({const_cast<std::uint8_t*>(part.data()), part.size()});
    size += part.size();
  }

  TemporaryFile file(fileName);
  // Reserving the whole size first lets a full disk fail at once, and lets the file system
  // allocate in one piece. A file system that cannot reserve is simply written.
  if (size > 0 && ::fallocate(file.Descriptor(), 0, 0, static_cast<off_t>(size)) != 0 &&
      errno != EOPNOTSUPP) {
    ThrowWriteError();
  }
  WriteAll(file.Descriptor(), buffers);
  file.CloseAndRenameTo(fileName);
}
