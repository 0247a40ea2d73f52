// The module's registration, and the one function that it exports to JavaScript.
#include <node_api.h>

#include <optional>
#include <string>

#include "js/method.h"
#include "platform/platform.h"
#include "vexa/instance.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa {
namespace {

napi_value construct(js::Call& call) {
  std::optional<std::string> version;
  std::optional<std::string> componentNO;
  // The one function that goes on after a TypeError, with an empty text for the argument.
  if (call.fetch() > 0) {
    call.next({{"version", version}});
    call.next({{"componentNO", componentNO}});
  }
  if (!ensureInstance(call, version.value_or("undefined"), componentNO)) return nullptr;

  napi_value object = call.check(js::makeObject(call.env()));
  if (object) defineCloudMethods(call, object);
  return object;
}

constexpr js::Method kConstructor{"NodeVexaCloud", construct};

napi_value NodeVexaCloud(napi_env env, napi_callback_info info) {
  return js::invoke(kUnit, kConstructor, env, info);
}

napi_value Init(napi_env env, napi_value exports) {
  // Node unloads an addon with the last environment that used it. The SDK's threads, the log and
  // the process-wide objects must outlive that.
  platform::keepModuleLoaded();

  napi_property_descriptor property{};
  property.utf8name = kConstructor.name;
  property.method = NodeVexaCloud;
  property.attributes = napi_default;
  if (napi_define_properties(env, exports, 1, &property) != napi_ok) {
    js::Call(env, nullptr, kUnit, "Init").raiseNamed("napi_define_properties desc error.");
  }
  return exports;
}

void registerModule() noexcept {
  static napi_module record{
      NAPI_MODULE_VERSION, 0, kUnit.path().data(), Init, "vexa_electron_sdk", nullptr, {}};
  napi_module_register(&record);
}

}  // namespace
}  // namespace vexa

// The library registers itself as it is loaded, which happens once. An environment that comes after
// all the earlier ones have ended finds it by the second export.
extern "C" {

NAPI_MODULE_EXPORT extern void (*const _register_vexa_electron_sdk_)() noexcept;
void (*const _register_vexa_electron_sdk_)() noexcept = vexa::registerModule;

NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  return vexa::Init(env, exports);
}

}  // extern "C"

[[maybe_unused]] static const bool g_registered = (_register_vexa_electron_sdk_(), true);
