/*
 * Forwards log lines and plugin errors to JavaScript. onLog and onError hand their values to
 * postTexts, which fills a new record and posts it; callJsLog later turns that record into three
 * arguments and calls the function. A failed post or conversion is logged as a warning, and that
 * event is lost.
 */
#include "vexa_callback/text_sinks.h"

#include <iterator>

#include "base/text.h"
#include "js/value.h"
#include "vexa_callback/unit.h"

namespace vexa {
namespace {

// The default for `line` is evaluated at the call, so a warning names the line of the sink that
// posted.
template <class Function>
void postTexts(Function& function, const char* first, int32_t number, const char* second,
               int line = __builtin_LINE()) {
  const js::PostResult result = function.postNew([&](EventRecord& record) {
    record.param_str_1 = textOrEmpty(first);
    record.param_32_1 = number;
    record.param_str_2 = textOrEmpty(second);
  });
  warnFailedPost(result, "callback", "param", line);
}

}  // namespace

void callJsLog(napi_env env, napi_value js_cb, EventRecord& event) {
  // A thread-safe function may hand over a null environment during teardown, when no JavaScript
  // can run.
  if (!env) return;

  // All three are made before the test below, so each failure gets its own line.
  const napi_value args[] = {
      checkedText(env, event.param_str_1, "event_data->param_str_1", "args[0]"),
      checked(js::make(env, event.param_32_1), {"env, event_data->param_32_1, &args[1]"}),
      checkedText(env, event.param_str_2, "event_data->param_str_2", "args[2]"),
  };
  napi_value receiver = checked(js::makeUndefined(env), {"env, &undefined"});
  if (args[0] && args[1] && args[2] && receiver) {
    napi_call_function(env, receiver, js_cb, std::size(args), args, nullptr);
  }
}

void LogCallback::setJsCallback(napi_env env, napi_callback_info info) {
  registerFirstArgument(env, info, callback, {"log callback", "callJsLog", "callback"});
}

void LogCallback::onLog(const char* log, int32_t level, const char* module) {
  postTexts(callback, log, level, module);
}

void PluginEventCallback::setJsCallback(napi_env env, napi_callback_info info) {
  registerFirstArgument(env, info, callback,
                        {"plugin callback", "callJsPluginOnError", "callback"});
}

void PluginEventCallback::onError(const char* pluginId, int32_t code, const char* message) {
  postTexts(callback, pluginId, code, message);
}

}  // namespace vexa
