#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/KRCPtrBuffer.h"
#include "base/log_block_header.h"

namespace vexa {

// One block of log text at the start of memory that someone else owns, and the record of its move
// in the memory's last bytes.
//
// Whenever the process dies, the memory holds either no block or one whose header covers exactly
// the writes that were completed; and a block marked as moving has its record. Not thread-safe.
class LogBlockBuffer {
 public:
  // Takes over the block that the memory already holds, if any.
  LogBlockBuffer(void* memory, size_t size);

  char* data() const { return buff_.Ptr(); }
  const char* textPtr() const;
  size_t textLength() const;
  std::string_view text() const { return {textPtr(), textLength()}; }
  size_t freeSpace() const { return buff_.MaxLength() - static_cast<size_t>(buff_.Pos()); }

  // Marks the block as moving to the day file that the record names, until it is cleared.
  void beginMove(const MoveRecord& move);
  void abandonMove();
  // Where the text went, if it is marked as moving.
  std::optional<MoveRecord> move() const;

  // Starts a block if none is open. False if there is nothing to write.
  bool write(const char* bytes, size_t count);

  void startBlock();
  void closeBlock();

  // A damaged block may end in the middle of a line, or in the zeros that a length too large took
  // in. This drops the zeros and ends the line, or cuts it off if there is no room.
  void endLastLine();

  // Zeroes the memory; no block is open until the next write.
  void clear();
  void wipe() { clear(); }

 private:
  void loadExisting();
  void setUsed(size_t count);
  void setTextLength(size_t length);

  KRCPtrBuffer buff_;  // its length and its position are both the number of bytes in use
  char* record_;       // behind the room for the block
  bool is_async_ = false;
};

}  // namespace vexa
