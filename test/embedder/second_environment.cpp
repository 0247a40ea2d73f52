// second_environment.node: `start(script)` makes another environment on the caller's thread, as
// Electron does for a frame or a child window, and returns what the script does. `end()` ends it.
#include <iterator>

#include "embedder.h"

namespace {

node::Environment* g_environment = nullptr;

napi_value start(napi_env env, napi_callback_info info) {
  napi_value argument = nullptr;
  size_t count = 1, length = 0;
  char script[4096];
  napi_get_cb_info(env, info, &count, &argument, nullptr, nullptr);
  napi_get_value_string_utf8(env, argument, script, sizeof script, &length);
  g_environment = createEnvironment();
  return loadEnvironment(g_environment, {script, length});
}

napi_value end(napi_env /*env*/, napi_callback_info /*info*/) {
  freeEnvironment(g_environment);
  return nullptr;
}

napi_value init(napi_env env, napi_value exports) {
  const napi_property_descriptor functions[] = {
      {"start", nullptr, start, nullptr, nullptr, nullptr, napi_default, nullptr},
      {"end", nullptr, end, nullptr, nullptr, nullptr, napi_default, nullptr}};
  napi_define_properties(env, exports, std::size(functions), functions);
  return exports;
}

}  // namespace

NAPI_MODULE(second_environment, init)
