#include "toolkit/base/FileRead.h"

#include <cerrno>

#include <unistd.h>

bool ReadAt(int descriptor, std::uint64_t offset, std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t got = ::pread(descriptor, bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return false;
    }
    bytes += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
  return true;
}
