#include "vexa_callback/cloud_event_callback.h"

#include "base/text.h"
#include "vexa_callback/unit.h"

namespace vexa {

void CloudEventCallback::setSpecialEventCallback(napi_env env, napi_callback_info info) {
  registerFirstArgument(env, info, special_callback,
                        {"vexa special callback", "callspecialjs", "special_callback"});
}

void CloudEventCallback::addJsCallback(napi_env env, const std::string& key, napi_value func,
                                       napi_value name) {
  if (isSpecialEventName(key)) return;

  std::unique_lock lock(callbacks_mutex);
  DataFunction& function = callbacks[key];
  lock.unlock();
  if (!function.set(env, func, name)) {
    warnFailed("napi_create_threadsafe_function",
               {"env, func, NULL, name, 0, 1, NULL, NULL, NULL, calljs, &callbacks[key]"});
  }
}

void CloudEventCallback::postSpecial(const SpecialEvent& event, int line) {
  const js::PostResult result = special_callback.postNew([&event](EventRecord& record) {
    record.type = event.type;
    record.param_32_1 = event.param_32_1;
    record.param_32_2 = event.param_32_2;
    record.param_32_3 = event.param_32_3;
    record.param_u32_1 = event.param_u32_1;
    record.param_u32_2 = event.param_u32_2;
    record.param_str_1 = textOrEmpty(event.param_str_1);
    record.param_str_2 = textOrEmpty(event.param_str_2);
    if (event.buff) record.copyBytes(event.buff, static_cast<size_t>(event.param_32_3));
  });
  warnFailedPost(result, "cb", "param", line);
}

void CloudEventCallback::postOutcome(EventId type, int32_t code, const char* message, int line) {
  postSpecial({.type = type, .param_32_1 = code, .param_str_1 = message}, line);
}

void CloudEventCallback::postAboutUser(EventId type, const char* userId, int32_t value, int line) {
  postSpecial({.type = type, .param_32_1 = value, .param_str_1 = userId}, line);
}

}  // namespace vexa
