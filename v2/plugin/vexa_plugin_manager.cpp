#include "plugin/vexa_plugin_manager.h"

#include <utility>

#include "base/log_line.h"

namespace vexa {
namespace {

constexpr SourceFile kUnit(R"(..\v2\plugin\vexa_plugin_manager)");

}  // namespace

// The plugins go first, while the listener can still hear their last events.
PluginManager::~PluginManager() {
  const std::lock_guard lock(plugins_mutex_);
  plugins_.clear();
}

bool PluginManager::registerPlugin(const std::string& id, const std::string& path,
                                   PluginType type) {
  const auto plugin = std::make_shared<VEXAPlugin>(id, path, this);
  const bool taken = findPlugin(id) != nullptr;
  if (taken) plugin->reportLibraryFailure(platform::alreadyExistsError());
  if (taken || !plugin->Init()) {
    LOG_ERROR << "!pluginPtr->Init()";
    return false;
  }

  std::unique_lock lock(plugins_mutex_);
  Entry& entry = plugins_[id] = {plugin, nullptr};
  lock.unlock();
  entry.told = notifyPluginHandler(id, type, plugin, true);
  return true;
}

void PluginManager::unregisterPlugin(const std::string& id) {
  std::unique_lock lock(plugins_mutex_);
  const auto node = plugins_.extract(id);
  lock.unlock();
  if (node.empty()) return;

  const auto& [plugin, told] = node.mapped();
  plugin->withdraw();
  // Whoever heard of the plugin must hear that it has gone, even if the plugin names another type
  // than it was registered with, or that handler has been removed since.
  const auto toldNow = notifyPluginHandler(id, plugin->type(), plugin, false);
  if (told && told != toldNow) told->onPluginChanged(id, plugin, false);
}

std::shared_ptr<VEXAPlugin> PluginManager::findPlugin(const std::string& id) {
  const std::lock_guard lock(plugins_mutex_);
  const auto entry = plugins_.find(id);
  return entry == plugins_.end() ? nullptr : entry->second.plugin;
}

std::vector<std::string> PluginManager::listPluginIds() {
  const std::lock_guard lock(plugins_mutex_);
  std::vector<std::string> ids;
  ids.reserve(plugins_.size());
  for (const auto& [id, entry] : plugins_) ids.push_back(id);
  return ids;
}

void PluginManager::setPluginHandler(PluginType type, std::shared_ptr<IPluginTypeHandler> handler) {
  const std::lock_guard lock(handlers_mutex_);
  handlers_.emplace(type, std::move(handler));
}

void PluginManager::removePluginHandler(PluginType type) {
  const std::lock_guard lock(handlers_mutex_);
  handlers_.erase(type);
}

void PluginManager::setEventListener(std::shared_ptr<IPluginEventListener> listener) {
  const std::lock_guard lock(listener_mutex_);
  listener_ = std::move(listener);
}

void PluginManager::onPluginEvent(const char* pluginId, int32_t code, const char* message) {
  const std::lock_guard lock(listener_mutex_);
  if (listener_) listener_->onPluginEvent(pluginId, code, message);
}

std::shared_ptr<IPluginTypeHandler> PluginManager::notifyPluginHandler(
    const std::string& id, PluginType type, std::shared_ptr<VEXAPlugin> plugin, bool added) {
  std::unique_lock lock(handlers_mutex_);
  const auto entry = handlers_.find(type);
  auto handler = entry == handlers_.end() ? nullptr : entry->second;
  lock.unlock();
  if (handler) handler->onPluginChanged(id, std::move(plugin), added);
  return handler;
}

}  // namespace vexa
