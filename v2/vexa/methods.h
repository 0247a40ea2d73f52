// The methods of a NodeVexaCloud object, by the file that defines them. index.d.ts says what each
// one does; method_table.cpp gives them their order and their presence tests.
#pragma once

#include <morvun/morvun.h>

#include "js/call.h"

namespace vexa {

class CloudEventCallback;
class PluginEventCallback;
class PluginManager;

// Sets all the methods on a new object.
void defineCloudMethods(js::Call& call, napi_value object);

namespace methods {

using js::Call;
using morvun::VexaCloud;

using Plain = napi_value(Call& call);
template <class Object, class... More>
using On = napi_value(Call& call, Object& object, More... more);

// instance.cpp
Plain destroy;

// events.cpp
Plain onEvent;
On<CloudEventCallback> setSpecialEventCallback;

// room.cpp
On<VexaCloud> getSDKVersion, enterRoom, exitRoom, switchRoom, switchRole, connectOtherRoom,
    disconnectOtherRoom, setDefaultStreamRecvMode;

// publishing.cpp
On<VexaCloud> startPublishing, stopPublishing, startPublishCDNStream, stopPublishCDNStream;

// mixing.cpp
On<VexaCloud> setMixTranscodingConfig;

// messages.cpp
On<VexaCloud> sendCustomCmdMsg, sendSEIMsg, callExperimentalAPI;

// frames.cpp
Plain setRemoteVideoBuffer, setLocalVideoBuffer, setSubVideoBuffer, setCameraTestVideoBuffer;
On<VexaCloud> addLocalVideoRenderCallback, removeLocalVideoRenderCallback,
    addRemoteVideoRenderCallback, removeRemoteVideoRenderCallback;

// video.cpp
On<VexaCloud> startLocalPreview, stopLocalPreview, muteLocalVideo, startRemoteView, stopRemoteView,
    stopAllRemoteView, muteRemoteVideoStream, muteAllRemoteVideoStreams, setRemoteVideoStreamType,
    snapshotVideo, setBeautyStyle, setVideoEncoderParam, enableSmallVideoStream,
    setVideoEncoderRotation, setVideoEncoderMirror, setNetworkQosParam, setLocalRenderParams,
    setRemoteRenderParams;
Plain setWaterMark;

// screen_sources.cpp
On<VexaCloud> getScreenCaptureSources;

// screen.cpp
On<VexaCloud> selectScreenCaptureTarget, startScreenCapture, pauseScreenCapture,
    resumeScreenCapture, stopScreenCapture, setSubStreamEncoderParam, setSubStreamMixVolume;
On<VexaCloud, void (VexaCloud::*)(void*)> changeShareWindows;
On<VexaCloud, void (VexaCloud::*)()> clearShareWindows;

// audio.cpp
On<VexaCloud> startLocalAudio, stopLocalAudio, muteLocalAudio, muteRemoteAudio, muteAllRemoteAudio,
    setRemoteAudioVolume, setAudioCaptureVolume, getAudioCaptureVolume, setAudioPlayoutVolume,
    getAudioPlayoutVolume, enableAudioVolumeEvaluation, startAudioRecording, stopAudioRecording,
    startSystemAudioLoopback, stopSystemAudioLoopback, setSystemAudioLoopbackVolume;

// music.cpp
On<VexaCloud> startPlayMusic, stopPlayMusic, pausePlayMusic, resumePlayMusic, getMusicDurationInMS,
    seekMusicToPosInTime, setAllMusicVolume, setMusicPlayoutVolume, setMusicPublishVolume;

// devices.cpp
On<VexaCloud, morvun::DeviceType> getDevicesList, getCurrentDevice, setCurrentDevice,
    getDeviceVolume, setDeviceVolume, getDeviceMute, setDeviceMute;

// diagnostics.cpp
On<VexaCloud> startCameraDeviceTest, stopCameraDeviceTest, startMicDeviceTest, stopMicDeviceTest,
    startSpeakerDeviceTest, stopSpeakerDeviceTest, startSpeedTest, stopSpeedTest;

// plugins.cpp
On<PluginManager> initializePluginManager, releasePluginManager, registerPlugin, unregisterPlugin,
    enablePlugin, getPlugins, setPluginParameter;
On<PluginEventCallback> setPluginCallback;

// log_settings.cpp
On<VexaCloud> setLogLevel, setConsoleEnabled, setLogCompressEnabled, setLogDirPath, setLogCallback,
    onlineLog;
Plain writeLog;

}  // namespace methods
}  // namespace vexa
