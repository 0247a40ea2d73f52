// The render object's way to JavaScript. Its plugin pass is in plugin_pass.cpp.
#include "vexa_callback/video_render_callback.h"

#include "vexa_callback/unit.h"

namespace vexa {

// The pointer stays good after the lock is gone, because records are never taken out of the map.
// Null means that the pair was never registered.
RenderFrame* VideoRenderCallback::findRecord(RenderBufferKey key) {
  const std::lock_guard lock(buffers_mutex);
  const auto entry = render_buffers.find(key);
  return entry == render_buffers.end() ? nullptr : entry->second.get();
}

void VideoRenderCallback::setJsRenderBuffer(FrameBuffer buffer, const std::string& userId,
                                            int32_t streamType) {
  const char* change = buffer.memory.hasBytes() ? "update JS render buffer, userId: "
                                                : "delete JS render buffer, userId: ";
  if (RenderFrame* record = findRecord({userId, streamType})) {
    record->setBuffer(std::move(buffer));
  } else {
    change = "add JS render buffer, userId:";
    RenderFrame::Ref added = RenderFrame::create(userId, streamType);
    // The buffer goes in before the record enters the map, so an SDK thread can't find the record
    // without it.
    added->setBuffer(std::move(buffer));
    // The key must view the record's own id, not the argument, whose text may be gone after this
    // call.
    const RenderBufferKey key(added->userId, streamType);
    const std::lock_guard lock(buffers_mutex);
    render_buffers.emplace(key, std::move(added));
  }
  LOG_INFO << change << userId << " streamType:" << streamType;
}

VideoFunction& VideoRenderCallback::functionOf(const std::string& userId) {
  const std::lock_guard lock(callbacks_mutex);
  // Makes an empty entry for a new id. The reference outlives the lock because a std::map doesn't
  // move its entries when others come or go.
  return callbacks[userId];
}

void VideoRenderCallback::addLocalVideoRenderCallback(napi_env env, napi_callback_info info) {
  registerFirstArgument(
      env, info, functionOf(""),
      {"local video callback", "callJsVideo", R"(callbacks[""])", "args", "args[0]"});
}

void VideoRenderCallback::addRemoteVideoRenderCallback(napi_env env, const std::string& userId,
                                                       napi_value function, napi_value name) {
  if (!functionOf(userId).set(env, function, name)) {
    warnFailed("napi_create_threadsafe_function",
               {"env, args[1], NULL, args[0], 0, 1, NULL, NULL, NULL, callJsVideo, "
                "&callbacks[std::string(buf)]"});
  }
}

void VideoRenderCallback::removeVideoRenderCallback(const std::string& userId) {
  const std::lock_guard lock(callbacks_mutex);
  // Waits for a post in progress, which holds the same mutex. The user's records stay, so later
  // frames are still copied but not posted.
  callbacks.erase(userId);
}

// Buffers go by id and stream type, functions by id alone: frames for ("u", 0) and ("u", 1) fill
// two records, yet both are posted to the one function of "u".
void VideoRenderCallback::onRenderVideoFrame(const char* userId, int32_t streamType,
                                             const morvun::SdkVideoFrame* frame) {
  RenderFrame* record = findRecord({userId, streamType});
  if (!record) {
    LOG_WARN << "not find JS buffer with user id :" << userId << " stream type: " << streamType;
    return;
  }
  if (!record->take(*frame)) {
    LOG_WARN << "JS buffer is null with user id :" << userId << " stream type: " << streamType;
    return;
  }

  // A frame that didn't fit is posted too: that is how JavaScript learns the size it needs.
  const std::lock_guard lock(callbacks_mutex);
  if (const auto entry = callbacks.find(record->userId); entry != callbacks.end()) {
    warnFailedPost(entry->second.post(record->newRef()), "cb", "render_frame.get()");
  }
}

}  // namespace vexa
