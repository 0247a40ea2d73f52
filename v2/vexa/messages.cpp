// Application data that travels through the SDK.
#include "vexa/forward.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

constexpr size_t kLongestCommand = 1023;

const uint8_t* bytesOf(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}
uint32_t sizeOf(const std::string& text) { return static_cast<uint32_t>(text.size()); }

}  // namespace

napi_value sendCustomCmdMsg(Call& call, VexaCloud& cloud) {
  uint32_t cmdId = 0;
  std::string message;
  bool reliable = false, order = false;
  if (!call.read({{"cmdId", cmdId}, {"msg", message}, {"reliable", reliable}, {"order", order}})) {
    return nullptr;
  }
  // Part of a command would reach the peer as damaged data, so a long one isn't sent at all.
  const bool sent =
      message.size() <= kLongestCommand &&
      cloud.sendCustomCmdMsg(cmdId, bytesOf(message), sizeOf(message), reliable, order);
  LOG_INFO << "vexa_electron: sendCustomCmdMsg cmdId:" << cmdId << ", result:" << sent;
  return call.check(js::make(call.env(), sent));
}

napi_value sendSEIMsg(Call& call, VexaCloud& cloud) {
  std::string message;
  uint32_t repeat = 0;
  if (!call.read({{"msg", message}, {"repeat", repeat}})) return nullptr;
  const bool sent = cloud.sendSEIMsg(bytesOf(message), sizeOf(message), repeat);
  LOG_INFO << "vexa_electron: sendSEIMsg result:" << sent;
  return call.check(js::make(call.env(), sent));
}

napi_value callExperimentalAPI(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::callExperimentalAPI, "jsonStr");
}

}  // namespace vexa::methods
