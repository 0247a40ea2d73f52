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
// it is. All the waits of one call share its time: 50 ms, or about a second for a save. A wait that
// sees the size change takes what is left of it, and so do the call's waits after it. One that sees
// no change gives up after what is left of 50 ms, and then the file counts as kept: for a second,
// the waits of lines give up after 10 ms unless the size changes. So while another program keeps
// the file, at most one line a second waits longer than that. At a clock that stands still the
// second never ends, and the waits are brief until the file is had or changes.
//
// A wait that can't wait, since the call has no time left for it, says nothing of the file: it
// changes neither the keep nor the crowd, but that having the file ends a keep. Not thread-safe.
class DayFileWaits {
 public:
  using Clock = std::chrono::steady_clock;
  // What a call waits in all, for however many opens of day files it makes.
  static constexpr std::chrono::microseconds kWhole = std::chrono::milliseconds(50);
  static constexpr std::chrono::microseconds kBrief = std::chrono::milliseconds(10);
  // What a save waits in all while the folder's writers take turns, as when many renderers quit
  // at once: nothing comes after it.
  static constexpr std::chrono::microseconds kSaveBehindWriters = std::chrono::seconds(1);
  // How long after a whole wait that saw a keep the waits are brief.
  static constexpr std::chrono::microseconds kKeptFor = std::chrono::seconds(1);

  enum class Call {
    kLine,    // a full block: a page's thread waits
    kFolder,  // setting the folder, which waits whole for a kept file too
    kSave,    // destroy(), the end of an environment, the exit: as kFolder, and long behind writers
  };
  void beginCall(Call call);

  // For the next open of the file in this call.
  DayFile::Patience next(const std::string& path, Clock::time_point now);
  void waited(const std::string& path, const DayFile::Waited& waited, Clock::time_point now);

  // Whether the last wait that could tell gave up while the folder's writers were taking turns.
  bool crowded() const { return crowded_; }

 private:
  struct Keep {
    std::string path;
    Clock::time_point seen;        // when a whole wait last gave up on it
    std::optional<uint64_t> size;  // as the keep left it
  };

  const Keep* keepOf(const std::string& path) const;

  // Of this call.
  Call call_ = Call::kLine;
  std::chrono::microseconds spent_{0};
  bool saw_writers_ = false;  // a wait saw the size change
  // Of the wait that `next` chose.
  bool brief_ = false;
  bool blind_ = false;  // it can't wait

  bool crowded_ = false;
  std::optional<Keep> keep_;  // until the file is had, or changes
};

}  // namespace vexa
