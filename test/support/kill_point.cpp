// Preloaded into a test's process, it kills the process with SIGKILL at a write to a day file, as a
// crash would: VEXA_KILL_AT="N:before", "N:during:BYTES" or "N:after" names the Nth such write of
// the process and the moment. "during" writes the first BYTES bytes, or half when BYTES is not
// given, and is killed then. With VEXA_SHOW_REFUSALS set, it writes "-" to standard error for each
// lock of a day file that is refused.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using Write = ssize_t(int, const void*, size_t);
using Flock = int(int, int);

Write* realWrite() {
  static Write* const real = reinterpret_cast<Write*>(dlsym(RTLD_NEXT, "write"));
  return real;
}

struct KillPoint {
  long at = 0;  // 0 for none
  char when[8] = {};
  long bytes = -1;
};

KillPoint readKillPoint() {
  KillPoint point;
  if (const char* text = std::getenv("VEXA_KILL_AT")) {
    std::sscanf(text, "%ld:%7[a-z]:%ld", &point.at, point.when, &point.bytes);
  }
  return point;
}

bool isDayFile(int descriptor) {
  char link[64];
  char path[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, path, sizeof path);
  if (length <= 0) return false;
  const std::string_view name(path, static_cast<size_t>(length));
  const size_t slash = name.rfind('/');
  return name.substr(slash + 1).starts_with("vexa_electron_") && name.ends_with(".log");
}

[[noreturn]] void die() {
  kill(getpid(), SIGKILL);
  for (;;) pause();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t write(int descriptor, const void* bytes,
                                                                size_t count) {
  Write* const real = realWrite();
  static const KillPoint point = readKillPoint();
  static std::atomic<long> writes = 0;
  if (point.at == 0 || !isDayFile(descriptor) || ++writes != point.at) {
    return real(descriptor, bytes, count);
  }
  const std::string_view when = point.when;
  if (when == "during") {
    const size_t part = point.bytes < 0 ? count / 2 : static_cast<size_t>(point.bytes);
    real(descriptor, bytes, part < count ? part : count);
  } else if (when == "after") {
    real(descriptor, bytes, count);
  }
  die();
}

extern "C" __attribute__((visibility("default"))) int flock(int descriptor, int operation) {
  static Flock* const real = reinterpret_cast<Flock*>(dlsym(RTLD_NEXT, "flock"));
  static const bool shows = std::getenv("VEXA_SHOW_REFUSALS") != nullptr;
  const int result = real(descriptor, operation);
  if (result != 0 && errno == EWOULDBLOCK && shows && isDayFile(descriptor)) {
    realWrite()(STDERR_FILENO, "-", 1);
    errno = EWOULDBLOCK;
  }
  return result;
}
