#include "base/day_file_waits.h"

#include <algorithm>

namespace vexa {

void DayFileWaits::beginCall(Call call) {
  call_ = call;
  spent_ = std::chrono::microseconds(0);
  saw_writers_ = false;
}

DayFile::Patience DayFileWaits::next(const std::string& path, Clock::time_point now) {
  const Keep* keep = keepOf(path);
  brief_ = keep && call_ == Call::kLine && now - keep->seen < kKeptFor;
  const auto left = [&](std::chrono::microseconds patience) {
    return std::max(patience - spent_, std::chrono::microseconds(0));
  };
  const auto changing = left(call_ == Call::kSave ? kSaveBehindWriters : kWhole);
  const auto unchanged = saw_writers_ ? changing : left(brief_ ? kBrief : kWhole);
  const auto size = keep ? keep->size : std::nullopt;
  // Without a size to compare with, a wait that may not wait while the size stays can't see it
  // change either.
  blind_ = unchanged.count() == 0 && (changing.count() == 0 || !size);
  return {unchanged, changing, size};
}

void DayFileWaits::waited(const std::string& path, const DayFile::Waited& waited,
                          Clock::time_point now) {
  spent_ += waited.time;
  saw_writers_ = saw_writers_ || waited.changed || waited.opened == DayFile::Opened::kCrowded;
  if (blind_) {
    if (waited.opened == DayFile::Opened::kYes) keep_.reset();
    return;
  }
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
