#pragma once

#include <functional>
#include <string>

#include "control/from_js.h"
#include "tap.h"

namespace standin {

// One operation of a callback interface, with its arguments. It may be run on any thread, for as
// long as the FromJs that read the arguments lives. It returns the operation's result as JSON.
using BoundCallback = std::function<std::string(const Argument& sink)>;

BoundCallback bindCallback(const std::string& name, FromJs& from, napi_value arguments);

}  // namespace standin
