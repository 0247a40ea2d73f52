// LogBlockHeader::__FindHourRange: the walk over a file of blocks.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "base/log_block_header.h"
#include "base/stream.h"
#include "base/text.h"
#include "platform/platform.h"

namespace vexa {
namespace {

using std::to_string;

// Signed like the offsets from ftell, so that a difference can become negative instead of
// wrapping.
constexpr long kHeaderLength = static_cast<long>(LogBlockHeader::__GetHeaderLen());
constexpr long kFrameLength = kHeaderLength + static_cast<long>(LogBlockHeader::__GetTailLen());

// The C library's text. Microsoft's std::generic_category has texts of its own.
std::string errorText(int number) { return std::strerror(number); }

// The end hour of -1 lets a default Block stand for the time before the first block, earlier than
// hour 0.
struct Block {
  long start = 0;
  long end = 0;
  int beginHour = 0;
  int endHour = -1;
};

// Yields the whole blocks of a file, and steps byte by byte over anything else.
class BlockWalk {
 public:
  BlockWalk(std::FILE* file, long size) : file_(file), size_(size) {}

  // On success the file's own position is already behind the tail, which is where the next header
  // is read. Nothing is returned both at the end of the file and when the walk has to stop early.
  std::optional<Block> next() {
    while (position_ < size_) {
      char header[kHeaderLength];
      if (!readHeader(header)) break;

      Block block{.start = position_};
      const uint32_t length = LogBlockHeader::__GetTextLen(header, sizeof header);
      if (LogBlockHeader::__GetLogHour(header, sizeof header, block.beginHour, block.endHour) &&
          skipTextAndTail(length)) {
        // A text of 100 bytes moves the position by 114, counting header and tail.
        block.end = position_ += kFrameLength + static_cast<long>(length);
        return block;
      }
      // The failed attempt may have read or skipped far ahead, so the file is set back to the byte
      // after the one just tried.
      if (std::fseek(file_, position_ + 1, SEEK_SET) != 0) {
        fail("fseek(file, before_len+1, SEEK_SET) err:");
        break;
      }
      ++position_;
    }
    return std::nullopt;
  }

  const std::string& lastMessage() const { return message_; }

 private:
  bool readHeader(char* header) {
    if (size_ - position_ < kFrameLength) {
      message_ = "ftell(file) + __GetHeaderLen() + sizeof(kMagicEnd)) > file_size error";
      return false;
    }
    return std::fread(header, kHeaderLength, 1, file_) == 1 ||
           fail("fread(buff.Ptr(), 1, __GetHeaderLen(), file) error:");
  }

  // Compares in 64 bits, as a damaged length may exceed a 32-bit long. With 50 bytes left, a
  // length of 37 passes this test, but no byte remains for the tail and fgetc then turns the block
  // down.
  bool skipTextAndTail(uint32_t length) {
    if (int64_t{length} > size_ - position_ - kHeaderLength) return false;
    if (std::fseek(file_, static_cast<long>(length), SEEK_CUR) != 0) {
      return fail("fseek(file, len, SEEK_CUR):", length);
    }
    const int tail = std::fgetc(file_);
    return tail == EOF ? fail("fread(&end, 1, 1, file) err:", length) : tail == kMagicEnd;
  }

  // Returns false so that callers can return it directly. The walk may go on afterwards, so the
  // message can belong to an earlier position than the last one.
  bool fail(const char* step, std::optional<uint32_t> length = std::nullopt) {
    message_ = concat(step, errorText(std::ferror(file_)), ", before_len:", to_string(position_),
                      length ? ", len:" + to_string(*length) : "", ".");
    return false;
  }

  std::FILE* file_;
  long size_;
  long position_ = 0;
  std::string message_;
};

}  // namespace

bool LogBlockHeader::__FindHourRange(const char* _logPath, int _beginHour, int _endHour,
                                     uint32_t& start, uint32_t& end, std::string& error) {
  const auto fail = [&error](const auto&... message) {
    error += concat(message...);
    return false;
  };
  if (!_logPath || _endHour <= _beginHour) {
    return fail("NULL == _logPath || _endHour <= _beginHour, ", to_string(_beginHour), ", ",
                to_string(_endHour));
  }
  const Stream stream(platform::openStream(_logPath, "rb"));
  std::FILE* file = stream.get();
  if (!file) return fail("open file fail:", errorText(errno));
  if (std::fseek(file, 0, SEEK_END) != 0) {
    return fail("fseek(file, 0, SEEK_END):", errorText(std::ferror(file)));
  }
  const long size = std::ftell(file);
  if (std::fseek(file, 0, SEEK_SET) != 0) {
    return fail("fseek(file, 0, SEEK_SET) error:", errorText(std::ferror(file)));
  }

  // The outputs are reset only here; the failures above leave them as they were.
  start = end = 0;
  bool started = false;
  Block previous;
  BlockWalk walk(file, size);
  while (const std::optional<Block> block = walk.next()) {
    // A block that ran past midnight, say from 23 to 0, has an end below its beginning and counts
    // from the lower hour, 0.
    const int firstHour = std::min(block->beginHour, block->endHour);
    // An hour falls either inside a block that began earlier, or in the gap up to a block's first
    // hour. With blocks of hours 8, 9 and 10, the range 9 to 10 starts at the second block and
    // ends behind it, so the end hour itself is left out unless a block spans it.
    const auto during = [&](int hour) { return firstHour < hour && hour <= block->endHour; };
    const auto justBefore = [&](int hour) { return previous.endHour < hour && hour <= firstHour; };

    if (!started && (during(_beginHour) || justBefore(_beginHour))) {
      started = true;
      start = static_cast<uint32_t>(block->start);
    }
    // Later matches replace earlier ones, so the last block that reaches or passes the end hour
    // decides.
    if (started && during(_endHour)) end = static_cast<uint32_t>(block->end);
    if (started && justBefore(_endHour)) end = static_cast<uint32_t>(previous.end);
    previous = *block;
  }
  // No block reached the end hour after the last one seen, so the range runs to the end of the
  // file.
  if (started && _endHour > previous.endHour) end = static_cast<uint32_t>(size);

  // With blocks of hours 8 and 12 only, the range 9 to 10 starts at the second block but ends
  // behind the first, and so counts as empty.
  return end > start || fail(walk.lastMessage(), "begintpos:", to_string(start),
                             ", endpos:", to_string(end), ", filesize:", to_string(size), ".");
}

}  // namespace vexa
