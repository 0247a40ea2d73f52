// Steps that methods of several areas have in common.
#pragma once

#include <morvun/parameters.h>

#include <memory>
#include <string>

#include "js/call.h"

namespace vexa::methods {

// Reads the next six arguments.
bool readEncoderParam(js::Call& call, morvun::VideoEncParam& param, int line = __builtin_LINE());

// Logs the record's five numbers.
LogStream& operator<<(LogStream& stream, const morvun::VideoEncParam& param);

// Reads the one argument as a text. Unlike all others, its error text has no quotes around the
// name.
bool readPath(js::Call& call, std::string& path, int line = __builtin_LINE());

// Owns a list that the SDK handed out.
struct Release {
  template <class List>
  void operator()(List* list) const {
    list->release();
  }
};
template <class List>
using SdkList = std::unique_ptr<List, Release>;

}  // namespace vexa::methods
