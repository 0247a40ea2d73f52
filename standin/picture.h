#pragma once

#include <morvun/video_frame.h>

#include <chrono>
#include <vector>

namespace standin {

inline constexpr uint32_t kI420 = 1;
inline constexpr uint32_t kBGRA = 3;
inline constexpr uint32_t kRGBA = 5;

// A frame that owns its pixels.
class Picture {
 public:
  static constexpr uint32_t kWidth = 320;
  static constexpr uint32_t kHeight = 180;
  static constexpr std::chrono::milliseconds kInterval{33};

  // Coloured stripes that move with the clock, in I420.
  static Picture now();

  // This I420 picture in that format. Any format but BGRA and RGBA counts as I420.
  Picture in(uint32_t pixelFormat) const;

  // Valid while the picture lives.
  morvun::SdkVideoFrame frame();

 private:
  std::vector<uint8_t> pixels_;
  int64_t timestamp_ = 0;
};

}  // namespace standin
