// Node's embedder interface, as far as a second environment needs it. posix.cpp and windows.cpp
// implement this.
#pragma once

#include <node_api.h>

#include <string_view>

namespace node {
class Environment;
}

// On this thread and this isolate, with a context of its own.
node::Environment* createEnvironment();

// Runs the body of a function in it, and gives what that returns.
napi_value loadEnvironment(node::Environment* environment, std::string_view script);

void freeEnvironment(node::Environment* environment);
