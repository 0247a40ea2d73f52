// What the SDK was given, as JSON. A handle becomes its signed decimal text.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "base/json.h"
#include "control/fields.h"

namespace standin {

template <class T>
std::string toJson(const T& value);

template <class T>
std::string toJson(std::span<T> elements) {
  std::string json;
  for (const T& element : elements) json += (json.empty() ? "" : ",") + toJson(element);
  return "[" + json + "]";
}

template <class T>
std::string toJson(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
    return std::isfinite(value) ? text : "null";
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return vexa::jsonString({reinterpret_cast<const char*>(value.data), value.size});
  } else if constexpr (std::is_same_v<T, const char*>) {
    return value ? vexa::jsonString(value) : "null";
  } else if constexpr (std::is_same_v<T, void*>) {
    return value ? '"' + std::to_string(reinterpret_cast<intptr_t>(value)) + '"' : "null";
  } else if constexpr (std::is_pointer_v<T>) {
    return value ? toJson(*value) : "null";
  } else {
    std::string json;
    fields(value, [&json](const std::string& name, const auto& field) {
      json += (json.empty() ? "\"" : ",\"") + name + "\":" + toJson(field);
    });
    return "{" + json + "}";
  }
}

}  // namespace standin
