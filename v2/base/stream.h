#pragma once

#include <cstdio>
#include <memory>

namespace vexa {

struct StreamCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

}  // namespace vexa
