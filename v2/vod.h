// On-demand players. They belong to the process: neither destroy() nor the end of an environment
// touches them, and their table, like the methods, is for one JavaScript thread at a time.
#pragma once

#include "js/call.h"

namespace vexa::methods {

napi_value createVodPlayer(js::Call& call);
napi_value destroyVodPlayer(js::Call& call);

}  // namespace vexa::methods
