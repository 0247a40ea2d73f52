// The real SDK is built with MSVC and called by position. This compiles include/ for that target,
// which also checks the records' layouts, and holds every named operation to its slot.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

// A number is the position of the next name; "~" is the virtual destructor.
const POSITIONS = {
  'morvun::VexaCloud': `1 enableAudioVolumeEvaluation 37 startBasicSpeedTest
    65 addCallback removeCallback enterRoom exitRoom
    70 switchRole switchRoom connectOtherRoom disconnectOtherRoom setDefaultStreamRecvMode
    77 startPublishing stopPublishing startPublishCDNStream stopPublishCDNStream setMixTranscodingConfig
    85 startLocalPreview 87 stopLocalPreview muteLocalVideo 90 startRemoteView
    92 stopRemoteView stopAllRemoteView muteRemoteVideoStream muteAllRemoteVideoStreams
    96 setVideoEncoderParam setNetworkQosParam setLocalRenderParams setRemoteRenderParams
    100 setVideoEncoderRotation setVideoEncoderMirror enableSmallVideoStream setRemoteVideoStreamType snapshotVideo
    105 startLocalAudio stopLocalAudio muteLocalAudio muteRemoteAudio muteAllRemoteAudio
    110 setRemoteAudioVolume setAudioCaptureVolume getAudioCaptureVolume setAudioPlayoutVolume getAudioPlayoutVolume
    116 startAudioRecording stopAudioRecording 125 getDeviceManager setBeautyStyle
    128 getMusicManager startSystemAudioLoopback stopSystemAudioLoopback setSystemAudioLoopbackVolume
    132 startScreenCapture stopScreenCapture pauseScreenCapture resumeScreenCapture
    136 getScreenCaptureSources selectScreenCaptureTarget setSubStreamEncoderParam setSubStreamMixVolume
    140 addExcludedShareWindow removeExcludedShareWindow removeAllExcludedShareWindow
    143 addIncludedShareWindow removeIncludedShareWindow removeAllIncludedShareWindow
    154 setLocalVideoProcessCallback setLocalVideoRenderCallback setRemoteVideoRenderCallback
    163 sendCustomCmdMsg sendSEIMsg startSpeedTest stopSpeedTest getSDKVersion
    168 setLogLevel setConsoleEnabled setLogCompressEnabled setLogDirPath setLogCallback 174 callExperimentalAPI`,
  'morvun::ScreenCaptureSourceList': '1 getCount getSourceInfo release',
  'morvun::DeviceManager': `1 getDevicesList setCurrentDevice getCurrentDevice setCurrentDeviceVolume
    5 getCurrentDeviceVolume setCurrentDeviceMute getCurrentDeviceMute 9 startCameraDeviceTest 11 stopCameraDeviceTest
    13 startMicDeviceTest stopMicDeviceTest startSpeakerDeviceTest stopSpeakerDeviceTest`,
  'morvun::DeviceList': '1 getCount getDeviceName getDevicePID 5 release',
  'morvun::DeviceInfo': '2 getDevicePID getDeviceName',
  'morvun::MusicManager': `5 setMusicObserver startPlayMusic stopPlayMusic pausePlayMusic resumePlayMusic
    10 setAllMusicVolume setMusicPublishVolume setMusicPlayoutVolume 16 getMusicDurationInMS seekMusicToPosInTime`,
  'morvun::IKRVodPlayer': `1 setVodEventCallback setVodPlayerRenderCallback 4 start stop pause resume seek
    9 getDuration getWidth getHeight 14 mute setVolume setRate
    18 attachVEXA detachVEXA publishVideo publishAudio unpublishVideo unpublishAudio`,

  'morvun::ICloudEventCallback': `0 ~ onError onWarning onEnterRoom onExitRoom
    5 onSwitchRole onSwitchRoom onConnectOtherRoom onDisconnectOtherRoom onRemoteUserEnterRoom
    10 onRemoteUserLeaveRoom onUserVideoAvailable onUserSubStreamAvailable onUserAudioAvailable
    14 onFirstVideoFrame onFirstAudioFrame onSendFirstLocalVideoFrame onSendFirstLocalAudioFrame
    21 onNetworkQuality onStatistics onSpeedTestResult onConnectionLost onTryToReconnect onConnectionRecovery
    27 onCameraDidReady onMicDidReady onUserVoiceVolume onDeviceChange
    31 onAudioDeviceCaptureVolumeChanged onAudioDevicePlayoutVolumeChanged onTestMicVolume onTestSpeakerVolume
    35 onRecvCustomCmdMsg onMissCustomCmdMsg onRecvSEIMsg
    38 onStartPublishing onStopPublishing onStartPublishCDNStream onStopPublishCDNStream onSetMixTranscodingConfig
    47 onScreenCaptureStarted onScreenCapturePaused onScreenCaptureResumed onScreenCaptureStoped onScreenCaptureCovered
    55 onSnapshotComplete onUserEnter onUserExit onAudioEffectFinished
    59 onPlayBGMBegin onPlayBGMProgress onPlayBGMComplete onSpeedTest`,
  'morvun::ILogCallback': '0 ~ onLog',
  'morvun::IVideoRenderCallback': '0 ~ onRenderVideoFrame',
  'morvun::ILocalVideoProcessCallback': '0 ~ processVideoFrame',
  'morvun::IMusicPlayObserver': '0 ~ onStart onPlayProgress onComplete',
  'morvun::IVodPlayerEventCallback': `0 ~ onVodPlayerStarted onVodPlayerProgress onVodPlayerPaused onVodPlayerResumed
    5 onVodPlayerStoped onVodPlayerError`,
  'morvun::IVodPlayerRenderCallback': '0 ~ onVodVideoFrame',

  IVEXAPlugin: '0 ~ init uninit load stop enable setParameter type',
  IVideoFramePlugin: '0 ~ init uninit load stop enable setParameter type processFrame',
};

