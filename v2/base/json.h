#pragma once

#include <string>
#include <string_view>

namespace vexa {

// The text as a JSON string (RFC 8259), with its quotes. Bytes beyond ASCII pass unchanged.
std::string jsonString(std::string_view text);

}  // namespace vexa
