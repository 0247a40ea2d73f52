#pragma once

#include <vexa/plugin.h>

#include <atomic>
#include <string>

#include "platform/platform.h"
#include "plugin/plugin_event_listener.h"

namespace vexa {

// The results of loading a plugin, as its listener hears them.
enum PluginEventCode : int32_t {
  kPluginLoaded = 0,
  kPluginLibraryFailed = -1,
  kPluginEntryMissing = -2,
  kPluginCreateFailed = -3,
  kPluginInitFailed = -4,
  kPluginLoadFailed = -5,
};

// One plugin and its library. Whichever thread destroys it unloads them. Apart from
// frameProcessor(), everything else is for the JavaScript thread.
class VEXAPlugin {
 public:
  // `listener` hears all of the plugin's events, and must outlive it.
  VEXAPlugin(std::string id, const std::string& path, IPluginEventListener* listener);
  ~VEXAPlugin();

  // Loads and starts the plugin, and reports the result. After a failure nothing is left loaded.
  bool Init();

  // Reports that the library was not loaded, with the system's number for the reason.
  void reportLibraryFailure(uint32_t error);

  // The plugin's answer; false if there is no plugin.
  bool Enable(bool enable);
  void setParameter(const std::string& text);
  PluginType type() const { return type_; }

  // Keeps frames from the plugin from now on, also in a pass that has already begun.
  void withdraw() { enabled_ = false; }

  // Null unless the plugin is enabled and processes frames. For any thread.
  IVideoFramePlugin* frameProcessor() const {
    return enabled_ ? dynamic_cast<IVideoFramePlugin*>(plugin_) : nullptr;
  }

 private:
  static void forwardPluginEvent(int32_t code, const char* message, void* context);

  bool Load();
  void FreeModule() { module_.close(); }
  bool fail(PluginEventCode code, const std::string& message, int line = __builtin_LINE());

  const std::string id_;
  const std::string path_;  // in the ANSI code page
  platform::Library module_;
  IVEXAPlugin* plugin_ = nullptr;  // owned, by way of destroy_
  std::atomic<bool> enabled_ = false;
  PluginType type_ = 0;
  decltype(&destoryVEXAPlugin) destroy_ = nullptr;
  IPluginEventListener* const listener_;
};

}  // namespace vexa
