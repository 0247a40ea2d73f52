#pragma once

#include <string>
#include <string_view>

namespace vexa {

// A text from the SDK or a plugin, where null counts as empty.
inline std::string_view textOrEmpty(const char* text) { return text ? text : ""; }

// A text for a field of the SDK's that is null when unset.
inline const char* nullIfEmpty(const std::string& text) {
  return text.empty() ? nullptr : text.c_str();
}

template <class... Texts>
std::string concat(const Texts&... texts) {
  std::string joined;
  ((joined += texts), ...);
  return joined;
}

}  // namespace vexa
