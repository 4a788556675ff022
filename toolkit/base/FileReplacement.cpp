#include "toolkit/base/FileReplacement.h"

#include "toolkit/base/Exceptions.h"
#include "toolkit/base/Interruption.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The most bytes written between two interruption points: a few milliseconds of writing.
constexpr std::size_t kChunkBytes = std::size_t{4} << 20;

// Linux follows at most this many symbolic links in one path.
constexpr int kMaxLinks = 40;

// The file's content as buffers to write, and its size in bytes.
struct Content {
  explicit Content(std::span<const std::span<const std::uint8_t>> pieces) {
    parts.reserve(pieces.size());
    for (const std::span<const std::uint8_t> piece : pieces) {
      // writev only reads from the buffers.
      parts.push_back({const_cast<std::uint8_t*>(piece.data()), piece.size()});
      size += piece.size();
    }
  }

  std::vector<iovec> parts;
  std::size_t size = 0;
};

[[noreturn]] void ThrowWriteError() {
  throw EWriteError("Stream write error");
}

// Names the file as the caller gave it, made absolute, whichever file of a link chain failed.
[[noreturn]] void ThrowCreateError(const std::string& fileName, int error) {
  std::error_code ignored;
  const fs::path full = fs::absolute(fileName, ignored).lexically_normal();
  throw EFCreateError("Cannot create file \"" + full.string() + "\". " +
                      std::generic_category().message(error));
}

// Writes every byte of parts in chunks of at most kChunkBytes (or one part, if larger), calling
// beforeChunk before each.
void WriteAll(int descriptor, std::vector<iovec> parts, const std::function<void()>& beforeChunk) {
  std::size_t first = 0;
  while (first < parts.size()) {
    beforeChunk();
    std::size_t end = first + 1;
    std::size_t bytes = parts[first].iov_len;
    while (end < parts.size() && end - first < IOV_MAX &&
           bytes + parts[end].iov_len <= kChunkBytes) {
      bytes += parts[end].iov_len;
      ++end;
    }
    // A run of empty parts has nothing to write, and writev would answer it with 0.
    if (bytes == 0) {
      first = end;
      continue;
    }
    const ssize_t written = ::writev(descriptor, &parts[first], static_cast<int>(end - first));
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

// Reserving the whole size first lets a full disk or a file-size limit fail at once, and lets
// the file system allocate in one piece (about twice as fast as growing the file write by
// write). A file system that cannot reserve is simply written.
void Reserve(int descriptor, std::size_t size) {
  // Nothing to reserve for an empty file, and fallocate refuses a length of 0.
  if (size == 0) {
    return;
  }
  if (::fallocate(descriptor, 0, 0, static_cast<off_t>(size)) != 0 && errno != EOPNOTSUPP) {
    ThrowWriteError();
  }
}

// The file a plain create would write: the end of the chain of symbolic links at fileName,
// which need not exist.
fs::path FollowLinks(const std::string& fileName) {
  fs::path path = fileName;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      return path;
    }
    if (links == kMaxLinks) {
      ThrowCreateError(fileName, ELOOP);
    }
    std::error_code error;
    const fs::path link = fs::read_symlink(path, error);
    if (error) {
      ThrowCreateError(fileName, error.value());
    }
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
}

// The existing target, open for writing as a plain create would open it, or none.
class ExistingFile {
public:
  // A target that exists but may not be written is refused here, before anything is written.
  ExistingFile(const std::string& fileName, const fs::path& target) {
    descriptor_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor_ < 0) {
      if (errno != ENOENT) {
        ThrowCreateError(fileName, errno);
      }
      return;
    }
    if (::fstat(descriptor_, &status_) != 0) {
      const int error = errno;
      ::close(descriptor_);
      ThrowCreateError(fileName, error);
    }
  }
  ~ExistingFile() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
  }
  ExistingFile(const ExistingFile&) = delete;
  ExistingFile& operator=(const ExistingFile&) = delete;

  bool Exists() const { return descriptor_ >= 0; }
  bool Regular() const { return S_ISREG(status_.st_mode); }
  const struct stat& Status() const { return status_; }

  // A plain save's write: truncate, write, sync, close. It runs to its end even when a signal
  // asks the program to end, since stopping part way would leave half a picture.
  void Overwrite(const Content& content, TDurability durability) {
    if (Regular()) {
      if (::ftruncate(descriptor_, 0) != 0) {
        ThrowWriteError();
      }
      Reserve(descriptor_, content.size);
    }
    WriteAll(descriptor_, content.parts, [] {});
    // Only a regular file has data of its own to sync.
    if (Regular() && durability == TDurability::Durable && ::fsync(descriptor_) != 0) {
      ThrowWriteError();
    }
    if (::close(std::exchange(descriptor_, -1)) != 0) {
      ThrowWriteError();
    }
  }

