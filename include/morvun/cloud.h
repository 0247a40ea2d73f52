/*
 * Lays out the table of operations through which a caller drives the SDK: rooms, publishing,
 * video, audio, screen capture, messages, speed tests and logging. Calls go down through
 * VexaCloud, and events and frames come back through the callback interfaces registered on it.
 * Devices and music have managers of their own, which the instance hands out. Since a call is made
 * by position, the order of the declarations is what must be kept: adding, removing or moving one
 * sends every later call to the wrong operation, and no compiler notices.
 */
#pragma once

#include "callbacks.h"
#include "devices.h"
#include "music.h"
#include "parameters.h"

namespace morvun {

// The caller releases the list once. What a source points to lives until then.
class ScreenCaptureSourceList {
 public:
  // clang-format off
  MORVUN_RESERVED(0)
  virtual uint32_t getCount() = 0;
  // The record is returned by value and so outlives the list, but its pointers don't. Valid
  // indexes lie below getCount().
  virtual ScreenCaptureSourceInfo getSourceInfo(uint32_t index) = 0;
  // The list is gone after this, so everything still needed from it must be copied before.
  virtual void release() = 0;
  // clang-format on

 protected:
  // Protected, so that a caller can't delete the list instead of releasing it. Not virtual, so
  // that it takes no slot.
  ~ScreenCaptureSourceList() = default;
};

// The SDK's shared instance. Its managers stay its own; any object that it hands out may be null.
class VexaCloud {
 public:
  // clang-format off
  MORVUN_RESERVED(0)
  virtual void enableAudioVolumeEvaluation(uint32_t interval) = 0;
  // Each of these fills one slot. The numbers also help with counting: 36 is the last one before
  // startBasicSpeedTest, which therefore has position 37.
  MORVUN_RESERVED(2) MORVUN_RESERVED(3) MORVUN_RESERVED(4) MORVUN_RESERVED(5)
  MORVUN_RESERVED(6) MORVUN_RESERVED(7) MORVUN_RESERVED(8) MORVUN_RESERVED(9)
  MORVUN_RESERVED(10) MORVUN_RESERVED(11) MORVUN_RESERVED(12) MORVUN_RESERVED(13)
  MORVUN_RESERVED(14) MORVUN_RESERVED(15) MORVUN_RESERVED(16) MORVUN_RESERVED(17)
  MORVUN_RESERVED(18) MORVUN_RESERVED(19) MORVUN_RESERVED(20) MORVUN_RESERVED(21)
  MORVUN_RESERVED(22) MORVUN_RESERVED(23) MORVUN_RESERVED(24) MORVUN_RESERVED(25)
  MORVUN_RESERVED(26) MORVUN_RESERVED(27) MORVUN_RESERVED(28) MORVUN_RESERVED(29)
  MORVUN_RESERVED(30) MORVUN_RESERVED(31) MORVUN_RESERVED(32) MORVUN_RESERVED(33)
  MORVUN_RESERVED(34) MORVUN_RESERVED(35) MORVUN_RESERVED(36)
  // The older form of startSpeedTest, without the expected bandwidths.
  virtual void startBasicSpeedTest(uint32_t sdkAppId, const char* userId, const char* userSig) = 0;
  MORVUN_RESERVED(38) MORVUN_RESERVED(39) MORVUN_RESERVED(40) MORVUN_RESERVED(41)
  MORVUN_RESERVED(42) MORVUN_RESERVED(43) MORVUN_RESERVED(44) MORVUN_RESERVED(45)
  MORVUN_RESERVED(46) MORVUN_RESERVED(47) MORVUN_RESERVED(48) MORVUN_RESERVED(49)
  MORVUN_RESERVED(50) MORVUN_RESERVED(51) MORVUN_RESERVED(52) MORVUN_RESERVED(53)
  MORVUN_RESERVED(54) MORVUN_RESERVED(55) MORVUN_RESERVED(56) MORVUN_RESERVED(57)
  MORVUN_RESERVED(58) MORVUN_RESERVED(59) MORVUN_RESERVED(60) MORVUN_RESERVED(61)
  MORVUN_RESERVED(62) MORVUN_RESERVED(63) MORVUN_RESERVED(64)
  virtual void addCallback(ICloudEventCallback* callback) = 0;
  // Takes the pointer that was given to addCallback. The SDK promises silence only once the
  // instance has been destroyed, so the callback should stay alive until then, even after its
  // removal.
  virtual void removeCallback(ICloudEventCallback* callback) = 0;
  // The parameters need to live only until this returns. The call itself reports nothing; the
  // outcome has its own event, onEnterRoom.
  virtual void enterRoom(const RoomParams* params, uint32_t scene) = 0;
  virtual void exitRoom() = 0;
  // A check on the count: addCallback is 65, removeCallback 66, enterRoom 67 and exitRoom 68, so
  // the next free place is 69.
  MORVUN_RESERVED(69)
  virtual void switchRole(int32_t role) = 0;
  virtual void switchRoom(const SwitchRoomConfig* config) = 0;
  virtual void connectOtherRoom(const char* params) = 0;
  virtual void disconnectOtherRoom() = 0;
  virtual void setDefaultStreamRecvMode(bool autoRecvAudio, bool autoRecvVideo) = 0;
  MORVUN_RESERVED(75) MORVUN_RESERVED(76)
  virtual void startPublishing(const char* streamId, uint32_t type) = 0;
  virtual void stopPublishing() = 0;
  virtual void startPublishCDNStream(const PublishCDNParam* param) = 0;
  virtual void stopPublishCDNStream() = 0;
  // Null stops the mixing.
  virtual void setMixTranscodingConfig(const TranscodingConfig* config) = 0;
  MORVUN_RESERVED(82) MORVUN_RESERVED(83) MORVUN_RESERVED(84)
  virtual void startLocalPreview(void* view) = 0;
  MORVUN_RESERVED(86)
  virtual void stopLocalPreview() = 0;
  virtual void muteLocalVideo(int32_t streamType, bool mute) = 0;
  MORVUN_RESERVED(89)
  virtual void startRemoteView(const char* userId, int32_t streamType, void* view) = 0;
  MORVUN_RESERVED(91)
  virtual void stopRemoteView(const char* userId, int32_t streamType) = 0;
  virtual void stopAllRemoteView() = 0;
  // Stream types travel as plain int32_t here and in the operations around it, so the compiler
  // does not catch one that is swapped with another number.
  virtual void muteRemoteVideoStream(const char* userId, int32_t streamType, bool mute) = 0;
  virtual void muteAllRemoteVideoStreams(bool mute) = 0;
  virtual void setVideoEncoderParam(const VideoEncParam* param) = 0;
  virtual void setNetworkQosParam(const NetworkQosParam* param) = 0;
  virtual void setLocalRenderParams(const RenderParams* params) = 0;
  virtual void setRemoteRenderParams(const char* userId, int32_t streamType,
                                     const RenderParams* params) = 0;
  virtual void setVideoEncoderRotation(int32_t rotation) = 0;
  virtual void setVideoEncoderMirror(bool mirror) = 0;
  virtual void enableSmallVideoStream(bool enable, const VideoEncParam* param) = 0;
  virtual void setRemoteVideoStreamType(const char* userId, int32_t type) = 0;
  // Returns no picture. It comes later through onSnapshotComplete, on a thread of the SDK, and its
  // bytes must be copied there.
  virtual void snapshotVideo(const char* userId, int32_t type, int32_t opaque) = 0;
  virtual void startLocalAudio(int32_t quality) = 0;
  virtual void stopLocalAudio() = 0;
  virtual void muteLocalAudio(bool mute) = 0;
  virtual void muteRemoteAudio(const char* userId, bool mute) = 0;
  virtual void muteAllRemoteAudio(bool mute) = 0;
  virtual void setRemoteAudioVolume(const char* userId, int32_t volume) = 0;
  virtual void setAudioCaptureVolume(int32_t volume) = 0;
  // Capture and playout volumes are signed, while those of the loopback and the sub stream are
  // unsigned. The types are part of the contract, so they are not to be made alike.
  virtual int32_t getAudioCaptureVolume() = 0;
  virtual void setAudioPlayoutVolume(int32_t volume) = 0;
  virtual int32_t getAudioPlayoutVolume() = 0;
  MORVUN_RESERVED(115)
  virtual int32_t startAudioRecording(const AudioRecordingParams* params) = 0;
  virtual void stopAudioRecording() = 0;
  MORVUN_RESERVED(118) MORVUN_RESERVED(119) MORVUN_RESERVED(120) MORVUN_RESERVED(121)
  MORVUN_RESERVED(122) MORVUN_RESERVED(123) MORVUN_RESERVED(124)
  virtual DeviceManager* getDeviceManager() = 0;
  virtual void setBeautyStyle(uint32_t style, uint32_t beauty, uint32_t white,
                              uint32_t ruddiness) = 0;
  MORVUN_RESERVED(127)
  virtual MusicManager* getMusicManager() = 0;
  // Starts a group without reserved places from 129 to 145, where a slip in the order shows only
  // at the next reserved number, 146.
  virtual void startSystemAudioLoopback(const char* path) = 0;
  virtual void stopSystemAudioLoopback() = 0;
  virtual void setSystemAudioLoopbackVolume(uint32_t volume) = 0;
  virtual void startScreenCapture(void* view, int32_t streamType, const VideoEncParam* param) = 0;
  virtual void stopScreenCapture() = 0;
  virtual void pauseScreenCapture() = 0;
  virtual void resumeScreenCapture() = 0;
  // Each call gives a list that the caller has to release, unless the result is null. The two
  // sizes are passed by address and are needed only during the call.
  virtual ScreenCaptureSourceList* getScreenCaptureSources(const Size* thumbSize,
                                                           const Size* iconSize) = 0;
  // If the source came from getSourceInfo, this call must be made before the list is released,
  // because the record still points into it.
  virtual void selectScreenCaptureTarget(const ScreenCaptureSourceInfo* source, const Rect* rect,
                                         const ScreenCaptureProperty* property) = 0;
  virtual void setSubStreamEncoderParam(const VideoEncParam* param) = 0;
  virtual void setSubStreamMixVolume(uint32_t volume) = 0;
  virtual void addExcludedShareWindow(void* window) = 0;
  virtual void removeExcludedShareWindow(void* window) = 0;
  virtual void removeAllExcludedShareWindow() = 0;
  virtual void addIncludedShareWindow(void* window) = 0;
  virtual void removeIncludedShareWindow(void* window) = 0;
  virtual void removeAllIncludedShareWindow() = 0;
  MORVUN_RESERVED(146) MORVUN_RESERVED(147) MORVUN_RESERVED(148) MORVUN_RESERVED(149)
  MORVUN_RESERVED(150) MORVUN_RESERVED(151) MORVUN_RESERVED(152) MORVUN_RESERVED(153)
  virtual void setLocalVideoProcessCallback(uint32_t opaque1, uint32_t opaque2,
                                            ILocalVideoProcessCallback* callback) = 0;
  // `enable` is 1 with a callback, and 0 with null.
  virtual void setLocalVideoRenderCallback(uint32_t pixelFormat, int32_t enable,
                                           IVideoRenderCallback* callback) = 0;
  // Set for one user at a time. The callback is told the user id with each frame, so one object
  // can serve several users.
  virtual void setRemoteVideoRenderCallback(const char* userId, uint32_t pixelFormat,
                                            int32_t enable, IVideoRenderCallback* callback) = 0;
  MORVUN_RESERVED(157) MORVUN_RESERVED(158) MORVUN_RESERVED(159) MORVUN_RESERVED(160)
  MORVUN_RESERVED(161) MORVUN_RESERVED(162)
  virtual bool sendCustomCmdMsg(uint32_t cmdId, const uint8_t* data, uint32_t size, bool reliable,
                                bool ordered) = 0;
  // The data is bytes with a size, not a text: it needs no final zero and may contain zeros.
  virtual bool sendSEIMsg(const uint8_t* data, uint32_t size, uint32_t repeatCount) = 0;
  // Has a name of its own rather than being an overload of startBasicSpeedTest, because MSVC would
  // regroup overloads and shift the positions.
  virtual void startSpeedTest(const SpeedTestParams* params) = 0;
  virtual void stopSpeedTest() = 0;
  // The text is promised only for the length of the call, so copy it at once.
  virtual const char* getSDKVersion() = 0;
  virtual void setLogLevel(int32_t level) = 0;
  virtual void setConsoleEnabled(bool enabled) = 0;
  virtual void setLogCompressEnabled(bool enabled) = 0;
  virtual void setLogDirPath(const char* path) = 0;
  // Lines can arrive on several SDK threads at once, so the callback has to guard whatever it
  // shares.
  virtual void setLogCallback(ILogCallback* callback) = 0;
  MORVUN_RESERVED(173)
  virtual void callExperimentalAPI(const char* json) = 0;
  // clang-format on

 protected:
  // Keeps callers from deleting the instance: getVEXAShareInstance makes it and
  // destroyVEXAShareInstance ends it.
  ~VexaCloud() = default;
};

}  // namespace morvun
