#include "js/value.h"

#include <algorithm>

// Calls a Node-API function whose last parameter receives a value.
#define MADE(function, ...) made(#function, function, __VA_ARGS__)

namespace vexa::js {
namespace {

template <class Function, class... Arguments>
Made made(const char* call, Function function, Arguments... arguments) {
  napi_value value = nullptr;
  return {call, function(arguments..., &value) == napi_ok ? value : nullptr};
}

void freeBytes(napi_env /*env*/, void* bytes, void* /*hint*/) {
  delete[] static_cast<uint8_t*>(bytes);
}

}  // namespace

Made make(napi_env env, bool value) { return MADE(napi_get_boolean, env, value); }
Made make(napi_env env, int32_t value) { return MADE(napi_create_int32, env, value); }
Made make(napi_env env, uint32_t value) { return MADE(napi_create_uint32, env, value); }
Made make(napi_env env, int64_t value) { return MADE(napi_create_int64, env, value); }
Made make(napi_env env, double value) { return MADE(napi_create_double, env, value); }

Made make(napi_env env, std::string_view text) {
  return MADE(napi_create_string_utf8, env, text.empty() ? "" : text.data(), text.size());
}

Made makeBigInt(napi_env env, int64_t value) { return MADE(napi_create_bigint_int64, env, value); }
Made makeUndefined(napi_env env) { return MADE(napi_get_undefined, env); }
Made makeObject(napi_env env) { return MADE(napi_create_object, env); }
Made makeArray(napi_env env, size_t length) {
  return MADE(napi_create_array_with_length, env, length);
}

Made makeZeroedArrayBuffer(napi_env env, size_t size, std::span<uint8_t>& bytes) {
  void* data = nullptr;
  const Made buffer = MADE(napi_create_arraybuffer, env, size, &data);
  if (buffer.value) bytes = {static_cast<uint8_t*>(data), size};
  return buffer;
}

napi_value copyToArrayBuffer(napi_env env, std::span<const uint8_t> bytes) {
  std::span<uint8_t> copy;
  napi_value buffer = makeZeroedArrayBuffer(env, bytes.size(), copy).value;
  std::copy_n(bytes.data(), copy.size(), copy.data());
  return buffer;
}

Made makeArrayBuffer(napi_env env, std::unique_ptr<uint8_t[]> bytes, size_t size) {
  Made buffer{"napi_create_external_arraybuffer", nullptr};
  napi_value external = nullptr;
  const napi_status status =
      napi_create_external_arraybuffer(env, bytes.get(), size, freeBytes, nullptr, &external);
  if (status == napi_ok) {
    static_cast<void>(bytes.release());  // now freeBytes's
    buffer.value = external;
  } else if (status == napi_no_external_buffers_allowed) {
    buffer.value = copyToArrayBuffer(env, {bytes.get(), size});
  }
  return buffer;
}

napi_value getProperty(napi_env env, napi_value object, const char* name) {
  napi_valuetype type = napi_undefined;
  napi_typeof(env, object, &type);
  if (type == napi_undefined || type == napi_null) return nullptr;
  return MADE(napi_get_named_property, env, object, name).value;
}

}  // namespace vexa::js
