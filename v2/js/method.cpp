#include "js/method.h"

#include <exception>

#include "base/text.h"

namespace vexa::js {

napi_value invoke(const SourceFile& unit, const Method& method, napi_env env,
                  napi_callback_info info) noexcept {
  Call call(env, info, unit, method.name);
  // No prefix on these texts: building one takes memory, which may be what ran out.
  try {
    return method.body(call);
  } catch (const std::exception& exception) {
    napi_throw_error(env, nullptr, exception.what());
  } catch (...) {
    napi_throw_error(env, nullptr, "unknown native exception");
  }
  return nullptr;
}

bool defineMethod(Call& call, napi_value object, const char* name, napi_callback callback,
                  int line) {
  napi_value function = nullptr;
  if (napi_create_function(call.env(), nullptr, 0, callback, nullptr, &function) != napi_ok) {
    call.raise(concat("An exception occurred when napi_create_function ", name, "."), line);
  } else if (napi_set_named_property(call.env(), object, name, function) != napi_ok) {
    call.raise(concat("An exception occurred when napi_set_named_property ", name, "."), line);
  } else {
    return true;
  }
  return false;
}

}  // namespace vexa::js
