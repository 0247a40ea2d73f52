#pragma once

#include <morvun/callbacks.h>
#include <node_api.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "js/thread_safe_function.h"
#include "vexa_callback/delivery.h"

namespace vexa {

// Receives the SDK's events, on the SDK's threads, and queues each for its JavaScript function. An
// event without one is dropped before anything is copied. No handler waits for JavaScript.
class CloudEventCallback final : public morvun::ICloudEventCallback {
 public:
  // On a JavaScript thread. A value that is not a function is logged, and changes nothing.
  void setSpecialEventCallback(napi_env env, napi_callback_info info);
  void addJsCallback(napi_env env, const std::string& key, napi_value func, napi_value name);

  // That of the last onEnterRoom; 0 before it and after onExitRoom.
  int32_t getEnterRoomResult() const { return enter_room_result; }

 private:
  using DataFunction = js::ThreadSafeFunction<DataEventRecord, calljs>;

  // The fields of a special event's record, still borrowed from the SDK.
  struct SpecialEvent {
    EventId type{};
    int32_t param_32_1 = 0;
    int32_t param_32_2 = 0;
    int32_t param_32_3 = 0;
    uint32_t param_u32_1 = 0;
    uint32_t param_u32_2 = 0;
    const char* param_str_1 = nullptr;
    const char* param_str_2 = nullptr;
    const uint8_t* buff = nullptr;  // param_32_3 bytes
  };

  void postSpecial(const SpecialEvent& event, int line = __builtin_LINE());
  // The two shapes that most events have.
  void postOutcome(EventId type, int32_t code, const char* message, int line = __builtin_LINE());
  void postAboutUser(EventId type, const char* userId, int32_t value = 0,
                     int line = __builtin_LINE());

  // `fill(record)` copies the rest of a data-rich event.
  template <class Fill>
  void postData(EventId type, Fill fill, int line = __builtin_LINE());

  // room_events.cpp
  void onError(int32_t code, const char* message) override;
  void onWarning(int32_t code, const char* message) override;
  void onEnterRoom(int32_t result) override;
  void onExitRoom(int32_t reason) override;
  void onSwitchRole(int32_t code, const char* message) override;
  void onSwitchRoom(int32_t code, const char* message) override;
  void onConnectOtherRoom(const char* userId, int32_t code, const char* message) override;
  void onDisconnectOtherRoom(int32_t code, const char* message) override;
  void onRemoteUserEnterRoom(const char* userId) override;
  void onRemoteUserLeaveRoom(const char* userId, int32_t reason) override;
  void onUserVideoAvailable(const char* userId, bool available) override;
  void onUserSubStreamAvailable(const char* userId, bool available) override;
  void onUserAudioAvailable(const char* userId, bool available) override;
  void onFirstVideoFrame(const char* userId, int32_t streamType, int32_t width,
                         int32_t height) override;
  void onFirstAudioFrame(const char* userId) override;
  void onSendFirstLocalVideoFrame(int32_t streamType) override;
  void onSendFirstLocalAudioFrame() override;
  void onConnectionLost() override;
  void onTryToReconnect() override;
  void onConnectionRecovery() override;
  void onUserEnter(const char* userId) override;
  void onUserExit(const char* userId, int32_t reason) override;

  // media_events.cpp
  void onCameraDidReady() override;
  void onMicDidReady() override;
  void onDeviceChange(const char* deviceId, int32_t deviceType, int32_t state) override;
  void onAudioDeviceCaptureVolumeChanged(uint32_t volume, bool muted) override;
  void onAudioDevicePlayoutVolumeChanged(uint32_t volume, bool muted) override;
  void onTestMicVolume(uint32_t volume) override;
  void onTestSpeakerVolume(uint32_t volume) override;
  void onStartPublishing(int32_t code, const char* message) override;
  void onStopPublishing(int32_t code, const char* message) override;
  void onStartPublishCDNStream(int32_t code, const char* message) override;
  void onStopPublishCDNStream(int32_t code, const char* message) override;
  void onSetMixTranscodingConfig(int32_t code, const char* message) override;
  void onScreenCaptureStarted() override;
  void onScreenCapturePaused(int32_t reason) override;
  void onScreenCaptureResumed(int32_t reason) override;
  void onScreenCaptureStoped(int32_t reason) override;
  void onScreenCaptureCovered() override;
  void onSnapshotComplete(const char* userId, uint32_t streamType, const uint8_t* data,
                          uint32_t length, int32_t width, int32_t height) override;
  void onAudioEffectFinished(int32_t effectId, int32_t code) override;
  void onPlayBGMBegin(int32_t code) override;
  void onPlayBGMProgress(uint32_t progress, uint32_t duration) override;
  void onPlayBGMComplete(int32_t code) override;

  // data_events.cpp
  void onNetworkQuality(const morvun::SdkQualityInfo* localQuality,
                        const morvun::SdkQualityInfo* remoteQuality,
                        uint32_t remoteQualityCount) override;
  void onStatistics(const morvun::SdkStatistics* statistics) override;
  void onSpeedTestResult(const morvun::SdkSpeedTestResult* result) override;
  void onUserVoiceVolume(const morvun::SdkVolumeInfo* userVolumes, uint32_t userVolumesCount,
                         uint32_t totalVolume) override;
  void onRecvCustomCmdMsg(const char* userId, int32_t cmdId, uint32_t opaque,
                          const uint8_t* message, uint32_t messageSize) override;
  void onMissCustomCmdMsg(const char* userId, int32_t cmdId, int32_t opaque1,
                          int32_t opaque2) override;
  void onRecvSEIMsg(const char* userId, const uint8_t* message, uint32_t messageSize) override;
  void onSpeedTest(const morvun::SdkSpeedTestResult* result, uint32_t finishedCount,
                   uint32_t totalCount) override;

  // Guards the map alone. Entries are never removed, so one may be used after the look-up.
  std::mutex callbacks_mutex;
  std::map<std::string, DataFunction, std::less<>> callbacks;
  std::atomic<int32_t> enter_room_result = 0;
  js::ThreadSafeFunction<EventRecord, callspecialjs> special_callback;
};

}  // namespace vexa
