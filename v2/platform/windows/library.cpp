#include <windows.h>

#include <utility>

#include "platform/platform.h"

namespace vexa::platform {

// By characters: in the code pages of East Asia, the second byte of one may look like a "\".
std::string folderOfAnsiPath(const std::string& path) {
  size_t length = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsDBCSLeadByte(static_cast<BYTE>(path[i]))) {
      ++i;
    } else if (path[i] == '\\' || path[i] == '/') {
      length = i + 1;
    }
  }
  return path.substr(0, length);
}

uint32_t alreadyExistsError() { return ERROR_ALREADY_EXISTS; }

uint32_t Library::open(const std::string& ansiPath) {
  close();
  // With this flag, the library's own folder is searched for its dependencies.
  handle_ = LoadLibraryExA(ansiPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  return handle_ ? 0 : GetLastError();
}

void Library::close() {
  if (handle_) FreeLibrary(static_cast<HMODULE>(std::exchange(handle_, nullptr)));
}

Library::AnyFunction* Library::findAny(const char* name) const {
  return reinterpret_cast<AnyFunction*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace vexa::platform
