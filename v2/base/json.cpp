#include "base/json.h"

namespace vexa {

std::string jsonString(std::string_view text) {
  constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
  constexpr std::string_view kHexDigits = "0123456789abcdef";

  std::string json = "\"";
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    if (const size_t index = kEscaped.find(character); index != std::string_view::npos) {
      json += {'\\', kEscapeLetters[index]};
    } else if (byte < 0x20) {
      json += {'\\', 'u', '0', '0', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    } else {
      json += character;
    }
  }
  return json += '"';
}

}  // namespace vexa
