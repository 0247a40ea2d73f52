#include "base/time_of_day.h"

#include <chrono>

namespace vexa {

int getTimeOfDay(TimeOfDay* time, platform::TimeZone* zone) {
  if (time) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t microseconds = std::chrono::floor<std::chrono::microseconds>(now).count();
    const int64_t seconds = microseconds / 1'000'000;
    time->seconds = seconds >= 0 && seconds <= INT32_MAX ? static_cast<int32_t>(seconds) : 0;
    time->microseconds = static_cast<int32_t>(microseconds % 1'000'000);
  }
  if (zone) *zone = platform::timeZone();
  return 0;
}

}  // namespace vexa
