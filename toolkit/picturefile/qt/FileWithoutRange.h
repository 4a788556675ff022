#pragma once

#include <QIODevice>

#include <cstdint>

// A file read through its open descriptor (with pread) as if one run of its bytes, from cutStart
// up to cutEnd, were not there. Opens itself for reading; the descriptor stays open.
class FileWithoutRange : public QIODevice {
public:
  FileWithoutRange(int descriptor, std::uint64_t fileSize, std::uint64_t cutStart,
                   std::uint64_t cutEnd);

  bool isSequential() const override { return false; }
  qint64 size() const override;

protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 maxSize) override;

private:
  int descriptor_;
  std::uint64_t fileSize_;
  std::uint64_t cutStart_;
  std::uint64_t cutEnd_;
};
