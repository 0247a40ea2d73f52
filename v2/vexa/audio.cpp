// Local and remote audio, recording, and the capture of the system's sound.
#include "vexa/forward.h"
#include "vexa/methods.h"
#include "vexa/shared_steps.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

napi_value returnVolume(Call& call, int32_t volume) {
  LOG_INFO << "vexa_electron: " << call.name() << " volume:" << volume;
  return call.check(js::make(call.env(), volume));
}

}  // namespace

napi_value startLocalAudio(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::startLocalAudio, "quality");
}

napi_value stopLocalAudio(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopLocalAudio);
}

napi_value muteLocalAudio(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::muteLocalAudio, "mute");
}

napi_value muteRemoteAudio(Call& call, VexaCloud& cloud) {
  std::string userId;
  bool mute = false;
  if (!call.read({{"userId", userId}, {"mute", mute}})) return nullptr;
  LOG_INFO << "vexa_electron: muteRemoteAudio userid:" << userId << "|mute:" << mute;
  cloud.muteRemoteAudio(userId.c_str(), mute);
  return nullptr;
}

napi_value muteAllRemoteAudio(Call& call, VexaCloud& cloud) {
  bool mute = false;
  if (!call.read({{"mute", mute}})) return nullptr;
  LOG_INFO << "vexa_electron: muteAllRemoteAudio";
  cloud.muteAllRemoteAudio(mute);
  return nullptr;
}

napi_value setRemoteAudioVolume(Call& call, VexaCloud& cloud) {
  std::string userId;
  int32_t volume = 0;
  if (!call.read({{"userId", userId}, {"volume", volume}})) return nullptr;
  LOG_INFO << "vexa_electron: setRemoteAudioVolume:" << volume;
  cloud.setRemoteAudioVolume(userId.c_str(), volume);
  return nullptr;
}

napi_value setAudioCaptureVolume(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setAudioCaptureVolume, "volume");
}

napi_value getAudioCaptureVolume(Call& call, VexaCloud& cloud) {
  return returnVolume(call, cloud.getAudioCaptureVolume());
}

napi_value setAudioPlayoutVolume(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setAudioPlayoutVolume, "volume");
}

napi_value getAudioPlayoutVolume(Call& call, VexaCloud& cloud) {
  return returnVolume(call, cloud.getAudioPlayoutVolume());
}

napi_value enableAudioVolumeEvaluation(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::enableAudioVolumeEvaluation, "interval");
}

napi_value startAudioRecording(Call& call, VexaCloud& cloud) {
  std::string path;
  morvun::AudioRecordingParams params;
  if (!call.read({{"path", path}, {"recordingContent", params.recordingContent}})) return nullptr;
  params.filePath = path.c_str();
  LOG_INFO << "vexa_electron: startAudioRecording path:" << path
           << " recordingContent:" << params.recordingContent;
  return call.check(js::make(call.env(), cloud.startAudioRecording(&params)));
}

napi_value stopAudioRecording(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopAudioRecording);
}

napi_value startSystemAudioLoopback(Call& call, VexaCloud& cloud) {
  const auto type = call.expect(1) ? call.typeOf(call[0]) : std::nullopt;
  std::string path;
  if (!type || (type != napi_null && !readPath(call, path))) return nullptr;
  cloud.startSystemAudioLoopback(type == napi_null ? nullptr : path.c_str());
  LOG_INFO << "vexa_electron: startSystemAudioLoopback";
  return nullptr;
}

napi_value stopSystemAudioLoopback(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopSystemAudioLoopback);
}

napi_value setSystemAudioLoopbackVolume(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setSystemAudioLoopbackVolume, "volume");
}

}  // namespace vexa::methods
