// node.exe exports this interface as Microsoft C++, which MinGW can't link with. So each function
// is found by its decorated name, and called the way that compiler would: a handle is returned
// through a pointer, an object is passed by its address, and an empty object is all zeros.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "embedder.h"

namespace {

// Calls an export of the running executable by its decorated name. The types aren't checked
// against the name, so each caller must pass the arguments in the exact order and width that the
// function expects. For a function that returns nothing, the result is meaningless and must be
// ignored.
template <class... Arguments>
void* call(const char* name, Arguments... arguments) {
  const auto function =
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(nullptr), name));
  // Exits with the name printed, since going on would call a null pointer.
  if (!function) {
    std::fprintf(stderr, "This Node.js has no %s\n", name);
    std::exit(1);
  }
  return reinterpret_cast<void* (*)(Arguments...)>(function)(arguments...);
}

// Stands in for an empty vector, unique_ptr or std::function, whichever the called function
// expects at that address.
struct Empty {
  void* words[8] = {};
};

void* isolate() { return call("?GetCurrent@Isolate@v8@@SAPEAV12@XZ"); }

}  // namespace

node::Environment* createEnvironment() {
  // Has to equal Node's own flag, as no header included here supplies it.
  constexpr uint64_t kNoCreateInspector = 1 << 9;
  constexpr uint64_t kAnyThreadId = UINT64_MAX;
  void* context = nullptr;
  // A member function takes the object first and the address for the returned handle second. For
  // the free functions below, that address comes first.
  call("?GetCurrentContext@Isolate@v8@@QEAA?AV?$Local@VContext@v8@@@2@XZ", isolate(), &context);
  void* first = call(
      "?GetCurrentEnvironment@node@@YAPEAVEnvironment@1@V?$Local@VContext@v8@@@v8@@@Z", context);
  void* data =
      call("?GetEnvironmentIsolateData@node@@YAPEAVIsolateData@1@PEAVEnvironment@1@@Z", first);
  // Overwrites the caller's context with the new one; the null is an empty handle for the global
  // template.
  call(
      "?NewContext@node@@YA?AV?$Local@VContext@v8@@@v8@@PEAVIsolate@3@V?$Local@VObjectTemplate@v8@@"
      "@3@@Z",
      &context, isolate(), nullptr);
  // One empty vector serves for both the arguments and the exec arguments, which are taken by
  // const reference.
  Empty arguments, inspector;
  return static_cast<node::Environment*>(
      call("?CreateEnvironment@node@@YAPEAVEnvironment@1@PEAVIsolateData@1@V?$Local@VContext@v8@@@"
           "v8@@AEBV?$vector@V?$basic_string@DU?$char_traits@D@std@@V?$allocator@D@2@@std@@V?$"
           "allocator@V?$basic_string@DU?$char_traits@D@std@@V?$allocator@D@2@@std@@@2@@std@@"
           "2W4Flags@EnvironmentFlags@1@UThreadId@1@V?$unique_ptr@UInspectorParentHandle@node@@U?$"
           "default_delete@UInspectorParentHandle@node@@@std@@@7@@Z",
           data, context, &arguments, &arguments, kNoCreateInspector, kAnyThreadId, &inspector));
}

napi_value loadEnvironment(node::Environment* environment, std::string_view script) {
  // Microsoft's string_view holds the pointer before the size, while libstdc++ has them the other
  // way round, so the view is rebuilt instead of passed on.
  struct {
    const char* data;
    size_t size;
  } text{script.data(), script.size()};
  Empty preload;
  void* context = nullptr;
  napi_value result = nullptr;
  call("?GetMainContext@node@@YA?AV?$Local@VContext@v8@@@v8@@PEAVEnvironment@1@@Z", &context,
       environment);
  // Does by hand what a Context::Scope would do, so the Exit below must pair with it.
  call("?Enter@Context@v8@@QEAAXXZ", context);
  // If the script throws, the returned handle is empty and result is null.
  call(
      "?LoadEnvironment@node@@YA?AV?$MaybeLocal@VValue@v8@@@v8@@PEAVEnvironment@1@V?$basic_string_"
      "view@DU?$char_traits@D@std@@@std@@V?$function@$$A6AXPEAVEnvironment@node@@V?$Local@VValue@"
      "v8@@@v8@@1@Z@6@@Z",
      &result, environment, &text, &preload);
  call("?Exit@Context@v8@@QEAAXXZ", context);
  return result;
}

void freeEnvironment(node::Environment* environment) {
  call("?FreeEnvironment@node@@YAXPEAVEnvironment@1@@Z", environment);
}
