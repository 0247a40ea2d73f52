// Registers everything that can be registered, for the stress test and the benchmark.
'use strict';

const { pluginPath } = require('./files');

const DATA_EVENTS = [
  'onUserVoiceVolume',
  'onNetworkQuality',
  'onStatistics',
  'onRecvCustomCmdMsg',
  'onMissCustomCmdMsg',
  'onRecvSEIMsg',
  'onSpeedTest',
  'onSpeedTestResult',
];

/**
 * `newFunction(sink)` and `newBuffer()` supply what is registered; frames are 2 by 2. Returns the
 * player, which destroy() leaves alone.
 */
function registerEverything(cloud, newFunction = () => () => {}, newBuffer = () => Buffer.alloc(4096)) {
  cloud.setSpecialEventCallback(newFunction('special'));
  for (const name of DATA_EVENTS) cloud.onEvent(name, newFunction('data'));
  cloud.setLogCallback(newFunction('log'));

  cloud.setLocalVideoBuffer(newBuffer(), 2, 2, 1);
  cloud.setRemoteVideoBuffer('guest', newBuffer(), 0, 2, 2, 3);
  cloud.setCameraTestVideoBuffer(newBuffer(), 2, 2, 3);
  cloud.addLocalVideoRenderCallback(newFunction('local'), 1);
  cloud.addRemoteVideoRenderCallback('guest', newFunction('remote'), 3);
  cloud.startCameraDeviceTest(newFunction('camera'));

  cloud.startPlayMusic(
    1,
    'song.mp3',
    0,
    false,
    false,
    0,
    0,
    newFunction('music'),
    newFunction('music'),
    newFunction('music'),
  );

  cloud.setPluginCallback(newFunction('plugin'));
  cloud.initializePluginManager();
  cloud.unregisterPlugin('grey');
  cloud.registerPlugin('grey', pluginPath('grey_plugin'), 1);
  cloud.enablePlugin('grey', true);

  const player = cloud.createVodPlayer('film.mp4', true);
  player.setVodEventCallback(newFunction('player events'));
  player.setVodPlayerRenderCallback({ onVodVideoFrame: newFunction('player frames') });
  return player;
}

registerEverything.SINKS = [
  'special',
  'data',
  'log',
  'local',
  'remote',
  'camera',
  'music',
  'plugin',
  'player events',
  'player frames',
];

module.exports = registerEverything;
