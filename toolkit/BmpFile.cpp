#include "BmpFile.h"

#include "Bitmap.h"
#include "Exceptions.h"

#include <array>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;

using Headers = std::array<std::uint8_t, kHeadersSize>;

// Little-endian, whatever the machine's byte order.
void Put16(Headers& headers, std::size_t at, std::uint16_t value) {
  headers[at] = static_cast<std::uint8_t>(value);
  headers[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Headers& headers, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    headers[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

// Fields not set here (reserved words, resolutions, colours used and important) are 0.
Headers MakeHeaders(const TBitmap& bitmap, std::uint32_t imageSize) {
  Headers headers{};
  headers[0] = 'B';
  headers[1] = 'M';
  Put32(headers, 2, static_cast<std::uint32_t>(kHeadersSize) + imageSize);
  Put32(headers, 10, static_cast<std::uint32_t>(kHeadersSize));
  Put32(headers, 14, static_cast<std::uint32_t>(kInfoHeaderSize));
  Put32(headers, 18, static_cast<std::uint32_t>(bitmap.Width()));
  Put32(headers, 22, static_cast<std::uint32_t>(bitmap.Height()));
  Put16(headers, 26, 1);  // planes
  Put16(headers, 28, static_cast<std::uint16_t>(8 * bitmap.BytesPerPixel()));
  Put32(headers, 30, 0);  // BI_RGB
  Put32(headers, 34, imageSize);
  return headers;
}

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

void WriteBmpFile(const std::string& fileName, const TBitmap& bitmap) {
  const std::size_t pixelBytes =
      static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.BytesPerPixel());
  const std::size_t rowSize = (pixelBytes + 3) / 4 * 4;
  const std::size_t rows = static_cast<std::size_t>(bitmap.Height());
  if (rowSize != 0 && rows > (UINT32_MAX - kHeadersSize) / rowSize) {
    throw EInvalidArgument("The picture is too large for a BMP file");
  }
  Headers headers = MakeHeaders(bitmap, static_cast<std::uint32_t>(rowSize * rows));

  // The rows straight from the bitmap, bottom first; padding from a zero block, whatever the
  // bitmap holds in its own padding.
  static constexpr std::uint8_t kZeros[3] = {};
  const std::size_t padding = rowSize - pixelBytes;
  std::vector<iovec> parts;
  parts.reserve(1 + 2 * rows);
  parts.push_back({headers.data(), headers.size()});
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    // writev only reads from the buffers.
    parts.push_back({const_cast<std::uint8_t*>(bitmap.ScanLine(y)), pixelBytes});
    if (padding > 0) {
      parts.push_back({const_cast<std::uint8_t*>(kZeros), padding});
    }
  }

  TemporaryFile file(fileName);
  // Reserving the whole size first lets a full disk fail at once, and lets the file system
  // allocate in one piece (about twice as fast as growing the file write by write).
  // A file system that cannot reserve is simply written.
  const auto fileSize = static_cast<off_t>(kHeadersSize + rowSize * rows);
  if (::fallocate(file.Descriptor(), 0, 0, fileSize) != 0 && errno != EOPNOTSUPP) {
    ThrowWriteError();
  }
  WriteAll(file.Descriptor(), parts);
  file.CloseAndRenameTo(fileName);
}
