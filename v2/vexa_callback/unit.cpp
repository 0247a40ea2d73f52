/*
 * Words the failure lines of this folder and holds two steps that rely on them. collectArguments
 * checks converted values before a call to JavaScript, and registerFirstArgument takes over the
 * function for later calls. Both log a failure under the line number they are given.
 */
#include "vexa_callback/unit.h"

namespace vexa {

void warnFailed(const char* call, Expression arguments, int line) {
  LogLine warning(kUnit, line, LogLevel::WARN);
  warning.stream() << " internal assert[" << call << "(";
  for (const std::string_view piece : arguments) warning.stream() << piece;
  warning.stream() << ") == napi_ok]";
}

void warnFailedPost(js::PostResult result, const char* function, const char* record, int line) {
  if (result.acquireFailed) warnFailed("napi_acquire_threadsafe_function", {function}, line);
  // Not an alternative to the check above: each failed step gets its line, such as
  // napi_call_threadsafe_function(callback, param, napi_tsfn_blocking) for a post from postTexts.
  if (result.callFailed) {
    warnFailed("napi_call_threadsafe_function", {function, ", ", record, ", napi_tsfn_blocking"},
               line);
  }
}

// `args` needs room for made.size() values; after false, those behind the failed one are unset.
bool collectArguments(const char* conversion, std::span<const js::Made> made, napi_value* args,
                      int line) {
  for (size_t i = 0; i < made.size(); ++i) {
    args[i] = made[i].value;
    if (args[i]) continue;
    LogLine(kUnit, line, LogLevel::ERROR).stream()
        << conversion << " " << made[i].call << " error args[" << i << "]";
    return false;
  }
  return true;
}

void registerFirstArgument(napi_env env, napi_callback_info info,
                           js::ThreadSafeFunctionBase& target, const RegistrationTexts& texts,
                           int line) {
  // Room for one value: Node-API ignores further arguments and fills in undefined if there are
  // none.
  size_t count = 1;
  napi_value function = nullptr;
  if (napi_get_cb_info(env, info, &count, &function, nullptr, nullptr) != napi_ok) {
    warnFailed("napi_get_cb_info", {"env, info, &argc, ", texts.arguments, ", NULL, NULL"}, line);
  }
  napi_value name =
      checked(js::make(env, std::string_view(texts.resourceName)),
              {"env, \"", texts.resourceName, "\", NAPI_AUTO_LENGTH, &work_name"}, line);
  if (!target.set(env, function, name)) {
    warnFailed("napi_create_threadsafe_function",
               {"env, ", texts.function, ", NULL, work_name, 0, 1, NULL, NULL, NULL, ",
                texts.conversion, ", &", texts.member},
               line);
  }
}

}  // namespace vexa
