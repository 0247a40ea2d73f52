// Stands between the module's objects and Node-API (by the linker's --wrap, which the build derives
// from the lines below), and adds `failNodeApi(name, skip, count, status)` to the exports: after
// `skip` more calls of that function, the next `count` fail.
#include <node_api.h>

#include <cstring>
#include <mutex>

namespace {

std::mutex g_mutex;
char g_name[64];
int32_t g_skip, g_count, g_status;

napi_status injected(const char* name) {
  const std::lock_guard lock(g_mutex);
  if (std::strcmp(name, g_name) != 0 || g_skip-- > 0 || g_count-- <= 0) return napi_ok;
  return static_cast<napi_status>(g_status);
}

}  // namespace

#define WRAP(name, parameters, arguments)                        \
  extern "C" decltype(name) __real_##name;                       \
  extern "C" napi_status __wrap_##name parameters {              \
    const napi_status status = injected(#name);                  \
    return status != napi_ok ? status : __real_##name arguments; \
  }
#define WRAP_MAKER(name, Type) WRAP(name, (napi_env e, Type a, napi_value * r), (e, a, r))
#define WRAP_BY_HAND(name) extern "C" decltype(name) __real_##name;

// clang-format off
WRAP_MAKER(napi_get_boolean, bool)
WRAP_MAKER(napi_create_int32, int32_t)
WRAP_MAKER(napi_create_uint32, uint32_t)
WRAP_MAKER(napi_create_int64, int64_t)
WRAP_MAKER(napi_create_bigint_int64, int64_t)
WRAP_MAKER(napi_create_double, double)
WRAP_MAKER(napi_create_array_with_length, size_t)
WRAP(napi_create_object, (napi_env e, napi_value* r), (e, r))
WRAP(napi_get_undefined, (napi_env e, napi_value* r), (e, r))
WRAP(napi_create_string_utf8, (napi_env e, const char* a, size_t b, napi_value* r), (e, a, b, r))
WRAP(napi_create_arraybuffer, (napi_env e, size_t a, void** b, napi_value* r), (e, a, b, r))
WRAP(napi_create_external_arraybuffer, (napi_env e, void* a, size_t b, napi_finalize c, void* d, napi_value* r), (e, a, b, c, d, r))
WRAP(napi_create_function, (napi_env e, const char* a, size_t b, napi_callback c, void* d, napi_value* r), (e, a, b, c, d, r))
WRAP(napi_typeof, (napi_env e, napi_value a, napi_valuetype* r), (e, a, r))
WRAP(napi_set_named_property, (napi_env e, napi_value a, const char* b, napi_value c), (e, a, b, c))
WRAP(napi_set_element, (napi_env e, napi_value a, uint32_t b, napi_value c), (e, a, b, c))
WRAP(napi_acquire_threadsafe_function, (napi_threadsafe_function f), (f))
WRAP(napi_call_threadsafe_function, (napi_threadsafe_function f, void* a, napi_threadsafe_function_call_mode b), (f, a, b))
WRAP_BY_HAND(napi_define_properties)
// clang-format on

namespace {

napi_value failNodeApi(napi_env env, napi_callback_info info) {
  napi_value args[4];
  size_t count = 4;
  napi_get_cb_info(env, info, &count, args, nullptr, nullptr);
  const std::lock_guard lock(g_mutex);
  napi_get_value_string_utf8(env, args[0], g_name, sizeof g_name, nullptr);
  napi_get_value_int32(env, args[1], &g_skip);
  napi_get_value_int32(env, args[2], &g_count);
  napi_get_value_int32(env, args[3], &g_status);
  return nullptr;
}

}  // namespace

extern "C" napi_status __wrap_napi_define_properties(napi_env env, napi_value exports, size_t count,
                                                     const napi_property_descriptor* properties) {
  napi_property_descriptor added{};
  added.utf8name = "failNodeApi";
  added.method = failNodeApi;
  __real_napi_define_properties(env, exports, 1, &added);
  const napi_status status = injected("napi_define_properties");
  return status != napi_ok ? status
                           : __real_napi_define_properties(env, exports, count, properties);
}
