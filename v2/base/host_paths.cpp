#include "base/host_paths.h"

#include "base/text.h"

namespace vexa {

using platform::kSeparator;

std::string getHostExeName(std::string_view path) {
  const size_t separator = path.rfind(kSeparator);
  return std::string(separator == std::string_view::npos ? "morvun.dll"
                                                         : path.substr(separator + 1));
}

std::string getHostExeStem(std::string_view name) {
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? "vexa_electron" : name.substr(0, dot));
}

std::string defaultLogFolder() {
  return concat(platform::applicationDataFolder(), kSeparator, "morvun", kSeparator, "log",
                kSeparator, getHostExeStem());
}

}  // namespace vexa
