#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "base/day_file.h"

namespace vexa {

// How long one writer waits for a day file that another appender has locked, from what its earlier
// waits found. The times are given, so that the rule holds at any clock.
//
// The folder's other writers hold the lock in turns, as long as their appends take, and change the
// file's size meanwhile. Another program, such as a backup, may keep it for seconds and leave it as
// it is. All the waits of one call share 50 ms. A wait that sees the size change takes what is left
// of them. One that sees no change gives up after them too, and then the file counts as kept: for a
// second, waits give up after 10 ms unless the size changes. So while another program keeps the
// file, at most one call a second waits longer than that. At a clock that stands still the second
// never ends, and the waits are brief until the file is had or changes. Not thread-safe.
class DayFileWaits {
 public:
  using Clock = std::chrono::steady_clock;
  // What one call waits in all, for however many opens of day files it makes.
  static constexpr std::chrono::microseconds kWhole = std::chrono::milliseconds(50);
  static constexpr std::chrono::microseconds kBrief = std::chrono::milliseconds(10);
  // How long after a whole wait that saw a keep the waits are brief.
  static constexpr std::chrono::microseconds kKeptFor = std::chrono::seconds(1);

  // A call of the appender begins. A `whole` one waits whole for a kept file too, as setting the
  // folder, destroy() and the exit do: the writer may write nothing more for a long time.
  void beginCall(bool whole = false);

  // For the next open of the file in this call.
  DayFile::Patience next(const std::string& path, Clock::time_point now);
  void waited(const std::string& path, const DayFile::Waited& waited, Clock::time_point now);

  // Whether the last wait gave up while the folder's writers were taking turns.
  bool crowded() const { return crowded_; }

 private:
  struct Keep {
    std::string path;
    Clock::time_point seen;        // when a whole wait last gave up on it
    std::optional<uint64_t> size;  // as the keep left it
  };

  const Keep* keepOf(const std::string& path) const;

  std::chrono::microseconds spent_{0};  // in this call
  bool whole_call_ = false;
  bool brief_ = false;  // the wait that `next` chose
  bool crowded_ = false;
  std::optional<Keep> keep_;  // until the file is had, or changes
};

}  // namespace vexa
