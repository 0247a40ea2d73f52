#pragma once

#include "tap.h"

namespace standin {

// The operations that change nothing here, where there is no network, codec or device.
class InertCloud : public VexaCloud {
 public:
  void setDefaultStreamRecvMode(bool autoRecvAudio, bool autoRecvVideo) override {
    tap(__func__, autoRecvAudio, autoRecvVideo);
  }
  void muteLocalVideo(int32_t streamType, bool mute) override { tap(__func__, streamType, mute); }
  void muteRemoteVideoStream(const char* userId, int32_t streamType, bool mute) override {
    tap(__func__, userId, streamType, mute);
  }
  void muteAllRemoteVideoStreams(bool mute) override { tap(__func__, mute); }
  void setVideoEncoderParam(const VideoEncParam* param) override { tap(__func__, param); }
  void setNetworkQosParam(const NetworkQosParam* param) override { tap(__func__, param); }
  void setLocalRenderParams(const RenderParams* params) override { tap(__func__, params); }
  void setRemoteRenderParams(const char* userId, int32_t streamType,
                             const RenderParams* params) override {
    tap(__func__, userId, streamType, params);
  }
  void setVideoEncoderRotation(int32_t rotation) override { tap(__func__, rotation); }
  void setVideoEncoderMirror(bool mirror) override { tap(__func__, mirror); }
  void enableSmallVideoStream(bool enable, const VideoEncParam* param) override {
    tap(__func__, enable, param);
  }
  void setRemoteVideoStreamType(const char* userId, int32_t type) override {
    tap(__func__, userId, type);
  }
  void stopLocalAudio() override { tap(__func__); }
  void muteLocalAudio(bool mute) override { tap(__func__, mute); }
  void muteRemoteAudio(const char* userId, bool mute) override { tap(__func__, userId, mute); }
  void muteAllRemoteAudio(bool mute) override { tap(__func__, mute); }
  void setRemoteAudioVolume(const char* userId, int32_t volume) override {
    tap(__func__, userId, volume);
  }
  void stopAudioRecording() override { tap(__func__); }
  void setBeautyStyle(uint32_t style, uint32_t beauty, uint32_t white,
                      uint32_t ruddiness) override {
    tap(__func__, style, beauty, white, ruddiness);
  }
  void startSystemAudioLoopback(const char* path) override { tap(__func__, path); }
  void stopSystemAudioLoopback() override { tap(__func__); }
  void setSystemAudioLoopbackVolume(uint32_t volume) override { tap(__func__, volume); }
  void selectScreenCaptureTarget(const ScreenCaptureSourceInfo* source, const Rect* rect,
                                 const ScreenCaptureProperty* property) override {
    tap(__func__, source, rect, property);
  }
  void setSubStreamEncoderParam(const VideoEncParam* param) override { tap(__func__, param); }
  void setSubStreamMixVolume(uint32_t volume) override { tap(__func__, volume); }
  void addExcludedShareWindow(void* window) override { tap(__func__, window); }
  void removeExcludedShareWindow(void* window) override { tap(__func__, window); }
  void removeAllExcludedShareWindow() override { tap(__func__); }
  void addIncludedShareWindow(void* window) override { tap(__func__, window); }
  void removeIncludedShareWindow(void* window) override { tap(__func__, window); }
  void removeAllIncludedShareWindow() override { tap(__func__); }
  void stopSpeedTest() override { tap(__func__); }
  void setLogLevel(int32_t level) override { tap(__func__, level); }
  void setConsoleEnabled(bool enabled) override { tap(__func__, enabled); }
  void setLogCompressEnabled(bool enabled) override { tap(__func__, enabled); }
  void setLogDirPath(const char* path) override { tap(__func__, path); }
  void callExperimentalAPI(const char* json) override { tap(__func__, json); }

 protected:
  ~InertCloud() = default;
};

}  // namespace standin
