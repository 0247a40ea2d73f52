#include <windows.h>

#include "platform/platform.h"

namespace vexa::platform {

std::wstring utf8ToWide(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  const auto convert = [text](wchar_t* out, size_t room) {
    return static_cast<size_t>(MultiByteToWideChar(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(room)));
  };
  std::wstring wide(convert(nullptr, 0), L'\0');
  convert(wide.data(), wide.size());
  return wide;
}

std::string wideToUtf8(std::wstring_view text) {
  text = text.substr(0, text.find(L'\0'));
  const auto convert = [text](char* out, size_t room) {
    return static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(),
                                                   static_cast<int>(text.size()), out,
                                                   static_cast<int>(room), nullptr, nullptr));
  };
  std::string utf8(convert(nullptr, 0), '\0');
  convert(utf8.data(), utf8.size());
  return utf8;
}

}  // namespace vexa::platform
