/*
 * Turns one record into nine positional arguments and calls the JavaScript function with them,
 * unless one of them could not be made.
 */
#include <iterator>
#include <utility>

#include "js/value.h"
#include "vexa_callback/delivery.h"
#include "vexa_callback/unit.h"

namespace vexa {

void callspecialjs(napi_env env, napi_value js_cb, EventRecord& event) {
  // Each event passes the same nine positions, so one without a buffer still has undefined in the
  // last. With a buffer, param_32_3 must hold its byte count.
  const js::Made made[] = {
      js::make(env, eventName(event.type)),
      js::make(env, event.param_32_1),
      js::make(env, event.param_32_2),
      js::make(env, event.param_32_3),
      js::make(env, event.param_u32_1),
      js::make(env, event.param_u32_2),
      js::make(env, event.param_str_1),
      js::make(env, event.param_str_2),
      event.buff
          ? js::makeArrayBuffer(env, std::move(event.buff), static_cast<size_t>(event.param_32_3))
          : js::makeUndefined(env),
  };
  napi_value args[std::size(made)];
  if (!collectArguments("callspecialjs", made, args)) return;

  napi_value receiver = js::makeUndefined(env).value;
  if (!receiver) {
    LOG_ERROR << "callspecialjs napi_get_undefined error";
  } else if (napi_call_function(env, receiver, js_cb, std::size(args), args, nullptr) != napi_ok) {
    LOG_ERROR << "callspecialjs napi_call_function error";
  }
}

}  // namespace vexa
