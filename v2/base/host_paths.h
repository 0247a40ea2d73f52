// Where the log lies unless the application says otherwise.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace vexa {

// The file name of the executable; "morvun.dll" if the path has no folder.
std::string getHostExeName(std::string_view path = platform::hostExecutablePath());

// The name without its extension; "vexa_electron" if it has none.
std::string getHostExeStem(std::string_view name = getHostExeName());

// morvun/log/<stem> in the application-data folder.
std::string defaultLogFolder();

}  // namespace vexa
