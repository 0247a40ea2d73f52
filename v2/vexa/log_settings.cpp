// The settings of the SDK's log, and JavaScript's own lines.
#include "base/json.h"
#include "base/log_writer.h"
#include "base/text.h"
#include "vexa/forward.h"
#include "vexa/instance.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa::methods {

napi_value setLogLevel(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setLogLevel, "level");
}

napi_value setConsoleEnabled(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setConsoleEnabled, "enabled");
}

napi_value setLogCompressEnabled(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setLogCompressEnabled, "enabled");
}

napi_value setLogDirPath(Call& call, VexaCloud& cloud) {
  std::string path;
  if (!call.read({{"path", path}})) return nullptr;
  LOG_INFO << "vexa_electron: setLogDirPath path:" << path;
  cloud.setLogDirPath(path.c_str());
  startLogWriter(path);
  return nullptr;
}

napi_value setLogCallback(Call& call, VexaCloud& cloud) {
  const auto type = call.expect(1) ? call.typeOf(call[0]) : std::nullopt;
  if (!type) return nullptr;

  if (type == napi_null) {
    LOG_INFO << "vexa_electron: setLogCallback null";
    cloud.setLogCallback(nullptr);
    g_logCallback->releaseJsCallback();
  } else {
    LOG_INFO << "vexa_electron: setLogCallback";
    g_logCallback->setJsCallback(call.env(), call.info());
    cloud.setLogCallback(g_logCallback.get());
  }
  return nullptr;
}

napi_value writeLog(Call& call) {
  std::string text;
  if (!call.read({{"logStr", text}})) return nullptr;
  LOG_INFO << "vexa_electron_js: " << text;
  return nullptr;
}

napi_value onlineLog(Call& call, VexaCloud& cloud) {
  const int32_t enterRoomResult = g_eventCallback->getEnterRoomResult();
  int32_t key = 0;
  if (!call.expect(4) || !call.next({{"log_key", key}})) return nullptr;
  if (enterRoomResult < 1 || key != enterRoomResult) return nullptr;

  int32_t level = 0;
  std::string message, moreMessage;
  if (!call.next({{"level", level}, {"msg", message}, {"more_msg", moreMessage}})) return nullptr;
  const std::string json = concat(R"({"api":"reportOnlineLog","params":{"level":)",
                                  std::to_string(level), R"(, "msg": )", jsonString(message),
                                  R"(, "more_msg": )", jsonString(moreMessage), "}}");
  LOG_INFO << "vexa_electron: onlineLog " << json;
  cloud.callExperimentalAPI(json.c_str());
  return nullptr;
}

}  // namespace vexa::methods
