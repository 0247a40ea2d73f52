// The render object's list of video-frame plugins, and the pass of a local frame through them.
#include <cstring>

#include "vexa_callback/video_render_callback.h"

namespace vexa {
namespace {

using morvun::SdkVideoFrame;

// A destination that states no length is taken to be large enough.
void passPixelsThrough(const SdkVideoFrame& source, const SdkVideoFrame& destination) {
  const bool fits = destination.length == 0 || destination.length >= source.length;
  if (source.data && destination.data && fits) {
    std::memmove(destination.data, source.data, source.length);  // the SDK may work in place
  }
}

// Field by field: the SDK's record may end with its last field, or use what is padding here.
void copyDescription(const SdkVideoFrame& source, SdkVideoFrame& destination) {
  destination.opaque0 = source.opaque0;
  destination.opaque4 = source.opaque4;
  destination.opaque8 = source.opaque8;
  destination.length = source.length;
  destination.width = source.width;
  destination.height = source.height;
  destination.timestamp = source.timestamp;
  destination.rotation = source.rotation;
}

}  // namespace

auto VideoRenderCallback::currentPlugins() -> std::shared_ptr<const Plugins> {
  const std::lock_guard lock(plugins_mutex);
  return plugins;
}

void VideoRenderCallback::replacePlugins(Plugins changed) {
  auto list = std::make_shared<const Plugins>(std::move(changed));
  const std::lock_guard lock(plugins_mutex);
  plugins.swap(list);  // the old list goes after the lock
}

void VideoRenderCallback::addVideoFramePlugin(const std::string& id,
                                              std::shared_ptr<VEXAPlugin> plugin) {
  Plugins changed = *currentPlugins();
  if (plugin) changed.emplace(id, std::move(plugin));
  replacePlugins(std::move(changed));
}

void VideoRenderCallback::removeVideoFramePlugin(const std::string& id) {
  Plugins changed = *currentPlugins();
  changed.erase(id);
  replacePlugins(std::move(changed));
}

int32_t VideoRenderCallback::processVideoFrame(SdkVideoFrame* source, SdkVideoFrame* destination) {
  if (!source || !destination) return 0;

  const std::shared_ptr<const Plugins> list = currentPlugins();
  bool ran = false;
  for (const auto& [id, plugin] : *list) {
    if (IVideoFramePlugin* processor = plugin->frameProcessor()) {
      ran = true;
      processor->processFrame(source, destination);
    }
  }
  if (!ran) passPixelsThrough(*source, *destination);
  copyDescription(*source, *destination);
  return 0;
}

void VideoFramePluginHandler::onPluginChanged(const std::string& id,
                                              std::shared_ptr<VEXAPlugin> plugin, bool added) {
  if (!render) return;
  if (added) {
    render->addVideoFramePlugin(id, std::move(plugin));
  } else {
    render->removeVideoFramePlugin(id);
  }
}

}  // namespace vexa
