// The method frame's outer half: how a plain function becomes a method that JavaScript can call.
#pragma once

#include <node_api.h>

#include <iterator>
#include <utility>

#include "base/log_line.h"
#include "js/call.h"

namespace vexa::js {

// Returns the method's result, or null for undefined.
using Body = napi_value(Call& call);

struct Method {
  const char* name;
  Body* body;
};

// The presence test: the body of a method that works on the object behind a global pointer. While
// there is none, the method returns undefined without a look at its arguments. Methods that share a
// body tell it apart by `more`.
template <auto& global, auto body, auto... more>
napi_value with(Call& call) {
  return global ? body(call, *global, more...) : nullptr;
}

// Runs the method. A native exception goes no further: JavaScript sees it as an Error.
napi_value invoke(const SourceFile& unit, const Method& method, napi_env env,
                  napi_callback_info info) noexcept;

// Sets a nameless function on the object, or raises a TypeError.
bool defineMethod(Call& call, napi_value object, const char* name, napi_callback callback,
                  int line);

namespace internal {

// Each method has an entry of its own, so its function needs no data to know what it is.
template <const SourceFile& unit, const auto& table, size_t index>
napi_value entry(napi_env env, napi_callback_info info) {
  return invoke(unit, table[index], env, info);
}

template <const SourceFile& unit, const auto& table, size_t... index>
bool defineEach(Call& call, napi_value object, int line, std::index_sequence<index...> /*all*/) {
  return (defineMethod(call, object, table[index].name, entry<unit, table, index>, line) && ...);
}

}  // namespace internal

// Sets every method of the table on the object, in order. False after a TypeError.
template <const SourceFile& unit, const auto& table>
bool defineMethods(Call& call, napi_value object, int line = __builtin_LINE()) {
  return internal::defineEach<unit, table>(call, object, line,
                                           std::make_index_sequence<std::size(table)>());
}

}  // namespace vexa::js
