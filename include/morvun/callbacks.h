// The interfaces that the shared instance calls: on its own threads, possibly several at once, and
// never again once it has been destroyed.
#pragma once

#include "reports.h"
#include "video_frame.h"

namespace morvun {

class ICloudEventCallback {
 public:
  virtual ~ICloudEventCallback() = default;
  virtual void onError(int32_t code, const char* message) = 0;
  virtual void onWarning(int32_t code, const char* message) = 0;
  virtual void onEnterRoom(int32_t result) = 0;
  virtual void onExitRoom(int32_t reason) = 0;
  virtual void onSwitchRole(int32_t /*code*/, const char* /*message*/) {}
  virtual void onSwitchRoom(int32_t /*code*/, const char* /*message*/) {}
  virtual void onConnectOtherRoom(const char* /*userId*/, int32_t /*code*/,
                                  const char* /*message*/) {}
  virtual void onDisconnectOtherRoom(int32_t /*code*/, const char* /*message*/) {}
  virtual void onRemoteUserEnterRoom(const char* /*userId*/) {}
  virtual void onRemoteUserLeaveRoom(const char* /*userId*/, int32_t /*reason*/) {}
  virtual void onUserVideoAvailable(const char* /*userId*/, bool /*available*/) {}
  virtual void onUserSubStreamAvailable(const char* /*userId*/, bool /*available*/) {}
  virtual void onUserAudioAvailable(const char* /*userId*/, bool /*available*/) {}
  virtual void onFirstVideoFrame(const char* /*userId*/, int32_t /*streamType*/, int32_t /*width*/,
                                 int32_t /*height*/) {}
  virtual void onFirstAudioFrame(const char* /*userId*/) {}
  virtual void onSendFirstLocalVideoFrame(int32_t /*streamType*/) {}
  virtual void onSendFirstLocalAudioFrame() {}
  MORVUN_RESERVED(18)
  MORVUN_RESERVED(19)
  MORVUN_RESERVED(20)
  virtual void onNetworkQuality(const SdkQualityInfo* /*localQuality*/,
                                const SdkQualityInfo* /*remoteQuality*/,
                                uint32_t /*remoteQualityCount*/) {}
  virtual void onStatistics(const SdkStatistics* /*statistics*/) {}
  virtual void onSpeedTestResult(const SdkSpeedTestResult* /*result*/) {}
  virtual void onConnectionLost() {}
  virtual void onTryToReconnect() {}
  virtual void onConnectionRecovery() {}
  virtual void onCameraDidReady() {}
  virtual void onMicDidReady() {}
  virtual void onUserVoiceVolume(const SdkVolumeInfo* /*userVolumes*/,
                                 uint32_t /*userVolumesCount*/, uint32_t /*totalVolume*/) {}
  virtual void onDeviceChange(const char* /*deviceId*/, int32_t /*deviceType*/, int32_t /*state*/) {
  }
  virtual void onAudioDeviceCaptureVolumeChanged(uint32_t /*volume*/, bool /*muted*/) {}
  virtual void onAudioDevicePlayoutVolumeChanged(uint32_t /*volume*/, bool /*muted*/) {}
  virtual void onTestMicVolume(uint32_t /*volume*/) {}
  virtual void onTestSpeakerVolume(uint32_t /*volume*/) {}
  virtual void onRecvCustomCmdMsg(const char* /*userId*/, int32_t /*cmdId*/, uint32_t /*opaque*/,
                                  const uint8_t* /*message*/, uint32_t /*messageSize*/) {}
  virtual void onMissCustomCmdMsg(const char* /*userId*/, int32_t /*cmdId*/, int32_t /*opaque1*/,
                                  int32_t /*opaque2*/) {}
  virtual void onRecvSEIMsg(const char* /*userId*/, const uint8_t* /*message*/,
                            uint32_t /*messageSize*/) {}
  virtual void onStartPublishing(int32_t /*code*/, const char* /*message*/) {}
  virtual void onStopPublishing(int32_t /*code*/, const char* /*message*/) {}
  virtual void onStartPublishCDNStream(int32_t /*code*/, const char* /*message*/) {}
  virtual void onStopPublishCDNStream(int32_t /*code*/, const char* /*message*/) {}
  virtual void onSetMixTranscodingConfig(int32_t /*code*/, const char* /*message*/) {}
  MORVUN_RESERVED(43)
  MORVUN_RESERVED(44)
  MORVUN_RESERVED(45)
  MORVUN_RESERVED(46)
  virtual void onScreenCaptureStarted() {}
  virtual void onScreenCapturePaused(int32_t /*reason*/) {}
  virtual void onScreenCaptureResumed(int32_t /*reason*/) {}
  virtual void onScreenCaptureStoped(int32_t /*reason*/) {}
  virtual void onScreenCaptureCovered() {}
  MORVUN_RESERVED(52)
  MORVUN_RESERVED(53)
  MORVUN_RESERVED(54)
  virtual void onSnapshotComplete(const char* /*userId*/, uint32_t /*streamType*/,
                                  const uint8_t* /*data*/, uint32_t /*length*/, int32_t /*width*/,
                                  int32_t /*height*/) {}
  virtual void onUserEnter(const char* /*userId*/) {}
  virtual void onUserExit(const char* /*userId*/, int32_t /*reason*/) {}
  virtual void onAudioEffectFinished(int32_t /*effectId*/, int32_t /*code*/) {}
  virtual void onPlayBGMBegin(int32_t /*code*/) {}
  virtual void onPlayBGMProgress(uint32_t /*progress*/, uint32_t /*duration*/) {}
  virtual void onPlayBGMComplete(int32_t /*code*/) {}
  virtual void onSpeedTest(const SdkSpeedTestResult* /*result*/, uint32_t /*finishedCount*/,
                           uint32_t /*totalCount*/) {}
};

// Receives the lines of the SDK's own log.
class ILogCallback {
 public:
  virtual ~ILogCallback() = default;
  virtual void onLog(const char* /*log*/, int32_t /*level*/, const char* /*module*/) {}
};

// Receives rendered frames. Those of the local user carry the empty user id.
class IVideoRenderCallback {
 public:
  virtual ~IVideoRenderCallback() = default;
  virtual void onRenderVideoFrame(const char* /*userId*/, int32_t /*streamType*/,
                                  const SdkVideoFrame* /*frame*/) {}
};

// Turns each local frame into the one that the SDK goes on with.
class ILocalVideoProcessCallback {
 public:
  virtual ~ILocalVideoProcessCallback() = default;
  virtual int32_t processVideoFrame(SdkVideoFrame* /*source*/, SdkVideoFrame* /*destination*/) {
    return 0;
  }
};

}  // namespace morvun
