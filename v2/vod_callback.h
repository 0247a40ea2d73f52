// The two objects through which a player's threads reach JavaScript. A JavaScript thread sets and
// releases their functions; without one, events and frames are dropped.
#pragma once

#include <morvun/player.h>
#include <node_api.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

#include "base/ref_counted.h"
#include "js/thread_safe_function.h"

namespace vexa {

struct VodEventRecord {
  enum Type : int32_t { kStarted, kProgress, kPaused, kResumed, kStoped, kError };

  Type type = kStarted;
  int32_t param_32 = 0;  // the reason of a stop, or the code of an error
  int64_t param_64 = 0;  // the length or the position, in milliseconds
};

// Calls the function with the event's name and, if it has one, its number.
void callJsVodEvent(napi_env env, napi_value jsFunction, VodEventRecord& record);

class VodEventCallback final : public morvun::IVodPlayerEventCallback {
 public:
  void setEventCallback(napi_env env, napi_value function);
  void release();

  void onVodPlayerStarted(int64_t msLength) override {
    post({VodEventRecord::kStarted, 0, msLength});
  }
  // Passes on at most one report in 100 milliseconds.
  void onVodPlayerProgress(int64_t msPos) override;
  void onVodPlayerPaused() override { post({VodEventRecord::kPaused}); }
  void onVodPlayerResumed() override { post({VodEventRecord::kResumed}); }
  void onVodPlayerStoped(int32_t reason) override { post({VodEventRecord::kStoped, reason}); }
  void onVodPlayerError(int32_t error) override { post({VodEventRecord::kError, error}); }

 private:
  using Clock = std::chrono::steady_clock;  // 64 bits, so it never wraps

  void post(const VodEventRecord& event);

  js::ThreadSafeFunction<VodEventRecord, callJsVodEvent> event_callback_;
  std::mutex event_mutex_;  // guards the member below
  std::optional<Clock::time_point> last_progress_tick_;
};

// A player's latest frame. Every post refers to this one record, so a JavaScript thread that falls
// behind piles up no pixels: each of its calls gets whatever frame is the latest by then.
struct VodFrameRecord : RefCounted<VodFrameRecord> {
  std::mutex mutex;  // guards the rest, and is held while a frame is copied in or out
  std::vector<uint8_t> bytes;
  uint32_t width = 0;
  uint32_t height = 0;
  int64_t timestamp = 0;
  int32_t rotation = 0;
};

// Calls the function with (width, height, timestamp, rotation, an ArrayBuffer of its own).
void callJsVodVideoFrame(napi_env env, napi_value jsFunction, VodFrameRecord& record);

class VodRenderCallback final : public morvun::IVodPlayerRenderCallback {
 public:
  // Takes the object's "onVodVideoFrame". That may be a getter, so any JavaScript may run.
  void setVodPlayerRenderCallback(napi_env env, napi_value object);
  void release();

  int32_t onVodVideoFrame(const morvun::SdkVideoFrame* frame) override;
  int32_t reserved2() override { return 0; }

 private:
  static void copyFrame(VodFrameRecord& record, const morvun::SdkVideoFrame& frame);

  js::ThreadSafeFunction<VodFrameRecord, callJsVodVideoFrame, VodFrameRecord::Unref>
      frame_callback_;
  const VodFrameRecord::Ref frame_record_ = VodFrameRecord::create();
};

}  // namespace vexa