const include = path.join(__dirname, '../../include');
const headers = fs.readdirSync(include, { recursive: true }).filter((name) => name.endsWith('.h'));

function expectedSlots(text) {
  const slots = {};
  let position;
  for (const word of text.split(/\s+/)) {
    if (/^\d+$/.test(word)) position = Number(word);
    else slots[word] = position++;
  }
  return slots;
}

// The compiler lays out the table of each class that a constructor needs.
const source = [
  ...headers.map((name) => `#include <${name}>`),
  ...Object.keys(POSITIONS).map((name, i) => `struct Use${i} : ${name} { Use${i}(); }; Use${i}::Use${i}() {}`),
].join('\n');
const layouts = execFileSync(
  'clang',
  [
    '--target=x86_64-pc-windows-msvc',
    '-std=c++20',
    '-ffreestanding',
    '-nostdlibinc',
    '-Xclang',
    '-fdump-vtable-layouts',
    '-I',
    include,
    '-x',
    'c++',
    '-S',
    '-emit-llvm',
    '-o',
    require('node:os').devNull,
    '-',
  ],
  { input: source, encoding: 'utf8' },
);

function actualSlots(name) {
  const table = layouts.split('\n\n').find((text) => text.trim().match(`^VFTable for ('.*' in )*'${name}' \\(`));
  // Entry 0 is the run-time type information, which lies before the table.
  const entries = [...table.matchAll(/^ *(\d+) \| .*?::(~|\w+)\w*\(/gm)];
  return Object.fromEntries(
    entries.filter((entry) => !entry[2].startsWith('reserved')).map((entry) => [entry[2], entry[1] - 1]),
  );
}

for (const [name, positions] of Object.entries(POSITIONS)) {
  test(name, () => assert.deepEqual(actualSlots(name), expectedSlots(positions)));
}

test('the table covers every interface', () => {
  const text = headers.map((name) => fs.readFileSync(path.join(include, name), 'utf8')).join('');
  const declared = [...text.matchAll(/^class (?:[A-Z_]+ )?(\w+)[^;\n]* \{/gm)].map((match) => match[1]);
  assert.deepEqual(
    declared.sort(),
    Object.keys(POSITIONS)
      .map((name) => name.split('::').at(-1))
      .sort(),
  );
});
