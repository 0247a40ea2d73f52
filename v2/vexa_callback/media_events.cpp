// The events of devices, publishing, screen capture, snapshots and background music.
#include "vexa_callback/cloud_event_callback.h"
#include "vexa_callback/unit.h"

namespace vexa {

// An event without data fills in its type alone; the other fields keep their initial values.
void CloudEventCallback::onCameraDidReady() { postSpecial({EventId::onCameraDidReady}); }

void CloudEventCallback::onMicDidReady() { postSpecial({EventId::onMicDidReady}); }

void CloudEventCallback::onDeviceChange(const char* deviceId, int32_t deviceType, int32_t state) {
  LOG_INFO << "onDeviceChange|" << deviceId << "|" << deviceType << "|" << state;
  postSpecial({.type = EventId::onDeviceChange,
               .param_32_1 = deviceType,
               .param_32_2 = state,
               .param_str_1 = deviceId});
}

// The flag shares the unsigned fields with the volume and becomes 1 or 0: volume 80 while muted
// gives param_u32_1 = 80 and param_u32_2 = 1.
void CloudEventCallback::onAudioDeviceCaptureVolumeChanged(uint32_t volume, bool muted) {
  postSpecial({.type = EventId::onAudioDeviceCaptureVolumeChanged,
               .param_u32_1 = volume,
               .param_u32_2 = muted});
}

void CloudEventCallback::onAudioDevicePlayoutVolumeChanged(uint32_t volume, bool muted) {
  postSpecial({.type = EventId::onAudioDevicePlayoutVolumeChanged,
               .param_u32_1 = volume,
               .param_u32_2 = muted});
}

void CloudEventCallback::onTestMicVolume(uint32_t volume) {
  postSpecial({.type = EventId::onTestMicVolume, .param_u32_1 = volume});
}

void CloudEventCallback::onTestSpeakerVolume(uint32_t volume) {
  postSpecial({.type = EventId::onTestSpeakerVolume, .param_u32_1 = volume});
}

// The results of publishing and mixing are all a code and a message, so they share postOutcome and
// differ only in the event id.
void CloudEventCallback::onStartPublishing(int32_t code, const char* message) {
  postOutcome(EventId::onStartPublishing, code, message);
}

void CloudEventCallback::onStopPublishing(int32_t code, const char* message) {
  postOutcome(EventId::onStopPublishing, code, message);
}

void CloudEventCallback::onStartPublishCDNStream(int32_t code, const char* message) {
  postOutcome(EventId::onStartPublishCDNStream, code, message);
}

void CloudEventCallback::onStopPublishCDNStream(int32_t code, const char* message) {
  postOutcome(EventId::onStopPublishCDNStream, code, message);
}

void CloudEventCallback::onSetMixTranscodingConfig(int32_t code, const char* message) {
  postOutcome(EventId::onSetMixTranscodingConfig, code, message);
}

void CloudEventCallback::onScreenCaptureStarted() {
  postSpecial({EventId::onScreenCaptureStarted});
}

// A capture event that has a reason carries it in the first signed field.
void CloudEventCallback::onScreenCapturePaused(int32_t reason) {
  postSpecial({.type = EventId::onScreenCapturePaused, .param_32_1 = reason});
}

void CloudEventCallback::onScreenCaptureResumed(int32_t reason) {
  postSpecial({.type = EventId::onScreenCaptureResumed, .param_32_1 = reason});
}

void CloudEventCallback::onScreenCaptureStoped(int32_t reason) {
  postSpecial({.type = EventId::onScreenCaptureStoped, .param_32_1 = reason});
}

void CloudEventCallback::onScreenCaptureCovered() {
  postSpecial({EventId::onScreenCaptureCovered});
}

void CloudEventCallback::onSnapshotComplete(const char* userId, uint32_t streamType,
                                            const uint8_t* data, uint32_t length, int32_t width,
                                            int32_t height) {
  // Without pixels, or with more than 2,147,483,647 bytes, no event is posted. A length of
  // 2,147,483,648 would turn negative in param_32_3, and callspecialjs would widen that to an
  // enormous size_t.
  if (!data || length > INT32_MAX) return;  // the length travels in a signed field
  // The length must go into param_32_3, because callspecialjs sizes the array buffer from that
  // field. A 640x360 picture with 4 bytes per pixel gives param_32_1 = 640, param_32_2 = 360 and
  // param_32_3 = 921600.
  postSpecial({.type = EventId::onSnapshotComplete,
               .param_32_1 = width,
               .param_32_2 = height,
               .param_32_3 = static_cast<int32_t>(length),
               .param_u32_1 = streamType,
               .param_str_1 = userId,
               .buff = data});
}

void CloudEventCallback::onAudioEffectFinished(int32_t effectId, int32_t code) {
  // The effect id comes first and the code second, unlike in onPlayBGMBegin and onPlayBGMComplete,
  // where the code has the first signed field.
  postSpecial({.type = EventId::onAudioEffectFinished, .param_32_1 = effectId, .param_32_2 = code});
}

void CloudEventCallback::onPlayBGMBegin(int32_t code) {
  postSpecial({.type = EventId::onPlayBGMBegin, .param_32_1 = code});
}

void CloudEventCallback::onPlayBGMProgress(uint32_t progress, uint32_t duration) {
  // Both values are unsigned, so they take the unsigned fields, which hold their full range.
  postSpecial(
      {.type = EventId::onPlayBGMProgress, .param_u32_1 = progress, .param_u32_2 = duration});
}

void CloudEventCallback::onPlayBGMComplete(int32_t code) {
  postSpecial({.type = EventId::onPlayBGMComplete, .param_32_1 = code});
}

}  // namespace vexa
