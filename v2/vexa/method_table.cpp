#include "js/method.h"
#include "vexa/instance.h"
#include "vexa/methods.h"
#include "vexa/unit.h"
#include "vod.h"

// clang-format off
#define ALWAYS(name) js::Method{#name, methods::name}
#define WITH(global, name) js::Method{#name, js::with<global, methods::name>}
#define WITH_CLOUD(name) WITH(g_vexaCloud, name)
#define SHARED(name, body, more) js::Method{#name, js::with<g_vexaCloud, methods::body, more>}
#define DEVICE(name, body, kind) SHARED(name, body, morvun::DeviceType::kind)
#define WINDOWS(name, body) SHARED(name, body, &morvun::VexaCloud::name)
// clang-format on

namespace vexa {
namespace {

// JavaScript sees the properties in this order.
constexpr js::Method kMethods[] = {
    WITH_CLOUD(getSDKVersion),
    ALWAYS(onEvent),
    WITH(g_eventCallback, setSpecialEventCallback),

    WITH_CLOUD(enterRoom),
    WITH_CLOUD(exitRoom),
    WITH_CLOUD(switchRoom),
    WITH_CLOUD(switchRole),
    WITH_CLOUD(connectOtherRoom),
    WITH_CLOUD(disconnectOtherRoom),
    WITH_CLOUD(setDefaultStreamRecvMode),

    WITH_CLOUD(startPublishing),
    WITH_CLOUD(stopPublishing),
    WITH_CLOUD(startPublishCDNStream),
    WITH_CLOUD(stopPublishCDNStream),
    WITH_CLOUD(setMixTranscodingConfig),

    ALWAYS(setRemoteVideoBuffer),
    ALWAYS(setLocalVideoBuffer),
    ALWAYS(setSubVideoBuffer),
    ALWAYS(setCameraTestVideoBuffer),
    WITH_CLOUD(startLocalPreview),
    WITH_CLOUD(stopLocalPreview),
    WITH_CLOUD(muteLocalVideo),
    WITH_CLOUD(startRemoteView),
    WITH_CLOUD(stopRemoteView),
    WITH_CLOUD(stopAllRemoteView),
    WITH_CLOUD(muteRemoteVideoStream),
    WITH_CLOUD(muteAllRemoteVideoStreams),
    WITH_CLOUD(setVideoEncoderParam),
    WITH_CLOUD(setNetworkQosParam),
    WITH_CLOUD(setLocalRenderParams),
    WITH_CLOUD(setRemoteRenderParams),
    WITH_CLOUD(setVideoEncoderRotation),
    WITH_CLOUD(setVideoEncoderMirror),
    WITH_CLOUD(enableSmallVideoStream),
    WITH_CLOUD(setRemoteVideoStreamType),
    WITH_CLOUD(snapshotVideo),

    WITH_CLOUD(startLocalAudio),
    WITH_CLOUD(stopLocalAudio),
    WITH_CLOUD(muteLocalAudio),
    WITH_CLOUD(muteRemoteAudio),
    WITH_CLOUD(muteAllRemoteAudio),
    WITH_CLOUD(setRemoteAudioVolume),
    WITH_CLOUD(setAudioCaptureVolume),
    WITH_CLOUD(getAudioCaptureVolume),
    WITH_CLOUD(setAudioPlayoutVolume),
    WITH_CLOUD(getAudioPlayoutVolume),
    WITH_CLOUD(enableAudioVolumeEvaluation),
    WITH_CLOUD(startAudioRecording),
    WITH_CLOUD(stopAudioRecording),

    DEVICE(getCameraDevicesList, getDevicesList, kCamera),
    DEVICE(setCurrentCameraDevice, setCurrentDevice, kCamera),
    DEVICE(getCurrentCameraDevice, getCurrentDevice, kCamera),
    DEVICE(getMicDevicesList, getDevicesList, kMicrophone),
    DEVICE(setCurrentMicDevice, setCurrentDevice, kMicrophone),
    DEVICE(getCurrentMicDevice, getCurrentDevice, kMicrophone),
    DEVICE(getCurrentMicDeviceVolume, getDeviceVolume, kMicrophone),
    DEVICE(setCurrentMicDeviceVolume, setDeviceVolume, kMicrophone),
    DEVICE(setCurrentMicDeviceMute, setDeviceMute, kMicrophone),
    DEVICE(getCurrentMicDeviceMute, getDeviceMute, kMicrophone),
    DEVICE(getSpeakerDevicesList, getDevicesList, kSpeaker),
    DEVICE(setCurrentSpeakerDevice, setCurrentDevice, kSpeaker),
    DEVICE(getCurrentSpeakerDevice, getCurrentDevice, kSpeaker),
    DEVICE(getCurrentSpeakerVolume, getDeviceVolume, kSpeaker),
    DEVICE(setCurrentSpeakerVolume, setDeviceVolume, kSpeaker),
    DEVICE(setCurrentSpeakerDeviceMute, setDeviceMute, kSpeaker),
    DEVICE(getCurrentSpeakerDeviceMute, getDeviceMute, kSpeaker),

    WITH_CLOUD(setBeautyStyle),
    ALWAYS(setWaterMark),
    WITH_CLOUD(addLocalVideoRenderCallback),
    WITH_CLOUD(removeLocalVideoRenderCallback),
    WITH_CLOUD(addRemoteVideoRenderCallback),
    WITH_CLOUD(removeRemoteVideoRenderCallback),

    WITH_CLOUD(getScreenCaptureSources),
    WITH_CLOUD(selectScreenCaptureTarget),
    WITH_CLOUD(startScreenCapture),
    WITH_CLOUD(pauseScreenCapture),
    WITH_CLOUD(resumeScreenCapture),
    WITH_CLOUD(stopScreenCapture),
    WITH_CLOUD(setSubStreamEncoderParam),
    WITH_CLOUD(setSubStreamMixVolume),
    WINDOWS(addExcludedShareWindow, changeShareWindows),
    WINDOWS(removeExcludedShareWindow, changeShareWindows),
    WINDOWS(removeAllExcludedShareWindow, clearShareWindows),
    WINDOWS(addIncludedShareWindow, changeShareWindows),
    WINDOWS(removeIncludedShareWindow, changeShareWindows),
    WINDOWS(removeAllIncludedShareWindow, clearShareWindows),

    WITH_CLOUD(sendCustomCmdMsg),
    WITH_CLOUD(sendSEIMsg),

    WITH_CLOUD(startPlayMusic),
    WITH_CLOUD(stopPlayMusic),
    WITH_CLOUD(pausePlayMusic),
    WITH_CLOUD(resumePlayMusic),
    WITH_CLOUD(getMusicDurationInMS),
    WITH_CLOUD(seekMusicToPosInTime),
    WITH_CLOUD(setAllMusicVolume),
    WITH_CLOUD(setMusicPlayoutVolume),
    WITH_CLOUD(setMusicPublishVolume),

    WITH_CLOUD(startSystemAudioLoopback),
    WITH_CLOUD(stopSystemAudioLoopback),
    WITH_CLOUD(setSystemAudioLoopbackVolume),

    WITH_CLOUD(startSpeedTest),
    WITH_CLOUD(stopSpeedTest),
    WITH_CLOUD(startCameraDeviceTest),
    WITH_CLOUD(stopCameraDeviceTest),
    WITH_CLOUD(startMicDeviceTest),
    WITH_CLOUD(stopMicDeviceTest),
    WITH_CLOUD(startSpeakerDeviceTest),
    WITH_CLOUD(stopSpeakerDeviceTest),

    WITH_CLOUD(setLogLevel),
    WITH_CLOUD(setConsoleEnabled),
    WITH_CLOUD(setLogCompressEnabled),
    WITH_CLOUD(setLogDirPath),
    WITH_CLOUD(setLogCallback),
    WITH_CLOUD(callExperimentalAPI),

    WITH(g_pluginManager, initializePluginManager),
    WITH(g_pluginManager, releasePluginManager),
    WITH(g_pluginManager, registerPlugin),
    WITH(g_pluginManager, unregisterPlugin),
    WITH(g_pluginManager, enablePlugin),
    WITH(g_pluginManager, getPlugins),
    WITH(g_pluginManager, setPluginParameter),
    WITH(g_pluginCallback, setPluginCallback),

    ALWAYS(destroy),
    ALWAYS(writeLog),
    WITH_CLOUD(onlineLog),

    ALWAYS(createVodPlayer),
    ALWAYS(destroyVodPlayer),
};
static_assert(std::size(kMethods) == 127);

}  // namespace

void defineCloudMethods(js::Call& call, napi_value object) {
  js::defineMethods<kUnit, kMethods>(call, object);
}

}  // namespace vexa
