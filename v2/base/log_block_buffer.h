#pragma once

#include <cstddef>

#include "base/KRCPtrBuffer.h"

namespace vexa {

// One block of log text at the start of memory that someone else owns.
//
// Whenever the process dies, the memory holds either no block or one whose header covers exactly
// the writes that were completed. Not thread-safe.
class LogBlockBuffer {
 public:
  // Takes over the block that the memory already holds, if any.
  LogBlockBuffer(void* memory, size_t size);

  char* data() const { return buff_.Ptr(); }
  const char* textPtr() const;
  size_t textLength() const;
  size_t freeSpace() const { return buff_.MaxLength() - static_cast<size_t>(buff_.Pos()); }

  // Starts a block if none is open. False if there is nothing to write.
  bool write(const char* bytes, size_t count);

  void startBlock();
  void closeBlock();

  // Zeroes the memory; no block is open until the next write.
  void clear();
  void wipe() { clear(); }

 private:
  void loadExisting();
  void setUsed(size_t count);

  KRCPtrBuffer buff_;  // its length and its position are both the number of bytes in use
  bool is_async_ = false;
};

}  // namespace vexa
