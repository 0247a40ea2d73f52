#pragma once

#include <morvun/video_frame.h>
#include <node_api.h>

#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "base/ref_counted.h"
#include "js/held_buffer.h"
#include "js/thread_safe_function.h"

namespace vexa {

// A JavaScript buffer, and the size of the frames that it is meant for.
struct FrameBuffer {
  js::HeldBuffer memory;
  int32_t width = 0;
  int32_t height = 0;
};

// Where the frames of one user and stream type go. It is made once, and posted for every frame;
// each post holds a reference. Thread-safe.
class RenderFrame : public RefCounted<RenderFrame> {
 public:
  // What JavaScript hears of the latest frame.
  struct Report {
    int32_t width = 0;
    int32_t height = 0;
    int64_t timestamp = 0;  // this and the rotation are those of the last frame that was copied
    int32_t rotation = 0;
    int32_t copied = 0;
  };

  RenderFrame(std::string user, int32_t type) : userId(std::move(user)), streamType(type) {}

  // Once this has returned, the earlier buffer gets no more bytes.
  void setBuffer(FrameBuffer buffer);

  // Copies the frame into the buffer if it fits, and reports it either way. False without a buffer.
  bool take(const morvun::SdkVideoFrame& frame);

  // Nothing without a buffer, or if the frame went into one that has been replaced since.
  std::optional<Report> report() const;

  const std::string userId;
  const int32_t streamType;

 private:
  bool isSameVideoSize(const morvun::SdkVideoFrame& frame) const;
  void copyVideoFrame(const morvun::SdkVideoFrame& frame, uint8_t* destination);

  // Guards the members below, and is held during a copy. Each record has its own, so that no user's
  // frames wait for another's.
  mutable std::mutex mutex_;
  FrameBuffer buffer_;
  bool bufferIsNew_ = false;  // no frame has come since it was set
  Report report_;
};

// Calls the function with (userId, streamType, width, height, timestamp, rotation, copied).
void callJsVideo(napi_env env, napi_value js_cb, RenderFrame& record);

using VideoFunction = js::ThreadSafeFunction<RenderFrame, callJsVideo, RenderFrame::Unref>;

}  // namespace vexa
