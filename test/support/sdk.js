// Watches and steers the stand-in SDK.
'use strict';

const { built } = require('./files');

const control = require(built('standin_control.node'));

// Which of the SDK's operations is given the sink for a callback.
function sinkFor(callback) {
  if (callback === 'onLog') return 'setLogCallback';
  if (callback === 'onRenderVideoFrame') return 'setLocalVideoRenderCallback';
  if (callback === 'processVideoFrame') return 'setLocalVideoProcessCallback';
  if (['onStart', 'onPlayProgress', 'onComplete'].includes(callback)) return 'setMusicObserver';
  if (callback === 'onVodVideoFrame') return 'setVodPlayerRenderCallback';
  return callback.startsWith('onVodPlayer') ? 'setVodEventCallback' : 'addCallback';
}

const step = (callback, ...args) => [sinkFor(callback), callback, args];

const sdk = {
  /** Forgets calls and answers. A silent stand-in sends no events or frames of its own. */
  reset: ({ silent = true } = {}) => void control.reset(silent),

  /** The calls since the last time, each as [thread, operation, ...arguments]. */
  callsWithThreads: () => JSON.parse(control.takeCalls()),

  /** The same without the thread. A callback or a player appears as a name such as "#3". */
  calls: () => sdk.callsWithThreads().map((call) => call.slice(1)),

  /** The same with a bare "#" for each such name. */
  namelessCalls: () => sdk.calls().map((call) => call.map((value) => (/^#\d+$/.test(value) ? '#' : value))),

  /** Chooses the results of the operation's next calls; the last one stays. */
  answer: (operation, ...results) => void control.setAnswers(operation, results),

  /** One step of a script. A script may also name its sinks: [sink, callback, arguments]. */
  step,

  /** Runs a script on a foreign thread, and waits. Returns its results; false if a sink is gone. */
  run: (script) => JSON.parse(control.run(script)),

  fire: (callback, ...args) => sdk.run([step(callback, ...args)])[0],

  /** Runs a script on a foreign thread in the background, once or until stop(). */
  start: (script, { repeat = false } = {}) => void control.start(script, repeat),

  /** Waits for the background scripts to finish their round. */
  stop: () => void control.stop(),
};

/** An SdkVideoFrame with these bytes. */
sdk.frame = (width, height, bytes, rest) => ({
  width,
  height,
  data: Buffer.from(bytes),
  length: bytes.length,
  ...rest,
});

module.exports = sdk;
