/*
 * Creates, runs and frees a further Node.js environment through the C++ embedder interface,
 * borrowing the isolate and isolate data of the environment that is current on the calling thread.
 */
#include <node.h>

#include "embedder.h"

node::Environment* createEnvironment() {
  v8::Isolate* isolate = v8::Isolate::GetCurrent();
  node::Environment* first = node::GetCurrentEnvironment(isolate->GetCurrentContext());
  return node::CreateEnvironment(node::GetEnvironmentIsolateData(first), node::NewContext(isolate),
                                 {}, {}, node::EnvironmentFlags::kNoCreateInspector);
}

napi_value loadEnvironment(node::Environment* environment, std::string_view script) {
  const v8::Context::Scope scope(node::GetMainContext(environment));
  // A napi_value holds the same bits as a V8 local handle, hence the cast. ToLocalChecked() aborts
  // the process if the script throws.
  return reinterpret_cast<napi_value>(*node::LoadEnvironment(environment, script).ToLocalChecked());
}

void freeEnvironment(node::Environment* environment) { node::FreeEnvironment(environment); }
