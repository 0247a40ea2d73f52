// Registering the functions that receive the SDK's events.
#include <algorithm>
#include <string_view>

#include "vexa/instance.h"
#include "vexa/methods.h"

namespace vexa::methods {
namespace {

// These belong to the player objects.
constexpr std::string_view g_vodEventNames[] = {
    "onVodPlayerStarted",  "onVodPlayerProgress", "onVodPlayerPaused", "onVodPlayerResumed",
    "onVodPlayerSeekDone", "onVodPlayerStoped",   "onVodPlayerError",  "onVodPlayerWarn",
};

bool isVodEventName(std::string_view name) {
  return std::find(std::begin(g_vodEventNames), std::end(g_vodEventNames), name) !=
         std::end(g_vodEventNames);
}

}  // namespace

napi_value onEvent(Call& call) {
  std::string key;
  napi_value callback = nullptr;
  if (!call.read({{"key", key}, {"callback", callback}})) return nullptr;
  if (g_eventCallback && !isVodEventName(key)) {
    g_eventCallback->addJsCallback(call.env(), key, callback, call[0]);
  }
  return nullptr;
}

napi_value setSpecialEventCallback(Call& call, CloudEventCallback& events) {
  if (call.expect(1)) events.setSpecialEventCallback(call.env(), call.info());
  return nullptr;
}

}  // namespace vexa::methods
