// The fields of each of the SDK's records, for converting it in either direction:
// `fields(record, visit)` calls `visit(name, field)` for each.
#pragma once

#include <concepts>
#include <span>
#include <type_traits>

#include "tap.h"

namespace standin {

#define RECORD(Type)                                       \
  template <class Record, class Visit>                     \
  requires std::same_as<std::remove_const_t<Record>, Type> \
  void fields(Record& record, Visit visit)
#define FIELD(name) visit(#name, record.name)

// clang-format off
RECORD(RoomParams) {
  FIELD(sdkAppId); FIELD(userId); FIELD(userSig); FIELD(roomId); FIELD(strRoomId); FIELD(role);
  FIELD(streamId); FIELD(userDefineRecordId); FIELD(privateMapKey); FIELD(businessInfo);
}
RECORD(SwitchRoomConfig) {
  FIELD(roomId); FIELD(strRoomId); FIELD(userSig); FIELD(privateMapKey);
}
RECORD(PublishCDNParam) {
  FIELD(appId); FIELD(bizId); FIELD(url);
}
RECORD(Rect) {
  FIELD(left); FIELD(top); FIELD(right); FIELD(bottom);
}
RECORD(Size) {
  FIELD(width); FIELD(height);
}
RECORD(MixUser) {
  FIELD(userId); FIELD(roomId); FIELD(rect); FIELD(zOrder); FIELD(streamType); FIELD(pureAudio);
}
RECORD(TranscodingConfig) {
  FIELD(mode); FIELD(appId); FIELD(bizId); FIELD(videoWidth); FIELD(videoHeight);
  FIELD(videoBitrate); FIELD(videoFramerate); FIELD(videoGOP); FIELD(backgroundColor);
  FIELD(backgroundImage); FIELD(audioSampleRate); FIELD(audioBitrate); FIELD(audioChannels);
  visit("mixUsers", std::span(record.mixUsersArray, record.mixUsersArraySize)); FIELD(streamId);
}
RECORD(VideoEncParam) {
  FIELD(videoResolution); FIELD(resMode); FIELD(videoFps); FIELD(videoBitrate);
  FIELD(minVideoBitrate); FIELD(enableAdjustRes);
}
RECORD(NetworkQosParam) {
  FIELD(preference); FIELD(controlMode);
}
RECORD(RenderParams) {
  FIELD(rotation); FIELD(fillMode); FIELD(mirrorType);
}
RECORD(ImageBuffer) {
  FIELD(buffer); FIELD(length); FIELD(width); FIELD(height);
}
RECORD(ScreenCaptureSourceInfo) {
  FIELD(type); FIELD(sourceId); FIELD(sourceName); FIELD(thumbBGRA); FIELD(iconBGRA);
  FIELD(isMinimizeWindow);
}
RECORD(ScreenCaptureProperty) {
  FIELD(captureMouse); FIELD(highlightWindow); FIELD(highPerformance); FIELD(highLightColor);
  FIELD(highLightWidth); FIELD(captureChildWindow);
}
RECORD(AudioRecordingParams) {
  FIELD(filePath); FIELD(recordingContent);
}
RECORD(AudioMusicParam) {
  FIELD(id); FIELD(path); FIELD(loopCount); FIELD(publish); FIELD(isShortFile); FIELD(startTimeMS);
  FIELD(endTimeMS);
}
RECORD(SpeedTestParams) {
  FIELD(sdkAppId); FIELD(userId); FIELD(userSig); FIELD(expectedUpBandwidth);
  FIELD(expectedDownBandwidth);
}
RECORD(SdkVolumeInfo) {
  FIELD(userId); FIELD(volume);
}
RECORD(SdkQualityInfo) {
  FIELD(userId); FIELD(quality);
}
RECORD(SdkLocalStatistics) {
  FIELD(width); FIELD(height); FIELD(frameRate); FIELD(videoBitrate); FIELD(audioSampleRate);
  FIELD(audioBitrate); FIELD(streamType);
}
RECORD(SdkRemoteStatistics) {
  FIELD(userId); FIELD(width); FIELD(height); FIELD(frameRate); FIELD(videoBitrate);
  FIELD(audioSampleRate); FIELD(audioBitrate); FIELD(jitterBufferDelay);
  FIELD(audioTotalBlockTime); FIELD(audioBlockRate); FIELD(videoTotalBlockTime);
  FIELD(videoBlockRate); FIELD(finalLoss); FIELD(streamType);
}
RECORD(SdkStatistics) {
  FIELD(appCpu); FIELD(systemCpu); FIELD(upLoss); FIELD(downLoss); FIELD(rtt); FIELD(sentBytes);
  FIELD(receivedBytes); FIELD(localStatisticsArray); FIELD(localStatisticsArraySize);
  FIELD(remoteStatisticsArray); FIELD(remoteStatisticsArraySize);
}
RECORD(SdkSpeedTestResult) {
  FIELD(success); FIELD(errMsg); FIELD(ip); FIELD(quality); FIELD(upLostRate); FIELD(downLostRate);
  FIELD(rtt); FIELD(availableUpBandwidth); FIELD(availableDownBandwidth);
}
RECORD(SdkVideoFrame) {
  FIELD(opaque0); FIELD(opaque4); FIELD(opaque8); FIELD(data); FIELD(length); FIELD(width);
  FIELD(height); FIELD(timestamp); FIELD(rotation);
}
// clang-format on

#undef FIELD
#undef RECORD

}  // namespace standin
