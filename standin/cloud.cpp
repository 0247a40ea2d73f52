// The shared instance. Every request succeeds, and every room has one other user in it.
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "devices.h"
#include "events.h"
#include "inert_cloud.h"
#include "music.h"
#include "video.h"

namespace standin {
namespace {

// A string literal, so the pointer that getSDKVersion gives out stays valid even after the
// instance is destroyed.
constexpr const char* kVersion = "stand-in 1.0 (no network, codecs or devices)";
constexpr int32_t kMillisecondsToEnter = 42;
constexpr Timeline::Interval kReportInterval(200);

// These records are constants of the whole file because events carry their addresses. An event can
// be delivered after the method that posted it has returned, when a local record would be gone.
constexpr SdkQualityInfo kLocalQuality{"", 1};
constexpr SdkQualityInfo kGuestQuality{kGuest, 1};
constexpr SdkVolumeInfo kGuestVolume{kGuest, 60};
// Designated initializers must follow the order of the members. Those left out keep their
// defaults, so the audio values and block times here are 0.
constexpr SdkRemoteStatistics kGuestStream{
    .userId = kGuest, .width = Picture::kWidth, .height = Picture::kHeight, .frameRate = 30};
// The count 1 matches the single record behind the pointer. The local list stays null with the
// count 0.
constexpr SdkStatistics kStatistics{
    .rtt = 1, .remoteStatisticsArray = &kGuestStream, .remoteStatisticsArraySize = 1};
constexpr SdkSpeedTestResult kSpeed{
    .success = true, .errMsg = "", .ip = "127.0.0.1", .quality = 1, .rtt = 1};

// Compares the text and not the pointers. A string_view made from a C string reads up to its
// terminator, so userId must not be null.
bool isGuest(std::string_view userId) { return userId == kGuest; }

// Each override first gives its name and arguments to tap or answer. Most requests then post their
// outcome to events_, so the application learns of it through its callback and not from the return
// value.
class Cloud final : public InertCloud {
 public:
  void enableAudioVolumeEvaluation(uint32_t interval) override {
    tap(__func__, interval);
    // An interval of 0 switches the reports off; any other value starts the repeated event below
    // under the same name. No other call here cancels that name.
    if (interval == 0) return events_.timeline.cancel("volumes");
    // The count 1 belongs to the one record, and the last argument repeats that record's own
    // volume, 60.
    events_.repeat("volumes", Timeline::Interval(interval), &Event::onUserVoiceVolume,
                   &kGuestVolume, 1U, kGuestVolume.volume);
  }
  void startBasicSpeedTest(uint32_t sdkAppId, const char* userId, const char* userSig) override {
    tap(__func__, sdkAppId, userId, userSig);
    events_.post(&Event::onSpeedTest, &kSpeed, 1U, 1U);
  }
  void addCallback(ICloudEventCallback* callback) override {
    tap(__func__, callback);
    events_.sink.set(callback);
  }
  void removeCallback(ICloudEventCallback* callback) override {
    tap(__func__, callback);
    events_.sink.set(nullptr);
  }
  // The events are posted in the order in which an application needs them: the room, then its
  // user, then that user's video. The parameters go to tap alone, so they don't change what
  // follows.
  void enterRoom(const RoomParams* params, uint32_t scene) override {
    tap(__func__, params, scene);
    log("entered the room");
    // The 42 is the value that the event reports; it is not a delay.
    events_.post(&Event::onEnterRoom, kMillisecondsToEnter);
    events_.post(&Event::onRemoteUserEnterRoom, kGuest);
    events_.post(&Event::onUserVideoAvailable, kGuest, true);
    // Both names begin with "room", the word that exitRoom cancels. Keep these names and that call
    // in step, or a report could go on after the exit.
    events_.repeat("room statistics", kReportInterval, &Event::onStatistics, &kStatistics);
    events_.repeat("room quality", kReportInterval, &Event::onNetworkQuality, &kLocalQuality,
                   &kGuestQuality, 1U);
  }
  void exitRoom() override {
    tap(__func__);
    // The reports and the guest's pictures are stopped before onExitRoom is posted, so that the
    // event closes the session.
    events_.timeline.cancel("room");
    video_.stopGuestView();
    log("left the room");
    events_.post(&Event::onExitRoom, 0);
  }
  void switchRole(int32_t role) override {
    tap(__func__, role);
    events_.succeed(&Event::onSwitchRole);
  }
  void switchRoom(const SwitchRoomConfig* config) override {
    tap(__func__, config);
    events_.succeed(&Event::onSwitchRoom);
  }
  void connectOtherRoom(const char* params) override {
    tap(__func__, params);
    // This event has a user ID ahead of its code and text, so it goes through post with its
    // arguments written out, where its neighbours use succeed.
    events_.post(&Event::onConnectOtherRoom, kGuest, 0, "OK");
  }
  void disconnectOtherRoom() override {
    tap(__func__);
    events_.succeed(&Event::onDisconnectOtherRoom);
  }
  void startPublishing(const char* streamId, uint32_t type) override {
    tap(__func__, streamId, type);
    events_.succeed(&Event::onStartPublishing);
  }
  void stopPublishing() override {
    tap(__func__);
    events_.succeed(&Event::onStopPublishing);
  }
  void startPublishCDNStream(const PublishCDNParam* param) override {
    tap(__func__, param);
    events_.succeed(&Event::onStartPublishCDNStream);
  }
  void stopPublishCDNStream() override {
    tap(__func__);
    events_.succeed(&Event::onStopPublishCDNStream);
  }
  void setMixTranscodingConfig(const TranscodingConfig* config) override {
    tap(__func__, config);
    events_.succeed(&Event::onSetMixTranscodingConfig);
  }
  void startLocalPreview(void* view) override {
    tap(__func__, view);
    events_.post(&Event::onCameraDidReady);
    video_.startLocalPreview();
  }
  void stopLocalPreview() override {
    tap(__func__);
    video_.stopLocalPreview();
  }
  void startRemoteView(const char* userId, int32_t streamType, void* view) override {
    tap(__func__, userId, streamType, view);
    // The guest is the only other user, so a view of anyone else starts nothing. The view pointer
    // goes to tap alone.
    if (isGuest(userId)) video_.startGuestView(streamType);
  }
  void stopRemoteView(const char* userId, int32_t streamType) override {
    tap(__func__, userId, streamType);
    if (isGuest(userId)) video_.stopGuestView();
  }
  void stopAllRemoteView() override {
    tap(__func__);
    video_.stopGuestView();
  }
  void snapshotVideo(const char* userId, int32_t type, int32_t opaque) override {
    tap(__func__, userId, type, opaque);
    // The task may run after the caller's string is gone, so it takes a copy of userId. It builds
    // the picture only when it runs.
    events_.timeline.post([this, type, user = std::string(userId)] {
      Picture picture = Picture::now().in(kBGRA);
      // The frame has just a pointer to its pixels. The picture is a named local so that it
      // outlives the call below, and the receiver must copy the pixels if it wants to keep them.
      const SdkVideoFrame frame = picture.frame();
      events_.sink.call(&Event::onSnapshotComplete, user.c_str(), static_cast<uint32_t>(type),
                        frame.data, frame.length, int32_t{Picture::kWidth},
                        int32_t{Picture::kHeight});
    });
  }
  void startLocalAudio(int32_t quality) override {
    tap(__func__, quality);
    events_.post(&Event::onMicDidReady);
  }
  void setAudioCaptureVolume(int32_t volume) override {
    tap(__func__, volume);
    captureVolume_ = volume;
  }
  int32_t getAudioCaptureVolume() override { return answer(captureVolume_, __func__); }
  void setAudioPlayoutVolume(int32_t volume) override {
    tap(__func__, volume);
    playoutVolume_ = volume;
  }
  int32_t getAudioPlayoutVolume() override { return answer(playoutVolume_, __func__); }
  int32_t startAudioRecording(const AudioRecordingParams* params) override {
    return answer(0, __func__, params);
  }
  // Null if tap answers true. Otherwise it points to a member of this object, so the caller must
  // not delete it or use it after the instance is destroyed.
  DeviceManager* getDeviceManager() override { return tap(__func__) ? nullptr : &devices_; }
  MusicManager* getMusicManager() override { return tap(__func__) ? nullptr : &music_; }
  void startScreenCapture(void* view, int32_t streamType, const VideoEncParam* param) override {
    tap(__func__, view, streamType, param);
    events_.post(&Event::onScreenCaptureStarted);
  }
  void stopScreenCapture() override {
    tap(__func__);
    events_.post(&Event::onScreenCaptureStoped, 0);
  }
  void pauseScreenCapture() override {
    tap(__func__);
    events_.post(&Event::onScreenCapturePaused, 0);
  }
  void resumeScreenCapture() override {
    tap(__func__);
    events_.post(&Event::onScreenCaptureResumed, 0);
  }
  ScreenCaptureSourceList* getScreenCaptureSources(const Size* thumbSize,
                                                   const Size* iconSize) override {
    // Both sizes are read through their pointers, so neither may be null unless tap answers true.
    return tap(__func__, thumbSize, iconSize) ? nullptr : newSourceList(*thumbSize, *iconSize);
  }
  void setLocalVideoProcessCallback(uint32_t opaque1, uint32_t opaque2,
                                    ILocalVideoProcessCallback* callback) override {
    tap(__func__, opaque1, opaque2, callback);
    video_.process.set(callback);
  }
  void setLocalVideoRenderCallback(uint32_t pixelFormat, int32_t enable,
                                   IVideoRenderCallback* callback) override {
    tap(__func__, pixelFormat, enable, callback);
    video_.local.set(pixelFormat, callback);
  }
  void setRemoteVideoRenderCallback(const char* userId, uint32_t pixelFormat, int32_t enable,
                                    IVideoRenderCallback* callback) override {
    tap(__func__, userId, pixelFormat, enable, callback);
    if (isGuest(userId)) video_.guest.set(pixelFormat, callback);
  }
  bool sendCustomCmdMsg(uint32_t cmdId, const uint8_t* data, uint32_t size, bool reliable,
                        bool ordered) override {
    // Pointer and size travel as one value, because the payload is binary: it has no terminator
    // and may contain zero bytes.
    return answer(true, __func__, cmdId, Bytes{data, size}, reliable, ordered);
  }
  bool sendSEIMsg(const uint8_t* data, uint32_t size, uint32_t repeatCount) override {
    return answer(true, __func__, Bytes{data, size}, repeatCount);
  }
  void startSpeedTest(const SpeedTestParams* params) override {
    tap(__func__, params);
    events_.post(&Event::onSpeedTestResult, &kSpeed);
  }
  const char* getSDKVersion() override { return answer(kVersion, __func__); }
  void setLogCallback(ILogCallback* callback) override {
    tap(__func__, callback);
    log_.set(callback);
  }

