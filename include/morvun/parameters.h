// The records that carry parameters to the SDK. A reserved field keeps its default.
#pragma once

#include "abi.h"

namespace morvun {

// The strings are plain pointers and the record owns nothing, so whoever fills it must keep them
// alive while they are read. The pinned offsets rest on 8-byte pointers: sdkAppId fills bytes 0 to
// 3, four bytes of padding follow, and userId starts at 8. Adding, dropping or reordering a member
// moves those behind it, so an edit has to agree with the pins below.
struct RoomParams {
  uint32_t sdkAppId = 0;
  const char* userId = nullptr;
  const char* userSig = nullptr;
  uint32_t roomId = 0;
  const char* strRoomId = nullptr;
  int32_t role = 20;
  const char* streamId = nullptr;
  const char* userDefineRecordId = nullptr;
  const char* privateMapKey = nullptr;
  const char* businessInfo = nullptr;
};
// businessInfo starts at 72 and takes 8 bytes, which makes 80. The 4-byte roomId and role each
// leave a gap of four bytes before the next pointer.
MORVUN_PIN_SIZE(RoomParams, 80);
MORVUN_PIN(RoomParams, sdkAppId, 0);
MORVUN_PIN(RoomParams, userId, 8);
MORVUN_PIN(RoomParams, userSig, 16);
MORVUN_PIN(RoomParams, roomId, 24);
MORVUN_PIN(RoomParams, strRoomId, 32);
MORVUN_PIN(RoomParams, role, 40);
MORVUN_PIN(RoomParams, streamId, 48);
MORVUN_PIN(RoomParams, userDefineRecordId, 56);
MORVUN_PIN(RoomParams, privateMapKey, 64);
MORVUN_PIN(RoomParams, businessInfo, 72);

// Here strRoomId comes before userSig, while RoomParams has them the other way round, so the
// shared members must be copied one by one and not as a block.
struct SwitchRoomConfig {
  uint32_t roomId = 0;
  const char* strRoomId = nullptr;
  const char* userSig = nullptr;
  const char* privateMapKey = nullptr;
};
MORVUN_PIN_SIZE(SwitchRoomConfig, 32);
MORVUN_PIN(SwitchRoomConfig, roomId, 0);
MORVUN_PIN(SwitchRoomConfig, strRoomId, 8);
MORVUN_PIN(SwitchRoomConfig, userSig, 16);
MORVUN_PIN(SwitchRoomConfig, privateMapKey, 24);

struct PublishCDNParam {
  uint32_t appId = 0;
  uint32_t bizId = 0;
  const char* url = nullptr;
  // A reserved field's name gives its offset, here 16. It has no pin of its own; the size pin
  // covers it, since without it the record would end at 16 and not at 24.
  uint64_t reserved16 = 0;
};
MORVUN_PIN_SIZE(PublishCDNParam, 24);
MORVUN_PIN(PublishCDNParam, appId, 0);
MORVUN_PIN(PublishCDNParam, bizId, 4);
MORVUN_PIN(PublishCDNParam, url, 8);

// Four 4-byte values without padding, so that MixUser can hold one in place from offset 16 up to
// zOrder at 32.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};
MORVUN_PIN_SIZE(Rect, 16);
MORVUN_PIN(Rect, left, 0);
MORVUN_PIN(Rect, top, 4);
MORVUN_PIN(Rect, right, 8);
MORVUN_PIN(Rect, bottom, 12);

struct Size {
  int32_t width = 0;
  int32_t height = 0;
};
MORVUN_PIN_SIZE(Size, 8);
MORVUN_PIN(Size, width, 0);
MORVUN_PIN(Size, height, 4);

// One user in a mixed stream.
struct MixUser {
  const char* userId = nullptr;
  const char* roomId = nullptr;
  Rect rect;
  int32_t zOrder = 0;
  int32_t streamType = 0;
  // Takes one byte at 40; three bytes of padding bring the next field to 44.
  bool pureAudio = false;
  uint32_t reserved44 = 0;
  uint32_t reserved48 = 0;
  // Starts at 100, unlike the other reserved fields here, which start at zero or false. Clearing a
  // MixUser with memset would therefore not give its defaults.
  uint32_t reserved52 = 100;
  uint64_t reserved56 = 0;
};
// mixUsersArray is walked in steps of this size, so a wrong size would misplace each element after
// the first: the third one starts at byte 128.
MORVUN_PIN_SIZE(MixUser, 64);
MORVUN_PIN(MixUser, userId, 0);
MORVUN_PIN(MixUser, roomId, 8);
MORVUN_PIN(MixUser, rect, 16);
MORVUN_PIN(MixUser, zOrder, 32);
MORVUN_PIN(MixUser, streamType, 36);
MORVUN_PIN(MixUser, pureAudio, 40);

// The nine 4-byte members up to backgroundColor end at 36, and four bytes of padding bring the
// backgroundImage pointer to 40.
struct TranscodingConfig {
  int32_t mode = 0;
  uint32_t appId = 0;
  uint32_t bizId = 0;
  uint32_t videoWidth = 0;
  uint32_t videoHeight = 0;
  uint32_t videoBitrate = 0;
  uint32_t videoFramerate = 15;
  uint32_t videoGOP = 2;
  uint32_t backgroundColor = 0;
  const char* backgroundImage = nullptr;
  uint32_t audioSampleRate = 48000;
  uint32_t audioBitrate = 64;
  uint32_t audioChannels = 1;
  // Padding would put mixUsersArray at 64 even without this field, but padding has no defined
  // content, while a named field is set to zero.
  uint32_t reserved60 = 0;
  // Points to the first of mixUsersArraySize records, which stay the caller's. Set the pointer and
  // the count together; the defaults, null and 0, stand for an empty list.
  const MixUser* mixUsersArray = nullptr;
  uint32_t mixUsersArraySize = 0;
  const char* streamId = nullptr;
};
MORVUN_PIN_SIZE(TranscodingConfig, 88);
MORVUN_PIN(TranscodingConfig, mode, 0);
MORVUN_PIN(TranscodingConfig, appId, 4);
MORVUN_PIN(TranscodingConfig, bizId, 8);
MORVUN_PIN(TranscodingConfig, videoWidth, 12);
MORVUN_PIN(TranscodingConfig, videoHeight, 16);
MORVUN_PIN(TranscodingConfig, videoBitrate, 20);
MORVUN_PIN(TranscodingConfig, videoFramerate, 24);
MORVUN_PIN(TranscodingConfig, videoGOP, 28);
MORVUN_PIN(TranscodingConfig, backgroundColor, 32);
MORVUN_PIN(TranscodingConfig, backgroundImage, 40);
MORVUN_PIN(TranscodingConfig, audioSampleRate, 48);
MORVUN_PIN(TranscodingConfig, audioBitrate, 52);
MORVUN_PIN(TranscodingConfig, audioChannels, 56);
MORVUN_PIN(TranscodingConfig, mixUsersArray, 64);
MORVUN_PIN(TranscodingConfig, mixUsersArraySize, 72);
MORVUN_PIN(TranscodingConfig, streamId, 80);

struct VideoEncParam {
  int32_t videoResolution = 108;
  int32_t resMode = 0;
  uint32_t videoFps = 15;
  uint32_t videoBitrate = 550;
  uint32_t minVideoBitrate = 0;
  // One byte at 20, after five 4-byte members. Three bytes of padding at the end round the size up
  // to 24.
  bool enableAdjustRes = false;
};
MORVUN_PIN_SIZE(VideoEncParam, 24);
MORVUN_PIN(VideoEncParam, videoResolution, 0);
MORVUN_PIN(VideoEncParam, resMode, 4);
MORVUN_PIN(VideoEncParam, videoFps, 8);
MORVUN_PIN(VideoEncParam, videoBitrate, 12);
MORVUN_PIN(VideoEncParam, minVideoBitrate, 16);
MORVUN_PIN(VideoEncParam, enableAdjustRes, 20);

struct NetworkQosParam {
  int32_t preference = 0;
  int32_t controlMode = 0;
};
MORVUN_PIN_SIZE(NetworkQosParam, 8);
MORVUN_PIN(NetworkQosParam, preference, 0);
MORVUN_PIN(NetworkQosParam, controlMode, 4);

struct RenderParams {
  int32_t rotation = 0;
  int32_t fillMode = 0;
  int32_t mirrorType = 0;
};
MORVUN_PIN_SIZE(RenderParams, 12);
MORVUN_PIN(RenderParams, rotation, 0);
MORVUN_PIN(RenderParams, fillMode, 4);
MORVUN_PIN(RenderParams, mirrorType, 8);

// The members end at 20, but the pointer asks for an alignment of 8, so the size becomes 24. That
// is why ScreenCaptureSourceInfo has its two images at 24 and 48 and its next member at 72.
struct ImageBuffer {
  const uint8_t* buffer = nullptr;  // blue, green, red, alpha; null without an image
  uint32_t length = 0;
  uint32_t width = 0;
  uint32_t height = 0;
};
MORVUN_PIN_SIZE(ImageBuffer, 24);
MORVUN_PIN(ImageBuffer, buffer, 0);
MORVUN_PIN(ImageBuffer, length, 8);
MORVUN_PIN(ImageBuffer, width, 12);
MORVUN_PIN(ImageBuffer, height, 16);

// A screen or a window that can be shared.
struct ScreenCaptureSourceInfo {
  // Starts at -1, so a record that was not filled in differs from one whose type is 0.
  int32_t type = -1;
  void* sourceId = nullptr;
  const char* sourceName = nullptr;
  ImageBuffer thumbBGRA;
  ImageBuffer iconBGRA;
  bool isMinimizeWindow = false;
  // Sits in the byte right behind isMinimizeWindow. Two bytes of padding lead to reserved76, and
  // four more after reserved80 round 84 up to 88.
  bool reserved73 = false;
  uint32_t reserved76 = 0;
  uint32_t reserved80 = 0;
};
MORVUN_PIN_SIZE(ScreenCaptureSourceInfo, 88);
MORVUN_PIN(ScreenCaptureSourceInfo, type, 0);
MORVUN_PIN(ScreenCaptureSourceInfo, sourceId, 8);
MORVUN_PIN(ScreenCaptureSourceInfo, sourceName, 16);
MORVUN_PIN(ScreenCaptureSourceInfo, thumbBGRA, 24);
MORVUN_PIN(ScreenCaptureSourceInfo, iconBGRA, 48);
MORVUN_PIN(ScreenCaptureSourceInfo, isMinimizeWindow, 72);

struct ScreenCaptureProperty {
  bool captureMouse = true;
  bool highlightWindow = true;
  bool highPerformance = true;
  // The three flags before it take bytes 0 to 2, and one byte of padding aligns it to 4.
  int32_t highLightColor = 0;
  int32_t highLightWidth = 0;
  bool captureChildWindow = false;
};
MORVUN_PIN_SIZE(ScreenCaptureProperty, 16);
MORVUN_PIN(ScreenCaptureProperty, captureMouse, 0);
MORVUN_PIN(ScreenCaptureProperty, highlightWindow, 1);
MORVUN_PIN(ScreenCaptureProperty, highPerformance, 2);
MORVUN_PIN(ScreenCaptureProperty, highLightColor, 4);
MORVUN_PIN(ScreenCaptureProperty, highLightWidth, 8);
MORVUN_PIN(ScreenCaptureProperty, captureChildWindow, 12);

struct AudioRecordingParams {
  const char* filePath = nullptr;
  uint32_t recordingContent = 0;
};
MORVUN_PIN_SIZE(AudioRecordingParams, 16);
MORVUN_PIN(AudioRecordingParams, filePath, 0);
MORVUN_PIN(AudioRecordingParams, recordingContent, 8);

struct AudioMusicParam {
  // id and path have no defaults, so a record can't be made without them. With a constructor the
  // type is no aggregate, so designated initializers don't work on it. The path is kept as a
  // pointer and not copied.
  AudioMusicParam(int32_t musicId, const char* musicPath) : id(musicId), path(musicPath) {}

