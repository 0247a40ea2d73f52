// The two sinks whose events are a text, a number and another text. Their setJsCallback takes the
// first argument of a call from JavaScript; the rest may be called on any thread. Without a
// function, events are dropped.
#pragma once

#include <morvun/callbacks.h>
#include <node_api.h>

#include "js/thread_safe_function.h"
#include "plugin/plugin_event_listener.h"
#include "vexa_callback/event_record.h"

namespace vexa {

// Calls the function with (param_str_1, param_32_1, param_str_2), which serves both sinks.
void callJsLog(napi_env env, napi_value js_cb, EventRecord& event);
inline constexpr auto callJsPluginOnError = callJsLog;

// Carries the SDK's log lines to JavaScript as (log, level, module).
class LogCallback final : public morvun::ILogCallback {
 public:
  void setJsCallback(napi_env env, napi_callback_info info);
  // Lets go of the function, once the SDK has been told to stop.
  void releaseJsCallback() { callback.release(); }

  void onLog(const char* log, int32_t level, const char* module) override;

 private:
  js::ThreadSafeFunction<EventRecord, callJsLog> callback;
};

// Carries plugin events to JavaScript as (pluginId, code, message).
class PluginEventCallback {
 public:
  void setJsCallback(napi_env env, napi_callback_info info);
  void onError(const char* pluginId, int32_t code, const char* message);

 private:
  js::ThreadSafeFunction<EventRecord, callJsPluginOnError> callback;
};

// The plugin manager's listener.
struct PluginEventForwarder final : IPluginEventListener {
  void onPluginEvent(const char* pluginId, int32_t code, const char* message) override {
    if (target) target->onError(pluginId, code, message);
  }

  PluginEventCallback* target = nullptr;  // not owned; it must outlive the manager
};

}  // namespace vexa
