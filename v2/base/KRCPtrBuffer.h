#pragma once

#include <cstddef>
#include <cstdint>

namespace vexa {

// A cursor over memory that someone else owns, with 0 <= Pos() <= Length() <= MaxLength().
//
// Positions and lengths beyond these limits are cut to them where an operation says so. Otherwise
// they are a programming error, which ends the process in every kind of build.
class KRCPtrBuffer {
 public:
  enum Origin : int32_t { kSeekStart = 0, kSeekCurrent = 1, kSeekEnd = 2 };

  KRCPtrBuffer() = default;
  KRCPtrBuffer(void* ptr, size_t length, size_t capacity);
  KRCPtrBuffer(void* ptr, size_t length) : KRCPtrBuffer(ptr, length, length) {}

  void Attach(void* ptr, size_t length, size_t capacity);
  void Attach(void* ptr, size_t length) { Attach(ptr, length, length); }
  void Reset() { Attach(nullptr, 0); }

  char* Ptr() const { return ptr_; }
  char* PosPtr() const { return ptr_ + pos_; }
  int32_t Pos() const { return pos_; }
  size_t PosLength() const { return length_ - static_cast<size_t>(pos_); }
  size_t Length() const { return length_; }
  size_t MaxLength() const { return max_length_; }

  // Bytes beyond the capacity are left out. The form without a position moves the cursor on.
  void Write(const void* _pBuffer, size_t length, int32_t _nPos);
  void Write(const void* _pBuffer, size_t length);

  // Return the count copied. There must be at least one byte to read.
  size_t Read(void* _pBuffer, size_t length, int32_t _nPos) const;
  size_t Read(void* _pBuffer, size_t length);

  // The new position is cut to the data.
  void Seek(int64_t offset, Origin origin);

  // The length is cut to the capacity, and then the position to the length.
  void SetLength(int32_t _nPos, size_t _nLenght);

 private:
  char* ptr_ = nullptr;
  int32_t pos_ = 0;
  size_t length_ = 0;
  size_t max_length_ = 0;
};

}  // namespace vexa
