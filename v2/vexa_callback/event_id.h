#pragma once

#include <cstdint>
#include <string_view>

// The events that all go to the one function of setSpecialEventCallback. The SDK has no operation
// for onSystemAudioLoopbackError, but the name is taken.
#define VEXA_SPECIAL_EVENTS(EVENT)             \
  EVENT(onError, 0)                            \
  EVENT(onWarning, 1)                          \
  EVENT(onEnterRoom, 2)                        \
  EVENT(onExitRoom, 3)                         \
  EVENT(onSwitchRoom, 4)                       \
  EVENT(onRemoteUserEnterRoom, 6)              \
  EVENT(onRemoteUserLeaveRoom, 7)              \
  EVENT(onUserEnter, 8)                        \
  EVENT(onUserExit, 9)                         \
  EVENT(onTestMicVolume, 10)                   \
  EVENT(onUserVideoAvailable, 11)              \
  EVENT(onUserAudioAvailable, 12)              \
  EVENT(onUserSubStreamAvailable, 13)          \
  EVENT(onFirstVideoFrame, 23)                 \
  EVENT(onFirstAudioFrame, 24)                 \
  EVENT(onSendFirstLocalVideoFrame, 25)        \
  EVENT(onSendFirstLocalAudioFrame, 26)        \
  EVENT(onPlayBGMBegin, 27)                    \
  EVENT(onPlayBGMProgress, 28)                 \
  EVENT(onPlayBGMComplete, 29)                 \
  EVENT(onConnectionLost, 30)                  \
  EVENT(onTryToReconnect, 31)                  \
  EVENT(onConnectionRecovery, 32)              \
  EVENT(onCameraDidReady, 33)                  \
  EVENT(onMicDidReady, 34)                     \
  EVENT(onDeviceChange, 35)                    \
  EVENT(onTestSpeakerVolume, 36)               \
  EVENT(onAudioDeviceCaptureVolumeChanged, 37) \
  EVENT(onAudioDevicePlayoutVolumeChanged, 38) \
  EVENT(onStartPublishing, 42)                 \
  EVENT(onStopPublishing, 43)                  \
  EVENT(onStartPublishCDNStream, 44)           \
  EVENT(onStopPublishCDNStream, 45)            \
  EVENT(onSetMixTranscodingConfig, 46)         \
  EVENT(onAudioEffectFinished, 47)             \
  EVENT(onScreenCaptureCovered, 48)            \
  EVENT(onScreenCaptureStarted, 49)            \
  EVENT(onScreenCapturePaused, 50)             \
  EVENT(onScreenCaptureResumed, 51)            \
  EVENT(onScreenCaptureStoped, 52)             \
  EVENT(onSwitchRole, 53)                      \
  EVENT(onConnectOtherRoom, 54)                \
  EVENT(onDisconnectOtherRoom, 55)             \
  EVENT(onSnapshotComplete, 57)                \
  EVENT(onSystemAudioLoopbackError, 58)

// The data-rich events, each of which goes to the function that onEvent set for its name.
#define VEXA_DATA_EVENTS(EVENT) \
  EVENT(onUserVoiceVolume, 5)   \
  EVENT(onNetworkQuality, 20)   \
  EVENT(onStatistics, 21)       \
  EVENT(onRecvCustomCmdMsg, 39) \
  EVENT(onMissCustomCmdMsg, 40) \
  EVENT(onRecvSEIMsg, 41)       \
  EVENT(onSpeedTest, 56)        \
  EVENT(onSpeedTestResult, 59)

namespace vexa {

enum class EventId : int32_t {
#define VEXA_ENUMERATOR(name, id) name = (id),
  VEXA_SPECIAL_EVENTS(VEXA_ENUMERATOR) VEXA_DATA_EVENTS(VEXA_ENUMERATOR)
#undef VEXA_ENUMERATOR
};

std::string_view eventName(EventId id);

bool isSpecialEventName(std::string_view name);

}  // namespace vexa
