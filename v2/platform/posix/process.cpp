#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/platform.h"

namespace vexa::platform {

std::string applicationDataFolder() {
  if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder) return folder;
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config";
  return {};
}

std::string hostExecutablePath() {
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}

void keepModuleLoaded() {
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&keepModuleLoaded), &self) != 0) {
    dlopen(self.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

void writeStandardOutput(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
    } else if (written < 0 && errno == EAGAIN) {  // Node makes a pipe non-blocking
      pollfd output{STDOUT_FILENO, POLLOUT, 0};
      poll(&output, 1, -1);
    } else if (written == 0 || errno != EINTR) {
      return;
    }
  }
}

std::tm localTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

void sleepFor(std::chrono::microseconds time) { std::this_thread::sleep_for(time); }

TimeZone timeZone() {
  static const TimeZone zone = [] {
    tzset();
    return TimeZone{static_cast<int32_t>(timezone / 60), daylight != 0};
  }();
  return zone;
}

}  // namespace vexa::platform
