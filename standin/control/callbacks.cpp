/*
 * Turns the name of a callback and a JavaScript array into a function that makes that call on a
 * given sink. A table leads from the name to a binder, whose types come from the callback's own
 * signature. The binder reads the array into typed arguments at once; the function it returns
 * keeps them and waits for the sink. The JavaScript values are thus needed only while binding, and
 * the later call gives its result as JSON text.
 */
#include "control/callbacks.h"

#include <map>
#include <tuple>
#include <utility>

#include "control/to_json.h"

namespace standin {
namespace {

using Binder = std::function<BoundCallback(FromJs& from, napi_value arguments)>;

// Interface, result and parameters are all deduced from the member pointer, so a table entry needs
// no list of types. The pattern fits neither const nor overloaded member functions.
template <class Interface, class Returned, class... Parameters>
Binder binderFor(Returned (Interface::*operation)(Parameters...)) {
  return [operation](FromJs& from, napi_value array) -> BoundCallback {
    // Value-initialized, so before the reading pointers are null and numbers 0.
    std::tuple<Parameters...> arguments;
    uint32_t index = 0;
    // A fold over the comma runs from left to right, so parameter 0 gets element 0, parameter 1
    // element 1, and so on; the arguments of a function call would have no such fixed order. For a
    // callback without parameters, such as onCameraDidReady, it reads nothing.
    std::apply([&](auto&... each) { (from.read(from.element(array, index++), each), ...); },
               arguments);

    // Holds copies of the arguments, so it can be called more than once. A pointer is copied as a
    // pointer, so what it points to must last until the last call.
    return [operation, arguments](const Argument& sink) {
      // The sink has to hold a pointer to the very interface that the operation was listed with.
      // It goes first in the tuple because std::apply calls a member function on its first
      // element.
      const auto all = std::tuple_cat(std::tuple(std::get<Interface*>(sink)), arguments);
      // A void result can't be passed to toJson, so such callbacks answer with JSON's null.
      // Others, such as onVodVideoFrame with its int32_t, have their result converted.
      if constexpr (std::is_void_v<Returned>) {
        std::apply(operation, all);
        return std::string("null");
      } else {
        return toJson(std::apply(operation, all));
      }
    };
  };
}

}  // namespace

BoundCallback bindCallback(const std::string& name, FromJs& from, napi_value arguments) {
// Makes the key from the member's own name, so the two can't drift apart. The interface is not
// part of the key: if two interfaces had a callback of the same name, the map would keep the first
// entry and silently drop the second.
#define CALLBACK_OF(Interface, operation) \
  { #operation, binderFor(&Interface::operation) }
  // Built once, on the first call, and constant from then on. A new callback can be bound only
  // after it is added here.
  static const std::map<std::string, Binder> kCallbacks = {
      CALLBACK_OF(ICloudEventCallback, onError),
      CALLBACK_OF(ICloudEventCallback, onWarning),
      CALLBACK_OF(ICloudEventCallback, onEnterRoom),
      CALLBACK_OF(ICloudEventCallback, onExitRoom),
      CALLBACK_OF(ICloudEventCallback, onSwitchRole),
      CALLBACK_OF(ICloudEventCallback, onSwitchRoom),
      CALLBACK_OF(ICloudEventCallback, onConnectOtherRoom),
      CALLBACK_OF(ICloudEventCallback, onDisconnectOtherRoom),
      CALLBACK_OF(ICloudEventCallback, onRemoteUserEnterRoom),
      CALLBACK_OF(ICloudEventCallback, onRemoteUserLeaveRoom),
      CALLBACK_OF(ICloudEventCallback, onUserVideoAvailable),
      CALLBACK_OF(ICloudEventCallback, onUserSubStreamAvailable),
      CALLBACK_OF(ICloudEventCallback, onUserAudioAvailable),
      CALLBACK_OF(ICloudEventCallback, onFirstVideoFrame),
      CALLBACK_OF(ICloudEventCallback, onFirstAudioFrame),
      CALLBACK_OF(ICloudEventCallback, onSendFirstLocalVideoFrame),
      CALLBACK_OF(ICloudEventCallback, onSendFirstLocalAudioFrame),
      CALLBACK_OF(ICloudEventCallback, onNetworkQuality),
      CALLBACK_OF(ICloudEventCallback, onStatistics),
      CALLBACK_OF(ICloudEventCallback, onSpeedTestResult),
      CALLBACK_OF(ICloudEventCallback, onConnectionLost),
      CALLBACK_OF(ICloudEventCallback, onTryToReconnect),
      CALLBACK_OF(ICloudEventCallback, onConnectionRecovery),
      CALLBACK_OF(ICloudEventCallback, onCameraDidReady),
      CALLBACK_OF(ICloudEventCallback, onMicDidReady),
      CALLBACK_OF(ICloudEventCallback, onUserVoiceVolume),
      CALLBACK_OF(ICloudEventCallback, onDeviceChange),
      CALLBACK_OF(ICloudEventCallback, onAudioDeviceCaptureVolumeChanged),
      CALLBACK_OF(ICloudEventCallback, onAudioDevicePlayoutVolumeChanged),
      CALLBACK_OF(ICloudEventCallback, onTestMicVolume),
      CALLBACK_OF(ICloudEventCallback, onTestSpeakerVolume),
      CALLBACK_OF(ICloudEventCallback, onRecvCustomCmdMsg),
      CALLBACK_OF(ICloudEventCallback, onMissCustomCmdMsg),
      CALLBACK_OF(ICloudEventCallback, onRecvSEIMsg),
      CALLBACK_OF(ICloudEventCallback, onStartPublishing),
      CALLBACK_OF(ICloudEventCallback, onStopPublishing),
      CALLBACK_OF(ICloudEventCallback, onStartPublishCDNStream),
      CALLBACK_OF(ICloudEventCallback, onStopPublishCDNStream),
      CALLBACK_OF(ICloudEventCallback, onSetMixTranscodingConfig),
      CALLBACK_OF(ICloudEventCallback, onScreenCaptureStarted),
      CALLBACK_OF(ICloudEventCallback, onScreenCapturePaused),
      CALLBACK_OF(ICloudEventCallback, onScreenCaptureResumed),
      CALLBACK_OF(ICloudEventCallback, onScreenCaptureStoped),
      CALLBACK_OF(ICloudEventCallback, onScreenCaptureCovered),
      CALLBACK_OF(ICloudEventCallback, onSnapshotComplete),
      CALLBACK_OF(ICloudEventCallback, onUserEnter),
      CALLBACK_OF(ICloudEventCallback, onUserExit),
      CALLBACK_OF(ICloudEventCallback, onAudioEffectFinished),
      CALLBACK_OF(ICloudEventCallback, onPlayBGMBegin),
      CALLBACK_OF(ICloudEventCallback, onPlayBGMProgress),
      CALLBACK_OF(ICloudEventCallback, onPlayBGMComplete),
      CALLBACK_OF(ICloudEventCallback, onSpeedTest),
      CALLBACK_OF(ILogCallback, onLog),
      CALLBACK_OF(IVideoRenderCallback, onRenderVideoFrame),
      CALLBACK_OF(ILocalVideoProcessCallback, processVideoFrame),
      CALLBACK_OF(IMusicPlayObserver, onStart),
      CALLBACK_OF(IMusicPlayObserver, onPlayProgress),
      CALLBACK_OF(IMusicPlayObserver, onComplete),
      CALLBACK_OF(IVodPlayerEventCallback, onVodPlayerStarted),
      CALLBACK_OF(IVodPlayerEventCallback, onVodPlayerProgress),
      CALLBACK_OF(IVodPlayerEventCallback, onVodPlayerPaused),
      CALLBACK_OF(IVodPlayerEventCallback, onVodPlayerResumed),
      CALLBACK_OF(IVodPlayerEventCallback, onVodPlayerStoped),
      CALLBACK_OF(IVodPlayerEventCallback, onVodPlayerError),
      CALLBACK_OF(IVodPlayerRenderCallback, onVodVideoFrame),
  };
  // For a name that is not in the table, at throws std::out_of_range. For "onEnterRoom" and the
  // array [42], the result is a function that calls onEnterRoom(42) on its sink.
  return kCallbacks.at(name)(from, arguments);
}

}  // namespace standin
