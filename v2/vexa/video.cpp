// Local and remote video. The SDK is never given a window to draw in: see frames.cpp.
#include "vexa/forward.h"
#include "vexa/methods.h"
#include "vexa/shared_steps.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

bool readRenderParams(Call& call, morvun::RenderParams& params) {
  return call.next({{"rotation", params.rotation},
                    {"fillMode", params.fillMode},
                    {"mirrorType", params.mirrorType}});
}

LogStream& operator<<(LogStream& stream, const morvun::RenderParams& params) {
  return stream << "rotation:" << params.rotation << "|fillMode:" << params.fillMode
                << "|mirrorType:" << params.mirrorType;
}

}  // namespace

napi_value startLocalPreview(Call& /*call*/, VexaCloud& cloud) {
  LOG_INFO << "vexa_electron: startLocalPreview";
  cloud.startLocalPreview(nullptr);
  return nullptr;
}

napi_value stopLocalPreview(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopLocalPreview);
}

napi_value muteLocalVideo(Call& call, VexaCloud& cloud) {
  int32_t streamType = 0;
  bool mute = false;
  if (!call.read({{"streamType", streamType}, {"mute", mute}})) return nullptr;
  LOG_INFO << "vexa_electron: muteLocalVideo streamType:" << streamType << " mute:" << mute;
  cloud.muteLocalVideo(streamType, mute);
  return nullptr;
}

napi_value startRemoteView(Call& call, VexaCloud& cloud) {
  std::string userId;
  int32_t streamType = 0;
  if (!call.read({{"userId", userId}, {"streamType", streamType}})) return nullptr;
  LOG_INFO << "vexa_electron: startRemoteView userId:" << userId << " streamType:" << streamType;
  cloud.startRemoteView(userId.c_str(), streamType, nullptr);
  return nullptr;
}

napi_value stopRemoteView(Call& call, VexaCloud& cloud) {
  std::string userId;
  int32_t streamType = 0;
  if (!call.read({{"userId", userId}, {"streamType", streamType}})) return nullptr;
  LOG_INFO << "vexa_electron: stopRemoteView userId:" << userId << " streamType:" << streamType;
  cloud.stopRemoteView(userId.c_str(), streamType);
  return nullptr;
}

napi_value stopAllRemoteView(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopAllRemoteView);
}

napi_value muteRemoteVideoStream(Call& call, VexaCloud& cloud) {
  std::string userId;
  int32_t streamType = 0;
  bool mute = false;
  if (!call.read({{"userId", userId}, {"streamType", streamType}, {"mute", mute}})) return nullptr;
  LOG_INFO << "vexa_electron: muteRemoteVideoStream userId:" << userId
           << "|streamType:" << streamType << "|mute:" << mute;
  cloud.muteRemoteVideoStream(userId.c_str(), streamType, mute);
  return nullptr;
}

napi_value muteAllRemoteVideoStreams(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::muteAllRemoteVideoStreams, "mute");
}

napi_value setRemoteVideoStreamType(Call& call, VexaCloud& cloud) {
  std::string userId;
  int32_t type = 0;
  if (!call.read({{"userId", userId}, {"type", type}})) return nullptr;
  LOG_INFO << "vexa_electron: setRemoteVideoStreamType userId:" << userId << "|type:" << type;
  cloud.setRemoteVideoStreamType(userId.c_str(), type);
  return nullptr;
}

napi_value snapshotVideo(Call& call, VexaCloud& cloud) {
  std::string userId;
  int32_t type = 0;
  if (!call.read({{"userId", userId}, {"type", type}})) return nullptr;
  cloud.snapshotVideo(userId.c_str(), type, 0);
  return nullptr;
}

napi_value setBeautyStyle(Call& call, VexaCloud& cloud) {
  uint32_t style = 0, beauty = 0, white = 0, ruddiness = 0;
  if (!call.read(
          {{"style", style}, {"beauty", beauty}, {"white", white}, {"ruddiness", ruddiness}}))
    return nullptr;
  LOG_INFO << "vexa_electron: setBeautyStyle style:" << style << "|beauty:" << beauty
           << "|white:" << white << "|ruddiness:" << ruddiness;
  cloud.setBeautyStyle(style, beauty, white, ruddiness);
  return nullptr;
}

// Applications call it, but it has no effect.
napi_value setWaterMark(Call& /*call*/) { return nullptr; }

napi_value setVideoEncoderParam(Call& call, VexaCloud& cloud) {
  morvun::VideoEncParam param;
  if (!call.expect(6) || !readEncoderParam(call, param)) return nullptr;
  LOG_INFO << "vexa_electron: setVideoEncoderParam " << param
           << "|enableAdjustRes:" << param.enableAdjustRes;
  cloud.setVideoEncoderParam(&param);
  return nullptr;
}

napi_value enableSmallVideoStream(Call& call, VexaCloud& cloud) {
  bool enable = false;
  morvun::VideoEncParam param;
  if (!call.expect(7) || !call.next({{"enable", enable}}) || !readEncoderParam(call, param))
    return nullptr;
  LOG_INFO << "vexa_electron: enableSmallVideoStream enable:" << enable;
  cloud.enableSmallVideoStream(enable, &param);
  return nullptr;
}

napi_value setVideoEncoderRotation(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setVideoEncoderRotation, "rotation");
}

napi_value setVideoEncoderMirror(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setVideoEncoderMirror, "mirror");
}

napi_value setNetworkQosParam(Call& call, VexaCloud& cloud) {
  morvun::NetworkQosParam param;
  if (!call.read({{"preference", param.preference}, {"controlMode", param.controlMode}}))
    return nullptr;
  LOG_INFO << "vexa_electron: setNetworkQosParam preference:" << param.preference
           << "|controlmode:" << param.controlMode;
  cloud.setNetworkQosParam(&param);
  return nullptr;
}

napi_value setLocalRenderParams(Call& call, VexaCloud& cloud) {
  morvun::RenderParams params;
  if (!call.expect(3) || !readRenderParams(call, params)) return nullptr;
  LOG_INFO << "vexa_electron: setLocalRenderParams " << params;
  cloud.setLocalRenderParams(&params);
  return nullptr;
}

napi_value setRemoteRenderParams(Call& call, VexaCloud& cloud) {
  std::string userId;
  int32_t streamType = 0;
  morvun::RenderParams params;
  if (!call.expect(5) || !call.next({{"userId", userId}, {"streamType", streamType}}) ||
      !readRenderParams(call, params)) {
    return nullptr;
  }
  LOG_INFO << "vexa_electron: setRemoteRenderParams userid: " << userId
           << "|streamType:" << streamType << "|" << params;
  cloud.setRemoteRenderParams(userId.c_str(), streamType, &params);
  return nullptr;
}

}  // namespace vexa::methods
