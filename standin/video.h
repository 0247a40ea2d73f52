#pragma once

#include <atomic>

#include "events.h"
#include "picture.h"

namespace standin {

// The thread on which pictures are made: the local preview, the guest's video and the camera test.
class Video {
 public:
  // Where one user's pictures go.
  struct Output {
    void set(uint32_t format, IVideoRenderCallback* callback) {
      pixelFormat = format;
      sink.set(callback);
    }

    std::atomic<uint32_t> pixelFormat = kI420;
    Sink<IVideoRenderCallback> sink;
  };

  void startLocalPreview();
  void stopLocalPreview() { timeline_.cancel("local"); }
  void startGuestView(int32_t streamType);
  void stopGuestView() { timeline_.cancel("guest"); }
  void startCameraTest(IVideoRenderCallback* callback);
  void stopCameraTest();

  Output local;
  Output guest;
  Sink<ILocalVideoProcessCallback> process;

 private:
  Output cameraTest_;
  Timeline timeline_;  // last, so that its thread ends first
};

// One screen and one window.
ScreenCaptureSourceList* newSourceList(Size thumbSize, Size iconSize);

}  // namespace standin
