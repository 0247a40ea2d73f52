#pragma once

#include <node_api.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

namespace vexa {

// One property of an object, with the names that it has in the WARN texts.
struct Field {
  const char* name;
  std::variant<bool, int32_t, uint32_t, double, std::string_view> value;
  const char* variable = name;
  const char* source = nullptr;  // only a string has its own; see DeliverySteps::make
  napi_value made = nullptr;
};

// The Node-API steps from which a data-rich event's call is put together. A step that fails writes
// its WARN line and the delivery goes on: a property is then left out, an argument undefined.
class DeliverySteps {
 public:
  DeliverySteps(napi_env environment, napi_value function)
      : env(environment), function_(function) {}

  napi_value object(const char* variable, int line = __builtin_LINE());
  napi_value array(size_t length, const char* source, const char* variable,
                   int line = __builtin_LINE());

  // Sets `field.made`. In the text, a number's source is `owner` followed by the field's name.
  napi_value make(Field& field, const char* owner, int line = __builtin_LINE());
  // The same for an argument, whose field is named as in the event record.
  napi_value argument(Field field, int line = __builtin_LINE());

  void set(napi_value object, const char* objectName, const Field& field,
           int line = __builtin_LINE());

  // A new object, with the fields made and set one by one.
  napi_value object(const char* variable, const char* owner, std::span<Field> fields,
                    int line = __builtin_LINE());

  void call(std::initializer_list<napi_value> arguments, const char* variable = "args",
            int line = __builtin_LINE());

  const napi_env env;

 private:
  napi_value function_;
};

}  // namespace vexa
