#pragma once

#include <cstdint>

namespace vexa {

// Hears what plugins, and the loading of plugins, report. Called on the reporting thread; the texts
// are borrowed, and `message` may be null. A std::shared_ptr made from the concrete type owns it.
class IPluginEventListener {
 public:
  virtual void onPluginEvent(const char* pluginId, int32_t code, const char* message) = 0;

 protected:
  ~IPluginEventListener() = default;
};

}  // namespace vexa
