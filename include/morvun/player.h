#pragma once

#include "video_frame.h"

namespace morvun {

class VexaCloud;

class IVodPlayerEventCallback {
 public:
  virtual ~IVodPlayerEventCallback() = default;
  virtual void onVodPlayerStarted(int64_t /*msLength*/) {}
  virtual void onVodPlayerProgress(int64_t /*msPos*/) {}
  virtual void onVodPlayerPaused() {}
  virtual void onVodPlayerResumed() {}
  virtual void onVodPlayerStoped(int32_t /*reason*/) {}
  virtual void onVodPlayerError(int32_t error) = 0;
};

class IVodPlayerRenderCallback {
 public:
  virtual ~IVodPlayerRenderCallback() = default;
  virtual int32_t onVodVideoFrame(const SdkVideoFrame* frame) = 0;
  // Its arguments and meaning are the SDK's; the answer is zero.
  virtual int32_t reserved2() = 0;
};

// Plays one media file, and calls back on threads of its own. Once it has been given null for a
// callback, it no longer calls the object that it held before.
class IKRVodPlayer {
 public:
  // clang-format off
  MORVUN_RESERVED(0)
  virtual void setVodEventCallback(IVodPlayerEventCallback* callback) = 0;
  virtual void setVodPlayerRenderCallback(IVodPlayerRenderCallback* callback) = 0;
  MORVUN_RESERVED(3)
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void seek(int64_t msPos) = 0;
  virtual int32_t getDuration() = 0;
  virtual int32_t getWidth() = 0;
  virtual int32_t getHeight() = 0;
  MORVUN_RESERVED(12) MORVUN_RESERVED(13)
  virtual void mute(bool mute) = 0;
  virtual void setVolume(int32_t volume) = 0;
  virtual void setRate(float rate) = 0;
  MORVUN_RESERVED(17)
  virtual void attachVEXA(VexaCloud* cloud) = 0;
  virtual void detachVEXA() = 0;
  virtual void publishVideo() = 0;
  virtual void publishAudio() = 0;
  virtual void unpublishVideo() = 0;
  virtual void unpublishAudio() = 0;
  // clang-format on

 protected:
  ~IKRVodPlayer() = default;
};

}  // namespace morvun
