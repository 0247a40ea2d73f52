// Wide text is UTF-32 here. The C library's conversions follow the host's locale, so they won't do.
#include <bit>

#include "platform/platform.h"

namespace vexa::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// How many continuation bytes follow the first byte of the character's UTF-8 form.
int continuationsOf(char32_t code) {
  if (code < 0x80) return 0;
  if (code < 0x800) return 1;
  return code < 0x10000 ? 2 : 3;
}

bool isCharacter(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

char32_t takeCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = first & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return isCharacter(code) && continuationsOf(code) == length - 1 ? code : kReplacement;
}

}  // namespace

std::wstring utf8ToWide(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::wstring wide;
  while (!text.empty()) wide += static_cast<wchar_t>(takeCharacter(text));
  return wide;
}

std::string wideToUtf8(std::wstring_view text) {
  constexpr char32_t kFirstByte[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string utf8;
  for (const wchar_t unit : text.substr(0, text.find(L'\0'))) {
    auto code = std::bit_cast<char32_t>(unit);
    if (!isCharacter(code)) code = kReplacement;
    int rest = continuationsOf(code);
    utf8 += static_cast<char>(kFirstByte[rest] | code >> (6 * rest));
    while (rest-- > 0) utf8 += static_cast<char>(0x80 | (code >> (6 * rest) & 0x3F));
  }
  return utf8;
}

}  // namespace vexa::platform
