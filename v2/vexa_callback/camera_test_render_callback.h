#pragma once

#include <morvun/callbacks.h>
#include <node_api.h>

#include "vexa_callback/render_frame.h"

namespace vexa {

// Does for the camera test what the render object does for a user: one buffer and one function. The
// SDK's threads call the override; a JavaScript thread calls the rest.
class CameraTestRenderCallback final : public morvun::IVideoRenderCallback {
 public:
  // The function is the first argument of the call.
  void setJsCallback(napi_env env, napi_callback_info info);
  void releaseJsCallback() { callback_.release(); }

  // A buffer without bytes clears the registration.
  void setJsRenderBuffer(FrameBuffer buffer);

  void onRenderVideoFrame(const char* userId, int32_t streamType,
                          const morvun::SdkVideoFrame* frame) override;

 private:
  VideoFunction callback_;
  const RenderFrame::Ref frame_cache_ = RenderFrame::create("camera_device_test", 0);
  bool everRegistered_ = false;  // only decides a line's wording
};

}  // namespace vexa
