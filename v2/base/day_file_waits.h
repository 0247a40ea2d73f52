#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "base/day_file.h"

namespace vexa {

// How long one writer waits for a day file that another appender has locked, from what its earlier
// waits found. The times are given, so that the rule holds at any clock.
//
// The folder's other writers take the lock in turns, a few milliseconds each, and change the file's
// size while they hold it. So a wait goes on while the size changes, for as long as the call may
// wait in all. Only a wait that sees the file as it was when it was last found kept, such as by a
// backup, gives up sooner: after a whole wait once a second, after a brief one in between. Not
// thread-safe.
class DayFileWaits {
 public:
  using Clock = std::chrono::steady_clock;
  // What one call waits in all, for however many opens of day files it makes.
  static constexpr std::chrono::microseconds kWhole = std::chrono::milliseconds(50);
  static constexpr std::chrono::microseconds kBrief = std::chrono::milliseconds(10);
  // How long after a whole wait that saw a keep the waits are brief.
  static constexpr std::chrono::microseconds kKeptFor = std::chrono::seconds(1);

  // A call of the appender begins. A `whole` one waits whole for a kept file, as a call that saves
  // the text of a writer that is about to go quiet should.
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
