#include <windows.h>

#include "platform/platform.h"

namespace vexa::platform {
namespace {

std::string narrow(std::wstring_view text, UINT codePage) {
  text = text.substr(0, text.find(L'\0'));
  const auto convert = [=](char* out, size_t room) {
    return static_cast<size_t>(WideCharToMultiByte(codePage, 0, text.data(),
                                                   static_cast<int>(text.size()), out,
                                                   static_cast<int>(room), nullptr, nullptr));
  };
  std::string converted(convert(nullptr, 0), '\0');
  convert(converted.data(), converted.size());
  return converted;
}

}  // namespace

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

std::string wideToUtf8(std::wstring_view text) { return narrow(text, CP_UTF8); }

std::string utf8ToAnsi(const std::string& text) { return narrow(utf8ToWide(text), CP_ACP); }

}  // namespace vexa::platform
