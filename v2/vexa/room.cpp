// Entering, switching and leaving rooms. The outcomes arrive as events.
#include "base/text.h"
#include "vexa/forward.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

const char* emptyIfNull(const std::optional<std::string>& text) {
  return text ? text->c_str() : "";
}

}  // namespace

napi_value getSDKVersion(Call& call, VexaCloud& cloud) {
  const char* version = cloud.getSDKVersion();
  LOG_INFO << "vexa_electron: getSDKVersion version:" << version;
  return js::make(call.env(), textOrEmpty(version)).value;
}

napi_value enterRoom(Call& call, VexaCloud& cloud) {
  morvun::RoomParams params;
  js::WholeText strRoomId;
  std::string userId, userSig;
  std::optional<std::string> privateMapKey, businessInfo, userDefineRecordId, streamId;
  uint32_t scene = 0;
  if (!call.read({{"sdkAppId", params.sdkAppId},
                  {"roomId", params.roomId},
                  {"strRoomId", strRoomId},
                  {"userId", userId},
                  {"userSig", userSig},
                  {"privateMapKey", privateMapKey},
                  {"businessInfo", businessInfo},
                  {"role", params.role},
                  {"userDefineRecordId", userDefineRecordId},
                  {"streamId", streamId},
                  {"scene", scene}})) {
    return nullptr;
  }
  params.strRoomId = nullIfEmpty(strRoomId);
  params.userId = userId.c_str();
  params.userSig = userSig.c_str();
  params.privateMapKey = emptyIfNull(privateMapKey);
  params.businessInfo = emptyIfNull(businessInfo);
  params.userDefineRecordId = emptyIfNull(userDefineRecordId);
  params.streamId = emptyIfNull(streamId);
  LOG_INFO << "vexa_electron: enterRoom appId:" << params.sdkAppId << "|roomId:" << params.roomId
           << "|userId:" << userId << "|role:" << params.role << "|scene:" << scene;
  cloud.enterRoom(&params, scene);
  return nullptr;
}

napi_value exitRoom(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::exitRoom);
}

napi_value switchRoom(Call& call, VexaCloud& cloud) {
  LOG_INFO << "vexa_electron: switchRoom";
  morvun::SwitchRoomConfig config = morvun::SwitchRoomConfig();  // zeroes the padding too
  std::string strRoomId, userSig, privateMapKey;
  if (!call.read({{"roomId", config.roomId},
                  {"strRoomId", strRoomId},
                  {"userSig", userSig},
                  {"privateMapKey", privateMapKey}})) {
    return nullptr;
  }
  config.strRoomId = nullIfEmpty(strRoomId);
  config.userSig = nullIfEmpty(userSig);
  config.privateMapKey = nullIfEmpty(privateMapKey);
  cloud.switchRoom(&config);
  return nullptr;
}

napi_value switchRole(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::switchRole, "role");
}

napi_value connectOtherRoom(Call& call, VexaCloud& cloud) {
  std::string params;
  if (!call.read({{"params", params}})) return nullptr;
  LOG_INFO << "vexa_electron: connectOtherRoom param:" << params;
  cloud.connectOtherRoom(params.c_str());
  return nullptr;
}

napi_value disconnectOtherRoom(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::disconnectOtherRoom);
}

napi_value setDefaultStreamRecvMode(Call& call, VexaCloud& cloud) {
  bool audio = false, video = false;
  if (!call.read({{"autoRecvAudio", audio}, {"autoRecvVideo", video}})) return nullptr;
  LOG_INFO << "vexa_electron: setDefaultStreamRecvMode autoRecvAudio:" << audio
           << "|autoRecvVideo:" << video;
  cloud.setDefaultStreamRecvMode(audio, video);
  return nullptr;
}

}  // namespace vexa::methods
