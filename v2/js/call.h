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

// A text that is cut to at most 1023 bytes, between two characters.
struct ShortText : std::string {};

// A variable that receives a value. Its type decides which JavaScript type is accepted, and nothing
// is coerced.
using Target = std::variant<bool*, int32_t*, uint32_t*, int64_t*, double*, std::string*, WholeText*,
                            ShortText*,
                            std::optional<std::string>*,  // a text or null
                            napi_value*>;                 // anything

// One argument, with its name in the error text.
struct Argument {
  template <class T>
  Argument(const char* argumentName, T& variable) : name(argumentName), target(&variable) {}

  const char* name;
  Target target;
};

// One call of a method from JavaScript. It lives on the stack of that call.
class Call {
 public:
  using Arguments = std::initializer_list<Argument>;

  Call(napi_env env, napi_callback_info info, const SourceFile& unit, const char* method)
      : env_(env), info_(info), unit_(&unit), method_(method) {}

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

  // For a method with an error text of its own: this raises nothing.
  bool tryRead(napi_value value, Target target) const;

  // As they were passed, once fetched.
  napi_value operator[](size_t index) const { return values_[index]; }
  napi_value receiver() const { return receiver_; }

  static constexpr std::string_view kTypeofFailed = "napi_typeof error.";
  std::optional<napi_valuetype> typeOf(napi_value value, std::string_view failure = kTypeofFailed,
                                       int line = __builtin_LINE());

  // Building a result. A failure raises "[method] <Node-API call> <label> error.".
  napi_value check(Made made, std::string_view label = {}, int line = __builtin_LINE());
  bool set(napi_value object, const char* name, Made made, std::string_view label,
           int line = __builtin_LINE());
  bool setElement(napi_value array, uint32_t index, napi_value value, std::string_view label,
                  int line = __builtin_LINE());

  // From now on the texts name that unit, and the inner "[method]" becomes "[<scope>method]".
  void reportAs(const SourceFile& unit, const char* scope) {
    unit_ = &unit;
    scope_ = scope;
  }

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
  const SourceFile* unit_;
  const char* scope_ = "";
  const char* method_;
  size_t next_ = 0;
  napi_value receiver_ = nullptr;
  napi_value values_[kMostArguments] = {};
};

}  // namespace vexa::js
