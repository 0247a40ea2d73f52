#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/platform.h"

namespace vexa::platform {

std::string utf8ToAnsi(const std::string& text) { return text; }

std::string folderOfAnsiPath(const std::string& path) {
  return path.substr(0, path.find_last_of(R"(\/)") + 1);
}

uint32_t alreadyExistsError() { return EEXIST; }

uint32_t Library::open(const std::string& ansiPath) {
  close();
  // For the empty path, dlopen would give the executable itself.
  if (!ansiPath.empty()) handle_ = dlopen(ansiPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_) return 0;
  // It gives no number: either the file can't be read, or it is no usable library.
  return static_cast<uint32_t>(access(ansiPath.c_str(), R_OK) != 0 ? errno : ENOEXEC);
}

void Library::close() {
  if (handle_) dlclose(std::exchange(handle_, nullptr));
}

Library::AnyFunction* Library::findAny(const char* name) const {
  return reinterpret_cast<AnyFunction*>(dlsym(handle_, name));
}

}  // namespace vexa::platform
