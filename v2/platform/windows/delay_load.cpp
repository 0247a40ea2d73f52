// Node-API is imported from "node.exe", but every Electron application renames its executable. So
// the imports are delay-loaded, and this hook answers with the process that loaded the addon.
#include <windows.h>

#include <delayimp.h>
#include <node_api.h>

#include <cstring>

namespace {

FARPROC WINAPI resolveHost(unsigned event, DelayLoadInfo* info) {
  if (event != dliNotePreLoadLibrary || _stricmp(info->szDll, "node.exe") != 0) return nullptr;
  return reinterpret_cast<FARPROC>(GetModuleHandleW(nullptr));
}

#ifdef __MINGW32__
// The stubs that dlltool makes don't keep floating-point arguments while they bind an import. The
// one function that takes such an argument is therefore bound by a call that does nothing.
[[maybe_unused]] const napi_status g_boundEarly = napi_create_double(nullptr, 0, nullptr);
#endif

}  // namespace

// Constant under MSVC and not under MinGW.
decltype(__pfnDliNotifyHook2) __pfnDliNotifyHook2 = resolveHost;
