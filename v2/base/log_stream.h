#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace vexa {

// The text of one log line, in a fixed block. A piece that doesn't fit is dropped whole, and later,
// shorter pieces may still be written. One byte always stays free, for the line's end. Never
// allocates or throws.
class LogStream {
 public:
  static constexpr size_t kCapacity = 4000;

  LogStream() = default;
  LogStream(const LogStream&) = delete;
  LogStream& operator=(const LogStream&) = delete;

  LogStream& operator<<(std::string_view text) {
    if (freeSpace() > text.size()) size_ += text.copy(block_ + size_, text.size());
    return *this;
  }
  LogStream& operator<<(const char* text) {
    return *this << std::string_view(text ? text : "(null)");
  }
  LogStream& operator<<(char character) { return *this << std::string_view(&character, 1); }
  LogStream& operator<<(bool value) { return *this << (value ? '1' : '0'); }
  LogStream& operator<<(double value);
  LogStream& operator<<(const void* pointer);

  template <std::integral Integer>
  LogStream& operator<<(Integer value) {
    if constexpr (std::signed_integral<Integer>) {
      return appendDecimal(int64_t{value});
    } else {
      return appendDecimal(uint64_t{value});
    }
  }

  void appendNewline() {
    if (freeSpace() > 0) block_[size_++] = '\n';
  }

  std::string_view text() const { return {block_, size_}; }

 private:
  // A number is written only when this much is free, however short it is.
  static constexpr size_t kNumberSpace = 32;

  size_t freeSpace() const { return kCapacity - size_; }
  LogStream& appendDecimal(int64_t value);
  LogStream& appendDecimal(uint64_t value);

  size_t size_ = 0;
  char block_[kCapacity];
};

}  // namespace vexa
