#include "base/KRCPtrBuffer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vexa {
namespace {

// assert() is compiled out of release builds, and reports the compiler's name for this file.
void check(bool holds, const char* expression, int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression,
               R"(..\v2\base\KRCPtrBuffer)", line);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

KRCPtrBuffer::KRCPtrBuffer(void* ptr, size_t length, size_t capacity) {
  Attach(ptr, length, capacity);
  check(length_ <= max_length_, "length_ <= max_length_");
}

void KRCPtrBuffer::Attach(void* ptr, size_t length, size_t capacity) {
  ptr_ = static_cast<char*>(ptr);
  pos_ = 0;
  length_ = length;
  max_length_ = capacity;
}

void KRCPtrBuffer::Write(const void* _pBuffer, size_t length, int32_t _nPos) {
  const auto position = static_cast<size_t>(_nPos);
  check(_pBuffer != nullptr, "NULL != _pBuffer");
  check(0 <= _nPos, "0 <= _nPos");
  check(position <= Length(), "(unsigned int) _nPos <= Length()");
  const size_t count = std::min(length, max_length_ - position);
  if (count > 0) std::memcpy(ptr_ + position, _pBuffer, count);
  length_ = std::max(length_, position + count);
}

void KRCPtrBuffer::Write(const void* _pBuffer, size_t length) {
  Write(_pBuffer, length, pos_);
  pos_ += static_cast<int32_t>(std::min(length, PosLength()));
}

size_t KRCPtrBuffer::Read(void* _pBuffer, size_t length, int32_t _nPos) const {
  const auto position = static_cast<size_t>(_nPos);
  check(_pBuffer != nullptr, "NULL != _pBuffer");
  check(0 <= _nPos, "0 <= _nPos");
  check(position < Length(), "(unsigned int) _nPos < Length()");
  const size_t count = std::min(length, length_ - position);
  std::memcpy(_pBuffer, ptr_ + position, count);
  return count;
}

size_t KRCPtrBuffer::Read(void* _pBuffer, size_t length) {
  const size_t count = Read(_pBuffer, length, pos_);
  pos_ += static_cast<int32_t>(count);
  return count;
}

void KRCPtrBuffer::Seek(int64_t offset, Origin origin) {
  check(origin >= kSeekStart && origin <= kSeekEnd, "false");
  const auto end = static_cast<int64_t>(length_);
  const int64_t origins[] = {0, pos_, end};
  const int64_t from = origins[origin];
  pos_ = static_cast<int32_t>(from + std::clamp(offset, -from, end - from));
}

void KRCPtrBuffer::SetLength(int32_t _nPos, size_t _nLenght) {
  check(0 <= _nPos, "0 <= _nPos");
  check(static_cast<size_t>(_nPos) <= _nLenght, "(size_t) _nPos <= _nLenght");
  length_ = std::min(_nLenght, max_length_);
  Seek(_nPos, kSeekStart);
}

}  // namespace vexa
