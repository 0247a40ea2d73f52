// How this folder reports. Only its own sources include this.
#pragma once

#include <node_api.h>

#include <initializer_list>
#include <span>
#include <string_view>

#include "base/log_line.h"
#include "js/thread_safe_function.h"
#include "js/value.h"

namespace vexa {

constexpr SourceFile kUnit(R"(..\v2\vexa_callback)");

// Failures off the method path are logged, never raised. Whoever searches the logs relies on the
// expressions in these lines, so they keep their wording even where the code has its own.

// A text in pieces, which cost nothing until a failure needs them joined.
using Expression = std::initializer_list<std::string_view>;

// Writes the WARN line " internal assert[<call>(<arguments>) == napi_ok]".
void warnFailed(const char* call, Expression arguments, int line = __builtin_LINE());

// The value; if it could not be made, null after that line.
inline napi_value checked(js::Made made, Expression arguments, int line = __builtin_LINE()) {
  if (!made.value) warnFailed(made.call, arguments, line);
  return made.value;
}

// The same for a string, which the text calls `source`, made into `variable`.
inline napi_value checkedText(napi_env env, std::string_view text, const char* source,
                              const char* variable, int line = __builtin_LINE()) {
  return checked(js::make(env, text),
                 {"env, ", source, ".c_str(), ", source, ".length(), &", variable}, line);
}

// That line for each failed step of a post. `function` and `record` are their names in the text.
void warnFailedPost(js::PostResult result, const char* function, const char* record,
                    int line = __builtin_LINE());

// Puts the values into `args`. At the first that is missing, it writes the ERROR line
// "<conversion> <call> error args[<index>]" and returns false.
bool collectArguments(const char* conversion, std::span<const js::Made> made, napi_value* args,
                      int line = __builtin_LINE());

// The names in the texts of a registration.
struct RegistrationTexts {
  const char* resourceName;
  const char* conversion;
  const char* member;
  const char* arguments = "&js_cb";
  const char* function = "js_cb";
};

// Gives `target` the first argument of the call as its function. After a failure it keeps the
// function that it had.
void registerFirstArgument(napi_env env, napi_callback_info info,
                           js::ThreadSafeFunctionBase& target, const RegistrationTexts& texts,
                           int line = __builtin_LINE());

}  // namespace vexa
