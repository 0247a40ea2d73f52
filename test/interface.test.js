// The names that applications rely on, in the module and in its typings.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { assert } = require('./support');
const { useCloud } = require('./support/fixture');

const fixture = useCloud();

const CLOUD = `
  getSDKVersion onEvent setSpecialEventCallback enterRoom exitRoom switchRoom switchRole
  connectOtherRoom disconnectOtherRoom setDefaultStreamRecvMode startPublishing stopPublishing
  startPublishCDNStream stopPublishCDNStream setMixTranscodingConfig setRemoteVideoBuffer
  setLocalVideoBuffer setSubVideoBuffer setCameraTestVideoBuffer startLocalPreview stopLocalPreview
  muteLocalVideo startRemoteView stopRemoteView stopAllRemoteView muteRemoteVideoStream
  muteAllRemoteVideoStreams setVideoEncoderParam setNetworkQosParam setLocalRenderParams
  setRemoteRenderParams setVideoEncoderRotation setVideoEncoderMirror enableSmallVideoStream
  setRemoteVideoStreamType snapshotVideo startLocalAudio stopLocalAudio muteLocalAudio
  muteRemoteAudio muteAllRemoteAudio setRemoteAudioVolume setAudioCaptureVolume
  getAudioCaptureVolume setAudioPlayoutVolume getAudioPlayoutVolume enableAudioVolumeEvaluation
  startAudioRecording stopAudioRecording getCameraDevicesList setCurrentCameraDevice
  getCurrentCameraDevice getMicDevicesList setCurrentMicDevice getCurrentMicDevice
  getCurrentMicDeviceVolume setCurrentMicDeviceVolume setCurrentMicDeviceMute
  getCurrentMicDeviceMute getSpeakerDevicesList setCurrentSpeakerDevice getCurrentSpeakerDevice
  getCurrentSpeakerVolume setCurrentSpeakerVolume setCurrentSpeakerDeviceMute
  getCurrentSpeakerDeviceMute setBeautyStyle setWaterMark addLocalVideoRenderCallback
  removeLocalVideoRenderCallback addRemoteVideoRenderCallback removeRemoteVideoRenderCallback
  getScreenCaptureSources selectScreenCaptureTarget startScreenCapture pauseScreenCapture
  resumeScreenCapture stopScreenCapture setSubStreamEncoderParam setSubStreamMixVolume
  addExcludedShareWindow removeExcludedShareWindow removeAllExcludedShareWindow
  addIncludedShareWindow removeIncludedShareWindow removeAllIncludedShareWindow sendCustomCmdMsg
  sendSEIMsg startPlayMusic stopPlayMusic pausePlayMusic resumePlayMusic getMusicDurationInMS
  seekMusicToPosInTime setAllMusicVolume setMusicPlayoutVolume setMusicPublishVolume
  startSystemAudioLoopback stopSystemAudioLoopback setSystemAudioLoopbackVolume startSpeedTest
  stopSpeedTest startCameraDeviceTest stopCameraDeviceTest startMicDeviceTest stopMicDeviceTest
  startSpeakerDeviceTest stopSpeakerDeviceTest setLogLevel setConsoleEnabled setLogCompressEnabled
  setLogDirPath setLogCallback callExperimentalAPI initializePluginManager releasePluginManager
  registerPlugin unregisterPlugin enablePlugin getPlugins setPluginParameter setPluginCallback
  destroy writeLog onlineLog createVodPlayer destroyVodPlayer`
  .trim()
  .split(/\s+/);

const PLAYER = `
  start stop resume seek getDuration getWidth getHeight mute pause setVolume setRate attachVEXA
  detachVEXA publishVideo publishAudio unpublishVideo unpublishAudio setVodPlayerRenderCallback
  setVodEventCallback`
  .trim()
  .split(/\s+/);

function declaredMethods(name) {
  const typings = fs.readFileSync(path.join(__dirname, '../index.d.ts'), 'utf8');
  const body = typings.match(new RegExp(`^export interface ${name} \\{$([^]*?)^\\}`, 'm'))[1];
  return [...new Set([...body.matchAll(/^ {2}(\w+)[(<]/gm)].map((match) => match[1]))];
}

test('a cloud object has its 127 methods in order, and the typings the same', () => {
  assert.equal(CLOUD.length, 127);
  assert.deepEqual(Object.getOwnPropertyNames(fixture.cloud), CLOUD);
  assert.deepEqual(declaredMethods('NodeVexaCloud'), CLOUD);
});

test('a player has its key and its 19 methods in order, and the typings the same', () => {
  const player = fixture.cloud.createVodPlayer('film.mp4', false);
  fixture.cloud.destroyVodPlayer(player.key);
  assert.deepEqual(Object.getOwnPropertyNames(player), ['key', ...PLAYER]);
  assert.deepEqual(declaredMethods('VodPlayer'), PLAYER);
});