private:
  int descriptor_ = -1;
  struct stat status_ {};
};

// A file created exclusively next to its target, removed again unless renamed over it.
class TemporaryFile {
public:
  explicit TemporaryFile(const fs::path& target) : path_(target.string() + ".XXXXXX") {
    descriptor_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
      error_ = errno;
      path_.clear();
    }
  }
  ~TemporaryFile() {
    if (descriptor_ >= 0) {
      ::close(descriptor_);
    }
    if (!path_.empty()) {
      ::unlink(path_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // 0 when created, else the reason it could not be.
  int Error() const { return error_; }
  int Descriptor() const { return descriptor_; }

  // A plain create gives 0666 less the process's umask; mkostemp makes the file private.
  void TakeCreationMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(descriptor_, 0666 & ~mask) != 0) {
      ThrowWriteError();
    }
  }

  // The replaced file's owner and group where the process may set them (else the group alone),
  // and its permission bits. Owner first: a change of owner clears the set-ID bits.
  void TakeAttributesOf(const struct stat& replaced) {
    if (::fchown(descriptor_, replaced.st_uid, replaced.st_gid) != 0 &&
        ::fchown(descriptor_, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
      // The file stays the process's own, as any file it creates.
    }
    if (::fchmod(descriptor_, replaced.st_mode & 07777) != 0) {
      ThrowWriteError();
    }
  }

  void Finish(TDurability durability) {
    if (durability == TDurability::Durable && ::fsync(descriptor_) != 0) {
      ThrowWriteError();
    }
    if (::close(std::exchange(descriptor_, -1)) != 0) {
      ThrowWriteError();
    }
  }

  // 0 once renamed, else the reason; the file is still removed at the end on failure.
  int RenameTo(const fs::path& target) {
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
      return errno;
    }
    path_.clear();
    return 0;
  }

private:
  std::string path_;
  int descriptor_ = -1;
  int error_ = 0;
};

// Makes the rename itself durable. A directory the process may not read cannot be opened to be
// synced; its entries are then as durable as the file system makes them by itself.
void SyncDirectoryOf(const fs::path& target) {
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return;
  }
  const bool synced = ::fsync(descriptor) == 0;
  ::close(descriptor);
  if (!synced) {
    ThrowWriteError();
  }
}

// Replaces target whole. Returns false, leaving nothing behind, when the directory takes no new
// file or refuses the replacement while an existing target may still be overwritten in place.
bool Replace(const std::string& fileName, const fs::path& target, const ExistingFile& existing,
             const Content& content, TDurability durability) {
  TemporaryFile file(target);
  if (file.Error() != 0) {
    if (existing.Exists()) {
      return false;
    }
    ThrowCreateError(fileName, file.Error());
  }
  if (existing.Exists()) {
    file.TakeAttributesOf(existing.Status());
  } else {
    file.TakeCreationMode();
  }
  Reserve(file.Descriptor(), content.size);
  WriteAll(file.Descriptor(), content.parts, CheckInterruption);
  file.Finish(durability);
  CheckInterruption();
  const int error = file.RenameTo(target);
  // A sticky directory lets only a file's owner replace it, where anyone may write it.
  if ((error == EPERM || error == EACCES) && existing.Exists()) {
    return false;
  }
  if (error != 0) {
    ThrowCreateError(fileName, error);
  }
  if (durability == TDurability::Durable) {
    SyncDirectoryOf(target);
  }
  return true;
}

}  // namespace

void ReplaceFile(const std::string& fileName, std::span<const std::span<const std::uint8_t>> parts,
                 TDurability durability) {
  const Content content(parts);
  const fs::path target = FollowLinks(fileName);
  ExistingFile existing(fileName, target);
  if (existing.Exists() && !existing.Regular()) {
    existing.Overwrite(content, durability);
    return;
  }
  if (!Replace(fileName, target, existing, content, durability)) {
    existing.Overwrite(content, durability);
  }
}
