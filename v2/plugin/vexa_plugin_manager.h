#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "plugin/plugin_event_listener.h"
#include "plugin/vexa_plugin.h"

namespace vexa {

// Hears of the plugins of one type as they come and go, with none of the manager's mutexes held. A
// std::shared_ptr made from the concrete type owns it.
class IPluginTypeHandler {
 public:
  virtual void onPluginChanged(const std::string& pluginId, std::shared_ptr<VEXAPlugin> plugin,
                               bool added) = 0;

 protected:
  ~IPluginTypeHandler() = default;
};

// The registry of plugins. onPluginEvent is for any thread, the rest for the JavaScript thread.
// Whoever else holds a plugin must let go of it before the manager is destroyed.
class PluginManager final : public IPluginEventListener {
 public:
  ~PluginManager();

  // Loads the plugin, and tells the handler of `type`. The listener hears the result. An id that is
  // taken is refused before anything is loaded.
  bool registerPlugin(const std::string& id, const std::string& path, PluginType type);
  // The plugin is unloaded as soon as nobody else holds it.
  void unregisterPlugin(const std::string& id);

  // Null if the id is not registered.
  std::shared_ptr<VEXAPlugin> findPlugin(const std::string& id);
  // In byte order.
  std::vector<std::string> listPluginIds();

  // A type that has a handler keeps it.
  void setPluginHandler(PluginType type, std::shared_ptr<IPluginTypeHandler> handler);
  void removePluginHandler(PluginType type);
  void setEventListener(std::shared_ptr<IPluginEventListener> listener);

  void onPluginEvent(const char* pluginId, int32_t code, const char* message) override;

 private:
  struct Entry {
    std::shared_ptr<VEXAPlugin> plugin;
    std::shared_ptr<IPluginTypeHandler> told;  // of its registration; may be null
  };

  // Returns the handler that it told, if the type has one.
  std::shared_ptr<IPluginTypeHandler> notifyPluginHandler(const std::string& id, PluginType type,
                                                          std::shared_ptr<VEXAPlugin> plugin,
                                                          bool added);

  // Each mutex guards the member above it. Only the destructor holds two: a plugin may report, and
  // so take listener_mutex_, while it is unloaded under plugins_mutex_.
  std::map<std::string, Entry> plugins_;
  std::mutex plugins_mutex_;
  std::map<PluginType, std::shared_ptr<IPluginTypeHandler>> handlers_;
  std::mutex handlers_mutex_;
  std::shared_ptr<IPluginEventListener> listener_;
  std::mutex listener_mutex_;
};

}  // namespace vexa