 private:
  // The task copies only the pointer, so the line must be a literal or live as long. It goes
  // through the same timeline as the events, and this is captured by name because C++20 deprecates
  // capturing it through [=].
  void log(const char* line) {
    events_.timeline.post([=, this] { log_.call(&ILogCallback::onLog, line, 2, "stand-in"); });
  }

  int32_t captureVolume_ = 100;
  int32_t playoutVolume_ = 100;
  // The order of these members matters. They are destroyed from last to first, so events_, whose
  // timeline runs the log tasks, goes before the log_ that those tasks use. devices_ takes
  // references to events_ and video_ and must stay below both.
  Sink<ILogCallback> log_;
  Events events_;
  Video video_;
  Devices devices_{events_, video_};
  Music music_;
};

// No static destructor: like the SDK's, these threads run on while the process exits.
std::mutex g_mutex;
// Guarded by g_mutex. Null before the first request and again after a destruction; the next
// request then makes a new instance, with both volumes back at 100.
Cloud* g_cloud = nullptr;

}  // namespace
}  // namespace standin

morvun::VexaCloud* getVEXAShareInstance() {
  // Comes before the lock and the creation, so a true answer gives null and leaves the instance as
  // it was.
  if (standin::tap(__func__)) return nullptr;
  const std::lock_guard lock(standin::g_mutex);
  if (!standin::g_cloud) standin::g_cloud = new standin::Cloud;
  return standin::g_cloud;
}

void destroyVEXAShareInstance() {
  standin::tap(__func__);
  const std::lock_guard lock(standin::g_mutex);
  // The pointer is cleared before the object is deleted. Deleting null does nothing, so a second
  // call, or one before any instance exists, is harmless. Pointers handed out earlier are invalid
  // from here on.
  delete std::exchange(standin::g_cloud, nullptr);
}
