// The stand-in's one concession to tests: each operation first tells the tap, if there is one.
#pragma once

#include <morvun/morvun.h>

#include <array>
#include <span>
#include <variant>

namespace standin {

using namespace morvun;  // NOLINT(google-build-using-namespace): all that is here is the SDK

struct Bytes {
  const uint8_t* data;
  uint32_t size;
};

using Argument =
    std::variant<bool, int32_t, uint32_t, int64_t, float, DeviceType, const char*, Bytes, void*,
                 // Records
                 const RoomParams*, const SwitchRoomConfig*, const PublishCDNParam*,
                 const TranscodingConfig*, const VideoEncParam*, const NetworkQosParam*,
                 const RenderParams*, const Size*, const Rect*, const ScreenCaptureSourceInfo*,
                 const ScreenCaptureProperty*, const AudioRecordingParams*, const AudioMusicParam*,
                 const SpeedTestParams*,
                 // Objects
                 VexaCloud*, IKRVodPlayer*, ICloudEventCallback*, ILogCallback*,
                 IVideoRenderCallback*, ILocalVideoProcessCallback*, IMusicPlayObserver*,
                 IVodPlayerEventCallback*, IVodPlayerRenderCallback*>;

// Where the result of an operation lies, for the tap to change.
using Result = std::variant<std::monostate, bool*, int32_t*, uint32_t*, const char**,
                            ScreenCaptureSourceInfo*>;

// Called on any thread. It must live until the process ends.
class Tap {
 public:
  // Returns whether it chose the result. For an operation that gives an object, that means null.
  virtual bool onCall(const char* operation, std::span<const Argument> arguments,
                      Result result) = 0;

  // Whether the stand-in is to keep its own events and frames to itself.
  virtual bool wantsSilence() = 0;

 protected:
  ~Tap() = default;
};

Tap* currentTap();

template <class... Arguments>
bool tapInto(Result result, const char* operation, Arguments... arguments) {
  Tap* listener = currentTap();
  return listener &&
         listener->onCall(
             operation, std::array<Argument, sizeof...(Arguments)>{Argument(arguments)...}, result);
}

// For an operation without a result, or with an object for one: true asks for null.
template <class... Arguments>
bool tap(const char* operation, Arguments... arguments) {
  return tapInto({}, operation, arguments...);
}

// For an operation with a value for a result: returns `usual`, or what the tap chose.
template <class T, class... Arguments>
T answer(T usual, const char* operation, Arguments... arguments) {
  tapInto(&usual, operation, arguments...);
  return usual;
}

}  // namespace standin

extern "C" MORVUN_API void setStandInTap(standin::Tap* tap);
