#include "base/day_file_waits.h"

#include <algorithm>

namespace vexa {

void DayFileWaits::beginCall(bool whole) {
  spent_ = std::chrono::microseconds(0);
  whole_call_ = whole;
}

DayFile::Patience DayFileWaits::next(const std::string& path, Clock::time_point now) {
  const Keep* keep = keepOf(path);
  brief_ = keep && !whole_call_ && now - keep->seen < kKeptFor;
  const auto left = [&](std::chrono::microseconds patience) {
    return std::max(patience - spent_, std::chrono::microseconds(0));
  };
  return {left(brief_ ? kBrief : kWhole), left(kWhole), keep ? keep->size : std::nullopt};
}

void DayFileWaits::waited(const std::string& path, const DayFile::Waited& waited,
                          Clock::time_point now) {
  spent_ += waited.time;
  crowded_ = waited.opened == DayFile::Opened::kCrowded;
  switch (waited.opened) {
    case DayFile::Opened::kYes:
    case DayFile::Opened::kCrowded:
      keep_.reset();
      break;
    case DayFile::Opened::kKept:
      // A brief wait doesn't make the keep last longer.
      if (!brief_) keep_ = Keep{path, now, waited.size};
      break;
    case DayFile::Opened::kFailed:
      break;
  }
}

const DayFileWaits::Keep* DayFileWaits::keepOf(const std::string& path) const {
  return keep_ && keep_->path == path ? &*keep_ : nullptr;
}

}  // namespace vexa
