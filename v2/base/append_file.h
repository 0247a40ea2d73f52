#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/stream.h"

namespace vexa {

// The text as it stands in a text file, on every platform: with CR LF for each LF.
std::string withCrLf(std::string_view text);

// A buffered text file that only grows. If it can't be opened, what is appended is dropped.
class AppendFile {
 public:
  explicit AppendFile(const std::string& fileName);
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  void append(const char* bytes, size_t count);
  void flush();

  // The sum of the counts given to append(), whether or not they were written.
  uint32_t writtenBytes() const { return written_bytes_; }

 private:
  char buffer_[65536];  // the stream's, so it must outlive it
  Stream fp_;
  uint32_t written_bytes_ = 0;
};

}  // namespace vexa
