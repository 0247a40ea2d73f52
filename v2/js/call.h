// The method frame: the count check, the typed reads and the error texts of every method.
//
//   int32_t role;
//   if (!call.read({{"role", role}})) return nullptr;
//
// Whatever returns false or null here has raised a TypeError, and the method returns at once: a
// refused call does nothing. Each text begins "[unit:line] [method] ", with the caller's line.
#pragma once

#include <node_api.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/log_line.h"
#include "js/value.h"

namespace vexa::js {

// A text with any zero characters that it has. The other kinds of text end at the first one.
struct WholeText : std::string {};

// One argument: its name in the error text, and the variable that receives it. The variable's type
// decides which JavaScript type is accepted. Nothing is coerced.
struct Argument {
  template <class T>
  Argument(const char* argumentName, T& variable) : name(argumentName), target(&variable) {}

  const char* name;
  std::variant<bool*, int32_t*, uint32_t*, std::string*, WholeText*,
               std::optional<std::string>*,  // a text or null
               napi_value*>                  // anything
      target;
};

// One call of a method from JavaScript. It lives on the stack of that call.
class Call {
 public:
  using Arguments = std::initializer_list<Argument>;

  Call(napi_env env, napi_callback_info info, const SourceFile& unit, const char* method)
      : env_(env), info_(info), unit_(unit), method_(method) {}

  napi_env env() const { return env_; }
  napi_callback_info info() const { return info_; }
  const char* name() const { return method_; }

  // Requires exactly these arguments, and reads them in order.
  bool read(Arguments arguments, int line = __builtin_LINE()) {
    return expect(arguments.size(), line) && next(arguments, line);
  }

  // The steps of read(), for a method that takes its arguments in several goes. fetch() gives the
  // number of arguments passed and raises nothing; next() goes on after the last one it looked at.
  size_t fetch();
  bool expect(size_t count, int line = __builtin_LINE());
  bool expectEither(size_t count, size_t otherCount, int line = __builtin_LINE());
  bool next(Arguments arguments, int line = __builtin_LINE());

  // Reads a value from inside an argument, which the error text calls "<list>[<index>]".
  bool convert(napi_value value, const char* list, size_t index, const Argument& argument,
               int line = __builtin_LINE());

  // An argument as it was passed, once fetched.
  napi_value operator[](size_t index) const { return values_[index]; }

  // The value; if it could not be made, raises "[method] <Node-API call> error.".
  napi_value check(Made made, int line = __builtin_LINE());

  // These return null, for a method to return. Only the first error of a call reaches JavaScript.
  std::nullptr_t raise(std::string_view message, int line = __builtin_LINE());
  // With "[method] " once more before the message.
  std::nullptr_t raiseNamed(std::string_view message, int line = __builtin_LINE());
  // A plain Error, for a failure that is not the caller's.
  std::nullptr_t raiseError(std::string_view message, int line = __builtin_LINE());

 private:
  static constexpr size_t kMostArguments = 15;

  bool refuseCount(std::string_view counts, int line);
  std::string errorText(std::string_view message, int line) const;

  napi_env env_;
  napi_callback_info info_;
  const SourceFile& unit_;
  const char* method_;
  size_t next_ = 0;
  napi_value values_[kMostArguments] = {};
};

}  // namespace vexa::js
