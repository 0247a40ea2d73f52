// The format of a block of log text. Integers are little-endian.
//
//   offset  size
//        0     1  magic: kMagicSync or kMagicAsync; anything else means that no block is there
//        1     2  sequence: 0 in a sync block, 1 to 65535 in an async one
//        3     1  the local hour at which the block was started
//        4     1  the local hour at which it was closed
//        5     4  the length of the text
//        9     4  0, except that its first byte is 1 while a day file may hold a part of the text
//       13        the text, and behind that of a closed block kMagicEnd
//
// While that byte is 1, a move record in the last 16 bytes of the cache file says where the text
// went: the day file's date as YYYYMMDD (4 bytes), the file's size before the move (8), and a
// check of the two (4).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vexa {

inline constexpr char kMagicSync = 3;
inline constexpr char kMagicAsync = 5;
inline constexpr char kMagicEnd = 0;

struct MoveRecord {
  uint32_t date;
  uint64_t offset;
};

// Reads and writes block headers. `block` is the block's first byte, and `size` the number of bytes
// available there. A header is valid if it is whole and has one of the two magics.
class LogBlockHeader {
 public:
  static constexpr size_t __GetHeaderLen() { return 13; }
  static constexpr size_t __GetTailLen() { return 1; }

  // For an invalid header these return false or 0, and leave their outputs alone.
  bool __CheckHeader(const char* block, size_t size, bool& async, uint32_t& textLength);
  static bool __GetLogHour(const char* block, size_t size, int& beginHour, int& endHour);
  static uint32_t __GetTextLen(const char* block, size_t size);

  void __WriteHeader(char* block, bool async);
  static void __WriteTail(char* behindText) { *behindText = kMagicEnd; }
  static void __SetEndHour(char* block);
  // Without a valid magic, the length becomes `count`.
  static void __AddTextLen(char* block, uint32_t count);
  static void setTextLength(char* block, uint32_t length);

  static void setMoving(char* block, bool moving);
  static bool isMoving(const char* block);

  static constexpr size_t kMoveRecordLength = 16;
  static void writeMoveRecord(char* record, const MoveRecord& move);
  // Nothing if the bytes are no record.
  static std::optional<MoveRecord> readMoveRecord(const char* record);

  // A closed block with as much of the text as fits. `capacity` becomes the size of the block, or 0
  // if there is no room even for an empty one.
  static void __BuildSyncBlock(const char* text, size_t length, char* output, size_t& capacity);

  // Finds the bytes that cover the hours in a file of closed blocks, skipping whatever is damaged.
  // If there are none, returns false and appends the reason to `error`.
  static bool __FindHourRange(const char* _logPath, int _beginHour, int _endHour, uint32_t& start,
                              uint32_t& end, std::string& error);

  // That of the last header written or checked.
  uint16_t lastSequence() const { return last_seq_; }

 private:
  std::atomic<uint16_t> last_seq_ = 0;  // atomic, since two writers share no lock
};

extern LogBlockHeader g_logBlockHeader;

}  // namespace vexa
