/*
 * Reads and writes the 13 bytes in front of a block's text, and the 16-byte record of a move,
 * directly in memory that the caller owns. A new header starts with text length 0, which
 * __AddTextLen then raises, while the hour of closing and the moving mark are patched in place.
 * The sequence counter is shared by the whole process, and each LogBlockHeader also remembers the
 * last sequence that it wrote or checked.
 */
#include "base/log_block_header.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/time_of_day.h"

namespace vexa {
namespace {

// load and store copy integers in the machine's own byte order, so they match the format only on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little);

constexpr size_t kMagicAt = 0;
constexpr size_t kSequenceAt = 1;
constexpr size_t kBeginHourAt = 3;
constexpr size_t kEndHourAt = 4;
constexpr size_t kTextLengthAt = 5;
constexpr size_t kReservedAt = 9;

std::atomic<uint16_t> g_blockSeq = 0;

// memcpy rather than a cast pointer, because fields such as the length at offset 5 are not aligned
// for their type.
template <class Integer>
Integer load(const char* at) {
  Integer value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class Integer>
void store(char* at, Integer value) {
  std::memcpy(at, &value, sizeof value);
}

// The size is tested first, so the magic is not read from a piece too short to hold a header.
bool isValid(const char* block, size_t size) {
  return size >= LogBlockHeader::__GetHeaderLen() &&
         (block[kMagicAt] == kMagicSync || block[kMagicAt] == kMagicAsync);
}

char localHour() {
  TimeOfDay now{};
  getTimeOfDay(&now, nullptr);
  return static_cast<char>(platform::localTime(now.seconds).tm_hour);
}

// After 65535 the counter wraps to 0, which would mark a sync block, so it is raised once more and
// gives 1.
uint16_t nextAsyncSequence() {
  const uint16_t sequence = ++g_blockSeq;
  return sequence != 0 ? sequence : ++g_blockSeq;
}

// All but the reserved bytes. Only async blocks have a sequence.
void writeFields(char* block, uint16_t sequence, uint32_t textLength) {
  block[kMagicAt] = sequence != 0 ? kMagicAsync : kMagicSync;
  store(block + kSequenceAt, sequence);
  block[kBeginHourAt] = block[kEndHourAt] = localHour();
  store(block + kTextLengthAt, textLength);
}

}  // namespace

constinit LogBlockHeader g_logBlockHeader;

bool LogBlockHeader::__CheckHeader(const char* block, size_t size, bool& async,
                                   uint32_t& textLength) {
  if (!isValid(block, size)) return false;
  async = block[kMagicAt] == kMagicAsync;
  textLength = __GetTextLen(block, size);
  last_seq_ = load<uint16_t>(block + kSequenceAt);
  return true;
}

bool LogBlockHeader::__GetLogHour(const char* block, size_t size, int& beginHour, int& endHour) {
  if (!isValid(block, size)) return false;
  beginHour = load<uint8_t>(block + kBeginHourAt);
  endHour = load<uint8_t>(block + kEndHourAt);
  return true;
}

uint32_t LogBlockHeader::__GetTextLen(const char* block, size_t size) {
  return isValid(block, size) ? load<uint32_t>(block + kTextLengthAt) : 0;
}

void LogBlockHeader::__WriteHeader(char* block, bool async) {
  const uint16_t sequence = async ? nextAsyncSequence() : uint16_t{0};
  last_seq_ = sequence;
  writeFields(block, sequence, 0);
  store(block + kReservedAt, uint32_t{0});
}

void LogBlockHeader::__SetEndHour(char* block) { block[kEndHourAt] = localHour(); }

// Reads the old length through the magic check and stores the sum: 100 bytes of text and 20 more
// give 120.
void LogBlockHeader::__AddTextLen(char* block, uint32_t count) {
  store(block + kTextLengthAt, __GetTextLen(block, __GetHeaderLen()) + count);
}

void LogBlockHeader::setTextLength(char* block, uint32_t length) {
  store(block + kTextLengthAt, length);
}

void LogBlockHeader::setMoving(char* block, bool moving) { block[kReservedAt] = moving ? 1 : 0; }

bool LogBlockHeader::isMoving(const char* block) { return block[kReservedAt] == 1; }

namespace {

// Folds the date and both halves of the offset into 32 bits. The salt makes a record of zeros
// fail, since its check would have to equal the salt.
constexpr uint32_t checkOf(const MoveRecord& move) {
  constexpr uint32_t kSalt = 0x65766f6d;  // "move"
  return kSalt ^ move.date ^ static_cast<uint32_t>(move.offset) ^
         static_cast<uint32_t>(move.offset >> 32);
}

}  // namespace

void LogBlockHeader::writeMoveRecord(char* record, const MoveRecord& move) {
  store(record, move.date);
  store(record + 4, move.offset);
  store(record + 12, checkOf(move));
}

std::optional<MoveRecord> LogBlockHeader::readMoveRecord(const char* record) {
  const MoveRecord move{load<uint32_t>(record), load<uint64_t>(record + 4)};
  if (move.date == 0 || load<uint32_t>(record + 12) != checkOf(move)) return std::nullopt;
  return move;
}

void LogBlockHeader::__BuildSyncBlock(const char* text, size_t length, char* output,
                                      size_t& capacity) {
  // An empty block still needs 14 bytes. Testing that first keeps the subtraction below from
  // wrapping around.
  constexpr size_t kFrame = __GetHeaderLen() + __GetTailLen();
  if (capacity < kFrame) {
    capacity = 0;
    return;
  }
  // With a capacity of 20, 6 bytes of text fit. A text of 10 is cut to 6 and the block takes all
  // 20, while a text of 3 gives a block of 17.
  const size_t stored = std::min(capacity - kFrame, length);
  writeFields(output, 0, static_cast<uint32_t>(stored));
  __WriteTail(std::copy_n(text, stored, output + __GetHeaderLen()));
  capacity = stored + kFrame;
}

}  // namespace vexa
