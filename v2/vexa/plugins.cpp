// Loading and driving plugins. Results reach JavaScript only as plugin events.
#include <memory>
#include <utility>

#include "vexa/instance.h"
#include "vexa/methods.h"

namespace vexa::methods {

napi_value initializePluginManager(Call& /*call*/, PluginManager& manager) {
  auto handler = std::make_shared<VideoFramePluginHandler>();
  handler->render = g_videoRender.get();
  manager.setPluginHandler(kVideoFramePlugin, std::move(handler));

  auto forwarder = std::make_shared<PluginEventForwarder>();
  forwarder->target = g_pluginCallback.get();
  manager.setEventListener(std::move(forwarder));

  g_vexaCloud->setLocalVideoProcessCallback(1, 1, g_videoRender.get());
  return nullptr;
}

napi_value releasePluginManager(Call& /*call*/, PluginManager& manager) {
  manager.removePluginHandler(kVideoFramePlugin);
  g_vexaCloud->setLocalVideoProcessCallback(1, 1, nullptr);
  return nullptr;
}

napi_value registerPlugin(Call& call, PluginManager& manager) {
  std::string id, path;
  int32_t type = 0;
  if (call.read({{"id", id}, {"path", path}, {"type", type}}))
    manager.registerPlugin(id, path, type);
  return nullptr;
}

napi_value unregisterPlugin(Call& call, PluginManager& manager) {
  std::string id;
  if (call.read({{"id", id}})) manager.unregisterPlugin(id);
  return nullptr;
}

napi_value enablePlugin(Call& call, PluginManager& manager) {
  std::string id;
  bool enable = false;
  if (!call.read({{"id", id}, {"enable", enable}})) return nullptr;
  if (const auto plugin = manager.findPlugin(id)) plugin->Enable(enable);
  return nullptr;
}

napi_value getPlugins(Call& call, PluginManager& manager) {
  const std::vector<std::string> ids = manager.listPluginIds();
  napi_value list = call.check(js::makeArray(call.env(), ids.size()), "js_plugin_list");
  for (uint32_t i = 0; list && i < ids.size(); ++i) {
    napi_value plugin = call.check(js::makeObject(call.env()), "plugin");
    if (!plugin || !call.set(plugin, "id", js::make(call.env(), ids[i]), "plugin_id") ||
        !call.setElement(list, i, plugin, "js_plugin_list")) {
      return nullptr;
    }
  }
  return list;
}

napi_value setPluginParameter(Call& call, PluginManager& manager) {
  std::string id, param;
  if (!call.read({{"id", id}, {"param", param}})) return nullptr;
  if (const auto plugin = manager.findPlugin(id)) plugin->setParameter(param);
  return nullptr;
}

napi_value setPluginCallback(Call& call, PluginEventCallback& events) {
  if (call.expect(1)) events.setJsCallback(call.env(), call.info());
  return nullptr;
}

}  // namespace vexa::methods
