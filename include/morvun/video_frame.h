// One picture, as the SDK shows it to the frame sinks and to plugins.
#pragma once

#include "abi.h"

namespace morvun {

struct SdkVideoFrame {
  uint32_t opaque0 = 0;  // the meaning of the three leading values is the SDK's
  uint32_t opaque4 = 0;
  uint64_t opaque8 = 0;
  uint8_t* data = nullptr;
  uint32_t length = 0;  // bytes at `data`
  uint32_t width = 0;
  uint32_t height = 0;
  int64_t timestamp = 0;
  int32_t rotation = 0;
};
MORVUN_PIN_SIZE(SdkVideoFrame, 56);
MORVUN_PIN(SdkVideoFrame, opaque0, 0);
MORVUN_PIN(SdkVideoFrame, opaque4, 4);
MORVUN_PIN(SdkVideoFrame, opaque8, 8);
MORVUN_PIN(SdkVideoFrame, data, 16);
MORVUN_PIN(SdkVideoFrame, length, 24);
MORVUN_PIN(SdkVideoFrame, width, 28);
MORVUN_PIN(SdkVideoFrame, height, 32);
MORVUN_PIN(SdkVideoFrame, timestamp, 40);
MORVUN_PIN(SdkVideoFrame, rotation, 48);

}  // namespace morvun
