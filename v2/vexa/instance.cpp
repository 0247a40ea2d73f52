#include "vexa/instance.h"

#include <algorithm>
#include <mutex>

#include "base/host_paths.h"
#include "base/json.h"
#include "base/log_writer.h"
#include "base/own_thread.h"
#include "base/text.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa {

morvun::VexaCloud* g_vexaCloud = nullptr;
Global<CloudEventCallback> g_eventCallback;
Global<VideoRenderCallback> g_videoRender;
Global<LogCallback> g_logCallback;
Global<CameraTestRenderCallback> g_cameraTestRender;
Global<MusicObservers> g_musicObservers;
Global<PluginManager> g_pluginManager;
Global<PluginEventCallback> g_pluginCallback;
uint64_t g_destroyedInstances = 0;

namespace {

constexpr int32_t kInitialSdkLogLevel = 2;

std::mutex g_instanceMutex;
std::string g_componentNO;     // guarded by g_instanceMutex
napi_env g_creator = nullptr;  // of the latest instance; likewise

// Digits make a JSON number, which may have no leading zeros. Anything else is quoted, so that it
// can't change the JSON around it.
std::string componentAsJson(std::string_view component) {
  if (component.find_first_not_of("0123456789") != std::string_view::npos) {
    return jsonString(component);
  }
  component.remove_prefix(std::min(component.find_first_not_of('0'), component.size() - 1));
  return std::string(component);
}

std::string setFrameworkCall() {
  std::string json = R"({"api": "setFramework", "params": {"framework": 2)";
  if (!g_componentNO.empty()) json += concat(R"(, "component": )", componentAsJson(g_componentNO));
  return json + "}}";
}

void destroyVexa() {
  if (!g_vexaCloud) return;
  LOG_INFO << "vexa_electron: destroyVexa";

  // The SDK goes first, so that none of its threads can still be in an object that is deleted.
  if (g_eventCallback) g_vexaCloud->removeCallback(g_eventCallback.get());
  destroyVEXAShareInstance();
  g_vexaCloud = nullptr;
  ++g_destroyedInstances;

  g_eventCallback.reset();
  g_videoRender.reset();  // before the manager, since it holds plugins too
  g_logCallback.reset();
  g_cameraTestRender.reset();
  g_musicObservers.reset();
  g_pluginManager.reset();  // before the callback, which hears the plugins' last events
  g_pluginCallback.reset();
}

// Makes everything or nothing.
void createVEXA() try {
  g_vexaCloud = getVEXAShareInstance();
  if (!g_vexaCloud) return;

  g_eventCallback.create();
  g_vexaCloud->addCallback(g_eventCallback.get());
  g_videoRender.create();
  g_logCallback.create();
  g_cameraTestRender.create();
  g_musicObservers.create();
  g_vexaCloud->setLogLevel(kInitialSdkLogLevel);
  g_pluginManager.create();
  g_pluginCallback.create();

  const std::string json = setFrameworkCall();
  g_vexaCloud->callExperimentalAPI(json.c_str());
  LOG_INFO << "vexa_electron: createVEXA: " << json;
} catch (...) {
  destroyVexa();
  throw;
}

// The hook outlives an instance that another environment destroyed, and must leave the next alone.
void vexaEnvCleanupHook(void* env) {
  const std::lock_guard lock(g_instanceMutex);
  if (env != g_creator) return;
  destroyVexa();
  saveMemoryOnlyLog();
}

// The hook's argument is the same for every instance, so that an environment never holds two.
// Node-API looks for it in the environment that is running, which `env` therefore has to be.
void removeCleanupHook(napi_env env) { napi_remove_env_cleanup_hook(env, vexaEnvCleanupHook, env); }

void addCleanupHook(napi_env env) {
  // It is still there if another environment destroyed this one's last instance, and adding a hook
  // twice aborts the process.
  removeCleanupHook(env);
  napi_add_env_cleanup_hook(env, vexaEnvCleanupHook, env);
}

}  // namespace

bool ensureInstance(js::Call& call, const std::string& version,
                    const std::optional<std::string>& componentNO) {
  const std::lock_guard lock(g_instanceMutex);
  if (componentNO) g_componentNO = *componentNO;

  if (!g_logWriter) {
    startLogWriter(defaultLogFolder());
    LogLine::setOutput(logOutputToWriter);
  }
  LOG_INFO << "--------VEXA Electron Version: " << version << "----------";
  if (g_vexaCloud) return true;

  LOG_INFO << "vexa_electron: create vexacloud instance";
  runOnOwnThread(createVEXA);
  if (!g_vexaCloud) {
    constexpr const char* kNoInstance = "the media SDK gave no instance.";
    LOG_ERROR << "vexa_electron: " << kNoInstance;
    call.raiseError(kNoInstance);
    return false;
  }
  LOG_INFO << "vexa_electron: register VEXA cleanup";
  g_creator = call.env();
  addCleanupHook(call.env());
  return true;
}

napi_value methods::destroy(Call& call) {
  const std::lock_guard lock(g_instanceMutex);
  LOG_INFO << "vexa_electron: destroy vexaloud instance";
  LOG_INFO << "vexa_electron: unregister VEXA cleanup";
  removeCleanupHook(call.env());
  destroyVexa();
  saveMemoryOnlyLog();
  return nullptr;
}

}  // namespace vexa
