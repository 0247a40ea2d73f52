#include "base/log_block_buffer.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "base/log_block_header.h"

namespace vexa {
namespace {

constexpr size_t kHeaderLength = LogBlockHeader::__GetHeaderLen();
constexpr size_t kRecordLength = LogBlockHeader::kMoveRecordLength;

// The thread may die between any two stores, so the compiler must keep their order.
void keepOrder() { std::atomic_signal_fence(std::memory_order_seq_cst); }

}  // namespace

LogBlockBuffer::LogBlockBuffer(void* memory, size_t size)
    : buff_(memory, 0, size - kRecordLength),
      record_(static_cast<char*>(memory) + size - kRecordLength) {
  loadExisting();
}

const char* LogBlockBuffer::textPtr() const { return data() + kHeaderLength; }

size_t LogBlockBuffer::textLength() const {
  return std::max(buff_.Length(), kHeaderLength) - kHeaderLength;
}

bool LogBlockBuffer::write(const char* bytes, size_t count) {
  if (!bytes || count == 0) return false;
  if (buff_.Length() == 0) startBlock();

  const size_t stored = std::min(count, freeSpace());
  buff_.Write(bytes, stored);
  keepOrder();
  LogBlockHeader::__AddTextLen(data(), static_cast<uint32_t>(stored));
  return true;
}

void LogBlockBuffer::beginMove(const MoveRecord& move) {
  LogBlockHeader::writeMoveRecord(record_, move);
  keepOrder();
  LogBlockHeader::setMoving(data(), true);
}

void LogBlockBuffer::abandonMove() { LogBlockHeader::setMoving(data(), false); }

std::optional<MoveRecord> LogBlockBuffer::move() const {
  if (buff_.Length() == 0 || !LogBlockHeader::isMoving(data())) return std::nullopt;
  return LogBlockHeader::readMoveRecord(record_);
}

void LogBlockBuffer::startBlock() {
  clear();
  keepOrder();
  g_logBlockHeader.__WriteHeader(data(), is_async_);
  setUsed(kHeaderLength);
}

void LogBlockBuffer::closeBlock() {
  LogBlockHeader::__SetEndHour(data());
  if (freeSpace() == 0) return;
  LogBlockHeader::__WriteTail(buff_.PosPtr());
  setUsed(buff_.Length() + LogBlockHeader::__GetTailLen());
}

void LogBlockBuffer::endLastLine() {
  std::string_view whole = text();
  while (whole.ends_with('\0')) whole.remove_suffix(1);
  if (whole.empty() || whole.ends_with('\n')) {
    if (whole.size() < textLength()) setTextLength(whole.size());
    return;
  }
  if (whole.size() == textLength() && freeSpace() == 0) {
    const size_t lineEnd = whole.rfind('\n');
    return setTextLength(lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
  }
  setTextLength(whole.size());
  write("\n", 1);
}

void LogBlockBuffer::setTextLength(size_t length) {
  LogBlockHeader::setTextLength(data(), static_cast<uint32_t>(length));
  setUsed(kHeaderLength + length);
}

void LogBlockBuffer::clear() {
  // A half-zeroed text must not pass for a block: neither with the exit, which goes by the length,
  // nor with the next run, which goes by the magic.
  setUsed(0);
  keepOrder();
  *data() = 0;
  keepOrder();
  std::memset(data(), 0, buff_.MaxLength() + kRecordLength);
}

void LogBlockBuffer::loadExisting() {
  uint32_t length = 0;
  const bool found = g_logBlockHeader.__CheckHeader(data(), buff_.MaxLength(), is_async_, length);
  setUsed(found ? std::min(kHeaderLength + length, buff_.MaxLength()) : 0);
}

void LogBlockBuffer::setUsed(size_t count) { buff_.SetLength(static_cast<int32_t>(count), count); }

}  // namespace vexa
