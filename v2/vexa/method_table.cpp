#include "js/method.h"
#include "vexa/instance.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

// clang-format off
#define ALWAYS(name) js::Method{#name, methods::name}
#define WITH(global, name) js::Method{#name, js::with<global, methods::name>}
#define WITH_CLOUD(name) WITH(g_vexaCloud, name)
// clang-format on

namespace vexa {
namespace {

// JavaScript sees the properties in this order.
constexpr js::Method kMethods[] = {
    WITH_CLOUD(getSDKVersion),
    ALWAYS(onEvent),
    WITH(g_eventCallback, setSpecialEventCallback),

    WITH_CLOUD(enterRoom),
    WITH_CLOUD(exitRoom),
    WITH_CLOUD(switchRoom),
    WITH_CLOUD(switchRole),
    WITH_CLOUD(connectOtherRoom),
    WITH_CLOUD(disconnectOtherRoom),
    WITH_CLOUD(setDefaultStreamRecvMode),

    WITH_CLOUD(startPublishing),
    WITH_CLOUD(stopPublishing),
    WITH_CLOUD(startPublishCDNStream),
    WITH_CLOUD(stopPublishCDNStream),
    WITH_CLOUD(setMixTranscodingConfig),

    WITH_CLOUD(sendCustomCmdMsg),
    WITH_CLOUD(sendSEIMsg),

    WITH_CLOUD(setLogLevel),
    WITH_CLOUD(setConsoleEnabled),
    WITH_CLOUD(setLogCompressEnabled),
    WITH_CLOUD(setLogDirPath),
    WITH_CLOUD(setLogCallback),
    WITH_CLOUD(callExperimentalAPI),

    ALWAYS(destroy),
    ALWAYS(writeLog),
    WITH_CLOUD(onlineLog),
};

}  // namespace

void defineCloudMethods(js::Call& call, napi_value object) {
  js::defineMethods<kUnit, kMethods>(call, object);
}

}  // namespace vexa
