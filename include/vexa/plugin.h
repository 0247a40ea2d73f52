// What a plugin library is built against. See examples/grey_plugin.cpp.
//
// Build the plugin with run-time type information, and with the module's family of compilers: a
// virtual destructor takes one slot under MSVC and two under GCC. No exception may leave a plugin.
#pragma once

#include "../morvun/video_frame.h"

#ifdef _WIN32
#define VEXA_PLUGIN_EXPORT __declspec(dllexport)
#define VEXA_PLUGIN_INTERFACE
#else
#define VEXA_PLUGIN_EXPORT __attribute__((visibility("default")))
#define VEXA_PLUGIN_INTERFACE VEXA_PLUGIN_EXPORT
#endif

using morvun::SdkVideoFrame;

using PluginType = int32_t;
inline constexpr PluginType kVideoFramePlugin = 1;

// Reports an event to the function of setPluginCallback. `message` is UTF-8, or null.
using PluginHostCallback = void (*)(int32_t code, const char* message, void* context);

// A plugin lives through init, load, type, then any number of enable and setParameter, then stop,
// uninit and destoryVEXAPlugin. If init fails it is destroyed at once; if load fails, after uninit.
// All of that happens on the JavaScript thread, but the last three may run on the video thread.
// After an unregistration and a new registration, the old object's uninit can therefore come after
// the new one's init: keep no state for the whole library.
//
// The host finds the interfaces by their names, so they stay in the global namespace.
class VEXA_PLUGIN_INTERFACE IVEXAPlugin {
 public:
  virtual ~IVEXAPlugin() = default;  // never called by the host
  virtual bool init() = 0;
  virtual void uninit() = 0;
  // The library's folder, with its last separator; on Windows in the ANSI code page.
  virtual bool load(const char* directory) = 0;
  virtual void stop() = 0;
  // Returns whether it agrees. A plugin starts disabled.
  virtual bool enable(bool enable) = 0;
  virtual void setParameter(const char* text) = 0;
  virtual PluginType type() = 0;

  // Set by the host before init. `hostCallback(code, message, hostContext)` may be called on any
  // thread, until destoryVEXAPlugin returns.
  PluginHostCallback hostCallback = nullptr;
  void* hostContext = nullptr;
};
MORVUN_PIN_SIZE(IVEXAPlugin, 24);

class VEXA_PLUGIN_INTERFACE IVideoFramePlugin : public IVEXAPlugin {
 public:
  // Writes the pixels of `destination`, for each local frame while the plugin is enabled. It runs
  // on the SDK's video thread, possibly at the same time as enable or setParameter. Every plugin
  // gets the same two frames, unchecked: `data` may be null, and a destination may state the length
  // 0 or too short a one. Afterwards the host gives `destination` the size of `source`.
  virtual void processFrame(SdkVideoFrame* source, SdkVideoFrame* destination) = 0;
};

// The library's two exports. createVEXAPlugin returns null if it can't make a plugin.
extern "C" {
VEXA_PLUGIN_EXPORT IVEXAPlugin* createVEXAPlugin();
VEXA_PLUGIN_EXPORT void destoryVEXAPlugin(IVEXAPlugin* plugin);
}
