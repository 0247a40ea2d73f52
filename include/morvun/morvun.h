// The media SDK, morvun.dll: its four exports, and through them all of its interfaces.
#pragma once

#include "cloud.h"
#include "player.h"

extern "C" {

// The process's one instance, made at the first call.
MORVUN_API morvun::VexaCloud* getVEXAShareInstance();

// Once this has returned, the instance calls none of its callbacks again.
MORVUN_API void destroyVEXAShareInstance();

// Players are independent of the shared instance. The result may be null.
MORVUN_API morvun::IKRVodPlayer* createKRVodPlayer(const char* mediaFilePath, bool repeat);

MORVUN_API void destroyKRVodPlayer(morvun::IKRVodPlayer** player);

}  // extern "C"
