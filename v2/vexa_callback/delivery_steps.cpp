#include "vexa_callback/delivery_steps.h"

#include <algorithm>
#include <array>
#include <string>

#include "vexa_callback/unit.h"

namespace vexa {

napi_value DeliverySteps::object(const char* variable, int line) {
  return checked(js::makeObject(env), {"env, &", variable}, line);
}

napi_value DeliverySteps::array(size_t length, const char* source, const char* variable, int line) {
  return checked(js::makeArray(env, length), {"env, ", source, ", &", variable}, line);
}

napi_value DeliverySteps::make(Field& field, const char* owner, int line) {
  if (const auto* text = std::get_if<std::string_view>(&field.value)) {
    field.made = checkedText(env, *text, field.source, field.variable, line);
  } else {
    field.made =
        checked(std::visit([this](auto value) { return js::make(env, value); }, field.value),
                {"env, ", owner, field.name, ", &", field.variable}, line);
  }
  return field.made;
}

napi_value DeliverySteps::argument(Field field, int line) {
  return make(field, "event_data->", line);
}

void DeliverySteps::set(napi_value object, const char* objectName, const Field& field, int line) {
  if (napi_set_named_property(env, object, field.name, field.made) != napi_ok) {
    warnFailed("napi_set_named_property",
               {"env, ", objectName, ", \"", field.name, "\", ", field.variable}, line);
  }
}

napi_value DeliverySteps::object(const char* variable, const char* owner, std::span<Field> fields,
                                 int line) {
  napi_value made = object(variable, line);
  for (Field& field : fields) {
    make(field, owner, line);
    set(made, variable, field, line);
  }
  return made;
}

void DeliverySteps::call(std::initializer_list<napi_value> arguments, const char* variable,
                         int line) {
  napi_value undefined = checked(js::makeUndefined(env), {"env, &undefined"}, line);
  std::array<napi_value, 4> args{};  // no event has more
  std::replace_copy(arguments.begin(), arguments.end(), args.begin(), napi_value{}, undefined);
  if (napi_call_function(env, undefined, function_, arguments.size(), args.data(), nullptr) !=
      napi_ok) {
    warnFailed(
        "napi_call_function",
        {"env, undefined, js_cb, ", std::to_string(arguments.size()), ", ", variable, ", NULL"},
        line);
  }
}

}  // namespace vexa
