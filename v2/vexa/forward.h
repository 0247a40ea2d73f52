// The whole of a method that hands at most one argument to one operation, and whose line is
// "vexa_electron: <method>" or "vexa_electron: <method> <argument>:<value>".
#pragma once

#include <morvun/morvun.h>

#include <string>
#include <type_traits>

#include "js/call.h"
#include "vexa/unit.h"

namespace vexa::methods {

// The object that has the operation. A manager is asked for anew each time, and may be null.
template <class Owner>
Owner* ownerIn(morvun::VexaCloud& cloud) {
  if constexpr (std::is_same_v<Owner, morvun::DeviceManager>) {
    return cloud.getDeviceManager();
  } else if constexpr (std::is_same_v<Owner, morvun::MusicManager>) {
    return cloud.getMusicManager();
  } else {
    return &cloud;
  }
}

template <class Owner>
napi_value forward(js::Call& call, morvun::VexaCloud& cloud, void (Owner::*operation)(),
                   int line = __builtin_LINE()) {
  LOG_INFO_AT(line) << "vexa_electron: " << call.name();
  if (auto* owner = ownerIn<Owner>(cloud)) (owner->*operation)();
  return nullptr;
}

template <class Owner, class Parameter>
napi_value forward(js::Call& call, morvun::VexaCloud& cloud, void (Owner::*operation)(Parameter),
                   const char* argument, int line = __builtin_LINE()) {
  constexpr bool kIsText = std::is_same_v<Parameter, const char*>;
  std::conditional_t<kIsText, std::string, Parameter> value{};
  if (!call.read({{argument, value}}, line)) return nullptr;
  LOG_INFO_AT(line) << "vexa_electron: " << call.name() << " " << argument << ":" << value;
  if (auto* owner = ownerIn<Owner>(cloud)) {
    if constexpr (kIsText) {
      (owner->*operation)(value.c_str());
    } else {
      (owner->*operation)(value);
    }
  }
  return nullptr;
}

}  // namespace vexa::methods
