#pragma once

#include <node_api.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/fields.h"

namespace standin {

// Reads JavaScript values as the SDK's types, and owns the memory that the results point to.
//
// Undefined leaves a value as it is. A pointer is read from null, from a Buffer (bytes), from an
// array (its elements, side by side) or from an object (one record). A mismatch throws.
class FromJs {
 public:
  explicit FromJs(napi_env env) : env_(env) {}

  template <class T>
  void read(napi_value value, T& out) {
    if (typeOf(value) == napi_undefined) return;
    if constexpr (std::is_same_v<T, bool>) {
      check(napi_get_value_bool(env_, value, &out));
    } else if constexpr (std::is_integral_v<T>) {
      int64_t number = 0;
      check(napi_get_value_int64(env_, value, &number));
      out = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
      double number = 0;
      check(napi_get_value_double(env_, value, &number));
      out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, void*>) {
      out = reinterpret_cast<void*>(as<intptr_t>(value));
    } else if constexpr (std::is_pointer_v<T>) {
      using Element = std::remove_const_t<std::remove_pointer_t<T>>;
      out = typeOf(value) == napi_null ? nullptr : readElements<Element>(value);
    } else {
      fields(out, [&](const char* name, auto& field) { read(property(value, name), field); });
    }
  }

  template <class T>
  T as(napi_value value) {
    T out{};
    read(value, out);
    return out;
  }

  // Shows JavaScript what native code has done to the bytes and the frames that were read. The
  // values must still be in scope.
  void writeBack() const {
    for (const auto& write : writeBacks_) write();
  }

  napi_valuetype typeOf(napi_value value) const {
    napi_valuetype type = napi_undefined;
    check(napi_typeof(env_, value, &type));
    return type;
  }

  uint32_t length(napi_value array) const {
    uint32_t count = 0;
    check(napi_get_array_length(env_, array, &count));
    return count;
  }

  napi_value element(napi_value array, uint32_t index) const {
    napi_value value = nullptr;
    check(napi_get_element(env_, array, index, &value));
    return value;
  }

 private:
  static void check(napi_status status) {
    if (status != napi_ok) throw std::invalid_argument("a value has the wrong type for the SDK");
  }

  napi_value property(napi_value object, const char* name) const {
    napi_value value = nullptr;
    check(napi_get_named_property(env_, object, name, &value));
    return value;
  }

  // Exactly as long as asked, so that a sanitizer sees a read beyond the end.
  template <class T>
  T* allocate(size_t count) {
    const std::shared_ptr<T[]> memory(new T[count]);
    owned_.emplace_back(memory, memory.get());
    return memory.get();
  }

  template <class T>
  T* readElements(napi_value value) {
    size_t size = 0;
    if constexpr (std::is_same_v<T, char>) {
      check(napi_get_value_string_utf8(env_, value, nullptr, 0, &size));
      char* text = allocate<char>(size + 1);
      check(napi_get_value_string_utf8(env_, value, text, size + 1, nullptr));
      return text;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
      void* data = nullptr;
      check(napi_get_buffer_info(env_, value, &data, &size));
      auto* bytes = allocate<uint8_t>(size);
      std::copy_n(static_cast<uint8_t*>(data), size, bytes);
      writeBacks_.emplace_back([=] { std::copy_n(bytes, size, static_cast<uint8_t*>(data)); });
      return bytes;
    } else {
      bool isArray = false;
      check(napi_is_array(env_, value, &isArray));
      const uint32_t count = isArray ? length(value) : 1;
      T* records = allocate<T>(count);
      for (uint32_t i = 0; i < count; ++i) read(isArray ? element(value, i) : value, records[i]);
      if constexpr (std::is_same_v<T, SdkVideoFrame>) {
        writeBacks_.emplace_back([=, this] { writeNumbers(*records, value); });
      }
      return records;
    }
  }

  void writeNumbers(const SdkVideoFrame& frame, napi_value object) const {
    fields(frame, [&]<class T>(const char* name, const T& field) {
      if constexpr (std::is_integral_v<T>) {
        napi_value number = nullptr;
        check(napi_create_int64(env_, static_cast<int64_t>(field), &number));
        check(napi_set_named_property(env_, object, name, number));
      }
    });
  }

  napi_env env_;
  std::vector<std::shared_ptr<void>> owned_;
  std::vector<std::function<void()>> writeBacks_;
};

}  // namespace standin
