// How this folder reports. Only its own sources include this.
#pragma once

#include "base/log_line.h"

namespace vexa {

constexpr SourceFile kUnit(R"(..\v2\vexa)");

}  // namespace vexa
