#include "js/call.h"

#include <cstring>

#include "base/text.h"

namespace vexa::js {
namespace {

// Each returns null, or the word for the type that the value should have had.

const char* unless(napi_status status, const char* type) {
  return status == napi_ok ? nullptr : type;
}

const char* readValue(napi_env env, napi_value value, bool* target) {
  return unless(napi_get_value_bool(env, value, target), "boolean");
}

const char* readValue(napi_env env, napi_value value, int32_t* target) {
  return unless(napi_get_value_int32(env, value, target), "number");
}

const char* readValue(napi_env env, napi_value value, uint32_t* target) {
  return unless(napi_get_value_uint32(env, value, target), "number");
}

const char* readValue(napi_env env, napi_value value, int64_t* target) {
  return unless(napi_get_value_int64(env, value, target), "number");
}

const char* readValue(napi_env env, napi_value value, double* target) {
  return unless(napi_get_value_double(env, value, target), "number");
}

const char* readWhole(napi_env env, napi_value value, std::string& text) {
  size_t length = 0;
  napi_status status = napi_get_value_string_utf8(env, value, nullptr, 0, &length);
  if (status == napi_ok) {
    text.resize(length);
    status = napi_get_value_string_utf8(env, value, text.data(), length + 1, nullptr);
  }
  return unless(status, "string");
}

const char* readValue(napi_env env, napi_value value, WholeText* target) {
  return readWhole(env, value, *target);
}

const char* readValue(napi_env env, napi_value value, std::string* target) {
  const char* expected = readWhole(env, value, *target);
  target->resize(std::strlen(target->c_str()));
  return expected;
}

const char* readValue(napi_env env, napi_value value, ShortText* target) {
  char text[1024] = {};
  const napi_status status = napi_get_value_string_utf8(env, value, text, sizeof text, nullptr);
  target->assign(text);
  return unless(status, "string");
}

const char* readValue(napi_env env, napi_value value, std::optional<std::string>* target) {
  return readValue(env, value, &target->emplace());
}

const char* readValue(napi_env /*env*/, napi_value value, napi_value* target) {
  *target = value;
  return nullptr;
}

const char* readInto(napi_env env, napi_value value, Target target) {
  return std::visit([=](auto* variable) { return readValue(env, value, variable); }, target);
}

}  // namespace

size_t Call::fetch() {
  size_t count = kMostArguments;
  return napi_get_cb_info(env_, info_, &count, values_, &receiver_, nullptr) == napi_ok ? count : 0;
}

bool Call::expect(size_t count, int line) {
  return fetch() == count || refuseCount(std::to_string(count), line);
}

bool Call::expectEither(size_t count, size_t otherCount, int line) {
  const size_t passed = fetch();
  return passed == count || passed == otherCount ||
         refuseCount(concat(std::to_string(count), " or ", std::to_string(otherCount)), line);
}

bool Call::refuseCount(std::string_view counts, int line) {
  raiseNamed(concat("invalid arguments: the number of arguments must be ", counts, "."), line);
  return false;
}

bool Call::next(Arguments arguments, int line) {
  for (const Argument& argument : arguments) {
    const size_t index = next_++;
    if (!convert(values_[index], "args", index, argument, line)) return false;
  }
  return true;
}

bool Call::convert(napi_value value, const char* list, size_t index, const Argument& argument,
                   int line) {
  const auto place = [&] { return concat(list, "[", std::to_string(index), "]"); };
  if (std::holds_alternative<std::optional<std::string>*>(argument.target)) {
    const auto type = typeOf(value, concat("napi_typeof ", place(), " error."), line);
    if (!type || type == napi_null) return type.has_value();
  }

  const char* expected = readInto(env_, value, argument.target);
  if (!expected) return true;
  raise(concat("invalid arguments: expects ", place(), "/\"", argument.name, "\" to be ", expected,
               "."),
        line);
  return false;
}

bool Call::tryRead(napi_value value, Target target) const { return !readInto(env_, value, target); }

std::optional<napi_valuetype> Call::typeOf(napi_value value, std::string_view failure, int line) {
  napi_valuetype type = napi_undefined;
  if (napi_typeof(env_, value, &type) == napi_ok) return type;
  raiseNamed(failure, line);
  return std::nullopt;
}

napi_value Call::check(Made made, std::string_view label, int line) {
  if (made.value) return made.value;
  return raiseNamed(concat(made.call, label.empty() ? "" : " ", label, " error."), line);
}

bool Call::set(napi_value object, const char* name, Made made, std::string_view label, int line) {
  return check(made, label, line) &&
         (napi_set_named_property(env_, object, name, made.value) == napi_ok ||
          check({"napi_set_named_property", nullptr}, label, line));
}

bool Call::setElement(napi_value array, uint32_t index, napi_value value, std::string_view label,
                      int line) {
  return napi_set_element(env_, array, index, value) == napi_ok ||
         check({"napi_set_element", nullptr}, label, line);
}

std::nullptr_t Call::raise(std::string_view message, int line) {
  napi_throw_type_error(env_, nullptr, errorText(message, line).c_str());
  return nullptr;
}

std::nullptr_t Call::raiseNamed(std::string_view message, int line) {
  return raise(concat("[", scope_, method_, "] ", message), line);
}

std::nullptr_t Call::raiseError(std::string_view message, int line) {
  napi_throw_error(env_, nullptr, errorText(message, line).c_str());
  return nullptr;
}

std::string Call::errorText(std::string_view message, int line) const {
  return concat("[", unit_->path(), ":", std::to_string(line), "] [", method_, "] ", message);
}

}  // namespace vexa::js
