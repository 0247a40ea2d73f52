#include <windows.h>

#include <shlobj.h>

#include "platform/platform.h"

namespace vexa::platform {

std::string applicationDataFolder() {
  wchar_t folder[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
  return wideToUtf8(folder);
}

std::string hostExecutablePath() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  return wideToUtf8(path);
}

void keepModuleLoaded() {
  static const wchar_t inThisModule = 0;
  HMODULE self = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     &inThisModule, &self);
}

void writeStandardOutput(std::string_view bytes) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()),
            &written, nullptr);
}

std::tm localTime(std::time_t time) {
  std::tm local{};
  localtime_s(&local, &time);
  return local;
}

TimeZone timeZone() {
  static const TimeZone zone = [] {
    TIME_ZONE_INFORMATION information{};
    GetTimeZoneInformation(&information);
    return TimeZone{information.Bias, information.DaylightDate.wMonth != 0};
  }();
  return zone;
}

}  // namespace vexa::platform