  int32_t id;
  const char* path;
  int32_t loopCount = 0;
  bool publish = false;
  bool isShortFile = false;
  int32_t startTimeMS = 0;
  int32_t endTimeMS = 0;
};
MORVUN_PIN_SIZE(AudioMusicParam, 32);
MORVUN_PIN(AudioMusicParam, id, 0);
MORVUN_PIN(AudioMusicParam, path, 8);
MORVUN_PIN(AudioMusicParam, loopCount, 16);
MORVUN_PIN(AudioMusicParam, publish, 20);
MORVUN_PIN(AudioMusicParam, isShortFile, 21);
MORVUN_PIN(AudioMusicParam, startTimeMS, 24);
MORVUN_PIN(AudioMusicParam, endTimeMS, 28);

// Begins like RoomParams, with the same three members at 0, 8 and 16. The two bandwidths then fill
// bytes 24 to 31 without padding.
struct SpeedTestParams {
  uint32_t sdkAppId = 0;
  const char* userId = nullptr;
  const char* userSig = nullptr;
  uint32_t expectedUpBandwidth = 0;
  uint32_t expectedDownBandwidth = 0;
};
MORVUN_PIN_SIZE(SpeedTestParams, 32);
MORVUN_PIN(SpeedTestParams, sdkAppId, 0);
MORVUN_PIN(SpeedTestParams, userId, 8);
MORVUN_PIN(SpeedTestParams, userSig, 16);
MORVUN_PIN(SpeedTestParams, expectedUpBandwidth, 24);
MORVUN_PIN(SpeedTestParams, expectedDownBandwidth, 28);

}  // namespace morvun
