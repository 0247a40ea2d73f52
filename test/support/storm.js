// Calls every sink at once, each from a thread of its own, until sdk.stop().
'use strict';

const { speed, statistics } = require('./reports');
const sdk = require('./sdk');

module.exports = function startStorm() {
  const { step } = sdk;
  const frame = sdk.frame(2, 2, Buffer.alloc(4096, 1));
  const bytes = Buffer.from('message');
  const scripts = [
    [
      step('onEnterRoom', 1),
      step('onFirstAudioFrame', 'guest'),
      step('onSnapshotComplete', 'guest', 0, bytes, 7, 1, 1),
    ],
    [step('onStatistics', statistics), step('onSpeedTestResult', speed), step('onRecvSEIMsg', 'guest', bytes, 7)],
    [step('onLog', 'line', 2, 'module')],
    [step('onRenderVideoFrame', '', 0, frame), step('onRenderVideoFrame', 'guest', 0, frame)],
    [
      step('onRenderVideoFrame', 'guest', 0, sdk.frame(4, 4, [1])),
      ['startCameraDeviceTest', 'onRenderVideoFrame', ['', 0, frame]],
    ],
    [step('processVideoFrame', frame, frame)],
    [step('onStart', 1, 0), step('onPlayProgress', 1, 2, 3), step('onComplete', 1, 0)],
    [step('onVodPlayerProgress', 1), step('onVodPlayerPaused'), step('onVodVideoFrame', frame)],
  ];
  for (const script of scripts) sdk.start(script, { repeat: true });
};
