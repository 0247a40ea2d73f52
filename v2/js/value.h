// Native values as JavaScript values, chosen by type. Failures are left to the caller, whose texts
// name the Node-API call that failed.
#pragma once

#include <node_api.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vexa::js {

// What became of a new value.
struct Made {
  const char* call;  // the name of the Node-API function
  napi_value value;  // null if it failed
};

Made make(napi_env env, bool value);
Made make(napi_env env, int32_t value);
Made make(napi_env env, uint32_t value);
Made make(napi_env env, int64_t value);
Made make(napi_env env, double value);
Made make(napi_env env, std::string_view text);
Made make(napi_env env, const char* text) = delete;  // it would be taken for a boolean

Made makeBigInt(napi_env env, int64_t value);
Made makeUndefined(napi_env env);
Made makeObject(napi_env env);
Made makeArray(napi_env env, size_t length);

// `bytes` becomes its memory, or stays as it is on failure.
Made makeZeroedArrayBuffer(napi_env env, size_t size, std::span<uint8_t>& bytes);

// An ordinary ArrayBuffer with a copy of the bytes; null on failure.
napi_value copyToArrayBuffer(napi_env env, std::span<const uint8_t> bytes);

// An ArrayBuffer that takes the bytes over. They are copied only if the host refuses external
// memory, as Electron does from version 21.
Made makeArrayBuffer(napi_env env, std::unique_ptr<uint8_t[]> bytes, size_t size);

// Null on failure. This may run a getter, and so any JavaScript at all; what that throws stays
// pending. Null and undefined have no properties, and nothing is thrown for them.
napi_value getProperty(napi_env env, napi_value object, const char* name);

}  // namespace vexa::js
