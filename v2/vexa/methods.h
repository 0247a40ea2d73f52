// The methods of a NodeVexaCloud object, by the file that defines them. index.d.ts says what each
// one does; method_table.cpp gives them their order and their presence tests.
#pragma once

#include <morvun/morvun.h>

#include "js/call.h"

namespace vexa {

class CloudEventCallback;

// Sets all the methods on a new object.
void defineCloudMethods(js::Call& call, napi_value object);

namespace methods {

using js::Call;
using morvun::VexaCloud;

using Plain = napi_value(Call& call);
template <class Object>
using On = napi_value(Call& call, Object& object);

// instance.cpp
Plain destroy;

// events.cpp
Plain onEvent;
On<CloudEventCallback> setSpecialEventCallback;

// room.cpp
On<VexaCloud> getSDKVersion, enterRoom, exitRoom, switchRoom, switchRole, connectOtherRoom,
    disconnectOtherRoom, setDefaultStreamRecvMode;

// publishing.cpp
On<VexaCloud> startPublishing, stopPublishing, startPublishCDNStream, stopPublishCDNStream;

// mixing.cpp
On<VexaCloud> setMixTranscodingConfig;

// messages.cpp
On<VexaCloud> sendCustomCmdMsg, sendSEIMsg, callExperimentalAPI;

// log_settings.cpp
On<VexaCloud> setLogLevel, setConsoleEnabled, setLogCompressEnabled, setLogDirPath, setLogCallback,
    onlineLog;
Plain writeLog;

}  // namespace methods
}  // namespace vexa
