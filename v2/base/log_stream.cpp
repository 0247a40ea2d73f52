/*
 * Appends numbers and pointers to a line's fixed block. Each is converted in place, and only when
 * kNumberSpace bytes are free, so none is cut short.
 */
#include "base/log_stream.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace vexa {
namespace {

// Both return the length of what they wrote. There is room for any 64-bit number.

template <class Integer>
size_t toDecimal(char* out, size_t room, Integer value) {
  return static_cast<size_t>(std::to_chars(out, out + room, value).ptr - out);
}

size_t toHex(char* out, uintptr_t value) {
  size_t length = 0;
  // Digits come out lowest first and are reversed below: 31 gives 'F', '1', then "1F". The loop
  // runs at least once, so 0 becomes "0".
  do {
    out[length++] = "0123456789ABCDEF"[value % 16];
    value /= 16;
  } while (value != 0);
  std::reverse(out, out + length);
  return length;
}

}  // namespace

LogStream& LogStream::appendDecimal(int64_t value) {
  if (freeSpace() >= kNumberSpace) size_ += toDecimal(block_ + size_, kNumberSpace, value);
  return *this;
}

LogStream& LogStream::appendDecimal(uint64_t value) {
  if (freeSpace() >= kNumberSpace) size_ += toDecimal(block_ + size_, kNumberSpace, value);
  return *this;
}

LogStream& LogStream::operator<<(double value) {
  if (freeSpace() >= kNumberSpace) {
    size_ += static_cast<size_t>(std::snprintf(block_ + size_, kNumberSpace, "%.12g", value));
  }
  return *this;
}

LogStream& LogStream::operator<<(const void* pointer) {
  if (freeSpace() >= kNumberSpace) {
    *this << "0x";
    // The prefix and at most 16 digits of a 64-bit pointer stay within the 32 bytes checked above.
    size_ += toHex(block_ + size_, reinterpret_cast<uintptr_t>(pointer));
  }
  return *this;
}

}  // namespace vexa
