// Publishing the local stream beyond the room. The outcomes arrive as events.
#include "vexa/forward.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa::methods {

napi_value startPublishing(Call& call, VexaCloud& cloud) {
  std::string streamId;
  uint32_t type = 0;
  if (!call.read({{"streamId", streamId}, {"type", type}})) return nullptr;
  LOG_INFO << "vexa_electron: startPublishing streamId:" << streamId << "|type:" << type;
  cloud.startPublishing(streamId.c_str(), type);
  return nullptr;
}

napi_value stopPublishing(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopPublishing);
}

napi_value startPublishCDNStream(Call& call, VexaCloud& cloud) {
  morvun::PublishCDNParam param;
  std::string url;
  if (!call.read({{"appId", param.appId}, {"bizId", param.bizId}, {"url", url}})) return nullptr;
  param.url = url.c_str();
  LOG_INFO << "vexa_electron: startPublishCDNStream";
  cloud.startPublishCDNStream(&param);
  return nullptr;
}

napi_value stopPublishCDNStream(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopPublishCDNStream);
}

}  // namespace vexa::methods
