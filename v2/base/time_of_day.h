#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace vexa {

struct TimeOfDay {
  int32_t seconds;  // since 1970; 0 for a time that 32 bits can't hold
  int32_t microseconds;
};

// Fills whichever of the two is not null, and returns 0.
int getTimeOfDay(TimeOfDay* time, platform::TimeZone* zone);

}  // namespace vexa
