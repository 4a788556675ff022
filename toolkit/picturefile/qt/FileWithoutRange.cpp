#include "toolkit/picturefile/qt/FileWithoutRange.h"

#include "toolkit/base/FileRead.h"

#include <algorithm>

FileWithoutRange::FileWithoutRange(int descriptor, std::uint64_t fileSize, std::uint64_t cutStart,
                                   std::uint64_t cutEnd)
    : descriptor_(descriptor), fileSize_(fileSize), cutStart_(cutStart), cutEnd_(cutEnd) {
  // Unbuffered: pos() is where the next readData starts.
  open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 FileWithoutRange::size() const {
  return static_cast<qint64>(fileSize_ - (cutEnd_ - cutStart_));
}

// Fills as much as asked for wherever it can: Qt's PNG reader takes a short read for the end.
qint64 FileWithoutRange::readData(char* data, qint64 maxSize) {
  auto position = static_cast<std::uint64_t>(pos());
  auto* out = reinterpret_cast<std::uint8_t*>(data);
  auto wanted = static_cast<std::uint64_t>(maxSize);
  qint64 done = 0;
  while (wanted > 0) {
    // Up to the cut, or from after it, never across it.
    const bool before = position < cutStart_;
    const std::uint64_t offset = before ? position : position + (cutEnd_ - cutStart_);
    const std::uint64_t runEnd = before ? cutStart_ : fileSize_;
    const std::uint64_t count = std::min(wanted, runEnd - std::min(offset, runEnd));
    if (count == 0) {
      break;
    }
    if (!ReadAt(descriptor_, offset, out, static_cast<std::size_t>(count))) {
      return done > 0 ? done : -1;
    }
    position += count;
    out += count;
    wanted -= count;
    done += static_cast<qint64>(count);
  }
  return done;
}

qint64 FileWithoutRange::writeData(const char* /*data*/, qint64 /*maxSize*/) {
  return -1;
}
