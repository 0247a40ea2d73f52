#pragma once

#include <morvun/callbacks.h>
#include <node_api.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "plugin/vexa_plugin_manager.h"
#include "vexa_callback/render_frame.h"

namespace vexa {

// Copies each rendered frame into the JavaScript buffer of its user and stream type, and tells that
// user's function; and passes each local frame through the plugins. The empty user id is the local
// user's. Neither path allocates.
//
// The SDK's threads call the two overrides; a JavaScript thread calls the rest. No two of the three
// mutexes are ever held together.
class VideoRenderCallback final : public morvun::IVideoRenderCallback,
                                  public morvun::ILocalVideoProcessCallback {
 public:
  // A buffer without bytes clears the registration.
  void setJsRenderBuffer(FrameBuffer buffer, const std::string& userId, int32_t streamType);

  // The function is the first argument of the call.
  void addLocalVideoRenderCallback(napi_env env, napi_callback_info info);
  void addRemoteVideoRenderCallback(napi_env env, const std::string& userId, napi_value function,
                                    napi_value name);
  void removeVideoRenderCallback(const std::string& userId);

  // An id that is in the list keeps the plugin that it has.
  void addVideoFramePlugin(const std::string& id, std::shared_ptr<VEXAPlugin> plugin);
  void removeVideoFramePlugin(const std::string& id);

  void onRenderVideoFrame(const char* userId, int32_t streamType,
                          const morvun::SdkVideoFrame* frame) override;
  int32_t processVideoFrame(morvun::SdkVideoFrame* source,
                            morvun::SdkVideoFrame* destination) override;

 private:
  // The user id points into the key's own record, so a look-up needs no string.
  using RenderBufferKey = std::pair<std::string_view, int32_t>;
  using Plugins = std::map<std::string, std::shared_ptr<VEXAPlugin>>;

  VideoFunction& functionOf(const std::string& userId);
  RenderFrame* findRecord(RenderBufferKey key);
  std::shared_ptr<const Plugins> currentPlugins();
  void replacePlugins(Plugins changed);

  std::mutex callbacks_mutex;  // also held during a post, so that the entry stays
  std::map<std::string, VideoFunction, std::less<>> callbacks;

  std::mutex buffers_mutex;  // guards the map alone; its entries are never removed
  std::map<RenderBufferKey, RenderFrame::Ref> render_buffers;

  // The list is replaced, never changed: a frame pass keeps the one that it began with, and with it
  // the plugins' libraries.
  std::mutex plugins_mutex;
  std::shared_ptr<const Plugins> plugins = std::make_shared<Plugins>();
};

// The plugin manager's handler for video-frame plugins: keeps the render object's list.
struct VideoFramePluginHandler final : IPluginTypeHandler {
  void onPluginChanged(const std::string& id, std::shared_ptr<VEXAPlugin> plugin,
                       bool added) override;

  VideoRenderCallback* render = nullptr;  // not owned
};

}  // namespace vexa
