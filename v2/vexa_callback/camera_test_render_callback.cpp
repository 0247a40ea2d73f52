#include "vexa_callback/camera_test_render_callback.h"

#include <utility>

#include "vexa_callback/unit.h"

namespace vexa {

void CameraTestRenderCallback::setJsCallback(napi_env env, napi_callback_info info) {
  registerFirstArgument(env, info, callback_,
                        {"camera test callback", "callJsVideo", "callback_", "args", "args[0]"});
}

void CameraTestRenderCallback::setJsRenderBuffer(FrameBuffer buffer) {
  const char* change = buffer.memory.hasBytes() ? "update" : "delete";
  if (!std::exchange(everRegistered_, true)) change = "set";
  frame_cache_->setBuffer(std::move(buffer));
  LOG_INFO << change << " JS render buffer for camera test";
}

void CameraTestRenderCallback::onRenderVideoFrame(const char* /*userId*/, int32_t streamType,
                                                  const morvun::SdkVideoFrame* frame) {
  if (frame_cache_->take(*frame)) {
    warnFailedPost(callback_.post(frame_cache_->newRef()), "callback_", "frame_cache_.get()");
  } else {
    LOG_WARN << "JS buffer is null for camera test,  stream type: " << streamType;
  }
}

}  // namespace vexa
