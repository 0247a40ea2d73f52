#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace vexa {

// The text as a day file holds it: CR LF for each LF, and a line end behind the last line even of a
// damaged block, whose zeros at the end are dropped.
std::string dayFileText(std::string_view text);

// How much of the start of `text` those of `written` bytes of its day file text hold that form
// whole lines.
size_t wholeLinesIn(std::string_view text, size_t written);

// A day file, open for appending and locked against the module's other appenders, in this process
// and in others, for as long as the object lives. Not thread-safe.
class DayFile {
 public:
  enum class Opened {
    kYes,
    kKept,     // it stayed as it was through the wait: another program keeps it, such as a backup
    kCrowded,  // its size changed: the folder's other writers take turns at it
    kFailed,   // it can't be opened
  };
  // How long a file that another appender has locked is waited for. A writer of the folder moves
  // its text while it holds the lock, and so the file's size tells its turn from another program's
  // keep, which leaves the file as it is.
  struct Patience {
    std::chrono::microseconds unchanged;  // while the size stays as it was
    std::chrono::microseconds changing;   // once it has changed
    std::optional<uint64_t> size;         // as it was, if known; else as the first look finds it
  };
  struct Waited {
    Opened opened;
    std::chrono::microseconds time;  // by the clock, or by the pauses if it stands still
    std::optional<uint64_t> size;    // as the last look found it
    bool changed = false;            // whether the size changed meanwhile
  };
  Waited open(const std::string& path, const Patience& patience);

  std::optional<uint64_t> size() const { return file_.size(); }

  // The bytes from the offset to the end of the file, but no more than `count`. Nothing if they
  // can't all be read.
  std::optional<std::string> read(uint64_t offset, size_t count) const;

  // An appender that died in the middle of a line left that part: it is cut off, so that the next
  // line is not glued to it. Text that doesn't begin as a line of the module's is someone else's,
  // and is ended instead.
  bool endWithWholeLine() const;

  // Appends all of the text or, when it can take back a short write, none. Returns how much of it
  // the file now holds.
  size_t append(std::string_view text) const;

 private:
  platform::File file_;
};

}  // namespace vexa
