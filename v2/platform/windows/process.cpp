#include <windows.h>

#include <shlobj.h>

#include "platform/platform.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION  // older headers lack it
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x2
#endif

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

// Sleep() counts whole milliseconds, and often ends only at the system's next tick, up to 15.6 ms
// later. A high-resolution timer, which Windows has had since version 1803, doesn't wait for it.
void sleepFor(std::chrono::microseconds time) {
  const HANDLE timer = CreateWaitableTimerExW(
      nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  LARGE_INTEGER due{};
  due.QuadPart = -10 * time.count();  // relative, in units of 100 ns
  if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    WaitForSingleObject(timer, INFINITE);
  } else {
    Sleep(static_cast<DWORD>((time.count() + 999) / 1000));
  }
  if (timer) CloseHandle(timer);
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
