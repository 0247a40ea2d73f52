// The events that go to the one function of setSpecialEventCallback, and registration as such.
'use strict';

const { test } = require('node:test');
const { assert, assertRefused, inProcess, listener, log, sdk, watch } = require('./support');
const { checkMethods, useCloud } = require('./support/fixture');

const fixture = useCloud();

const nine = (name, { i = [], u = [], s = [], bytes } = {}) => [
  name,
  i[0] ?? 0,
  i[1] ?? 0,
  i[2] ?? 0,
  u[0] ?? 0,
  u[1] ?? 0,
  s[0] ?? '',
  s[1] ?? '',
  bytes,
];
const BIG = 4_000_000_000;

// [names, the SDK's arguments, where they arrive, the level of the line]
const EVENTS = [
  ['onError onWarning', [-5, 'é'], { i: [-5], s: ['é'] }, 'ERROR'],
  ['onEnterRoom onExitRoom', [-3], { i: [-3] }, 'INFO'],
  ['onSwitchRole onSwitchRoom onDisconnectOtherRoom', [-5, 'text'], { i: [-5], s: ['text'] }],
  ['onConnectOtherRoom', ['bob', -5, 'text'], { i: [-5], s: ['bob', 'text'] }],
  ['onRemoteUserEnterRoom onUserEnter', ['bob'], { s: ['bob'] }, 'INFO'],
  ['onRemoteUserLeaveRoom onUserExit', ['bob', 2], { i: [2], s: ['bob'] }, 'INFO'],
  ['onUserVideoAvailable onUserSubStreamAvailable onUserAudioAvailable', ['bob', true], { i: [1], s: ['bob'] }, 'INFO'],
  ['onUserVideoAvailable', [null, false], {}, 'INFO'],
  ['onFirstVideoFrame', ['bob', 2, 640, 360], { i: [2, 640, 360], s: ['bob'] }],
  ['onFirstAudioFrame', ['bob'], { s: ['bob'] }],
  ['onSendFirstLocalVideoFrame', [2], { i: [2] }],
  ['onSendFirstLocalAudioFrame onConnectionLost onTryToReconnect onConnectionRecovery', []],
  ['onCameraDidReady onMicDidReady onScreenCaptureStarted onScreenCaptureCovered', []],
  ['onDeviceChange', ['cam', 2, -1], { i: [2, -1], s: ['cam'] }, 'INFO'],
  ['onAudioDeviceCaptureVolumeChanged onAudioDevicePlayoutVolumeChanged', [BIG, true], { u: [BIG, 1] }],
  ['onTestMicVolume onTestSpeakerVolume', [BIG], { u: [BIG] }],
  [
    'onStartPublishing onStopPublishing onStartPublishCDNStream onStopPublishCDNStream onSetMixTranscodingConfig',
    [-5, 'text'],
    { i: [-5], s: ['text'] },
  ],
  [
    'onScreenCapturePaused onScreenCaptureResumed onScreenCaptureStoped onPlayBGMBegin onPlayBGMComplete',
    [-1],
    { i: [-1] },
  ],
  [
    'onSnapshotComplete',
    ['bob', 2, Buffer.of(1, 0, 3, 4), 3, 64, 48],
    { i: [64, 48, 3], u: [2], s: ['bob'], bytes: Uint8Array.of(1, 0, 3).buffer },
  ],
  ['onSnapshotComplete', [null, 0, Buffer.of(1), 0, 0, 0], { bytes: new ArrayBuffer(0) }],
  ['onAudioEffectFinished', [3, -1], { i: [3, -1] }],
  ['onPlayBGMProgress', [5, BIG], { u: [5, BIG] }],
].flatMap(([names, ...rest]) => names.split(' ').map((name) => [name, ...rest]));

const logged = (value) => (typeof value === 'boolean' ? Number(value) : (value ?? '(null)'));

test('each of the 44 events arrives with nine arguments, and has its line with or without a function', async () => {
  assert.equal(new Set(EVENTS.map(([name]) => name)).size, 44);
  const script = EVENTS.map(([name, args]) => sdk.step(name, ...args));
  const lines = EVENTS.filter((event) => event[3]).map(
    ([name, args, , level]) => `${level} vexa_callback ${[name, ...args.map(logged)].join('|')}`,
  );
  sdk.run(script);
  assert.deepEqual(fixture.lines(), lines);

  const events = listener();
  fixture.cloud.setSpecialEventCallback(events);
  sdk.run(script);
  assert.deepEqual(
    await events.take(),
    EVENTS.map(([name, , fields]) => nine(name, fields)),
  );
  assert.deepEqual(fixture.lines(), lines);
  assert.equal(events.receiver, undefined);
});

test('a snapshot without data, or too long for its length field, is dropped', async () => {
  const events = listener();
  fixture.cloud.setSpecialEventCallback(events);
  sdk.fire('onSnapshotComplete', 'bob', 0, null, 4, 1, 1);
  sdk.fire('onSnapshotComplete', 'bob', 0, Buffer.of(1), 2 ** 31, 1, 1);
  assert.deepEqual([await events.take(), fixture.lines()], [[], []]);
});

checkMethods(fixture, [{ name: 'setSpecialEventCallback', args: { callback() {} }, sdk: [] }]);

test('onEvent checks its arguments, even without an instance', () => {
  const { cloud } = fixture;
  cloud.destroy();
  assertRefused(
    () => cloud.onEvent('onStatistics'),
    'onEvent',
    '[onEvent] invalid arguments: the number of arguments must be 2.',
  );
  assertRefused(() => cloud.onEvent(1, () => {}), 'onEvent', 'invalid arguments: expects args[0]/"key" to be string.');
  assert.equal(
    cloud.onEvent('onStatistics', () => {}),
    undefined,
  );
});

test('onEvent takes any name but those of special and player events', async () => {
  const isKept = async (name) =>
    !(await watch(
      () => {},
      (listen) => fixture.cloud.onEvent(name, listen),
    )());
  for (const name of ['onEnterRoom', 'onSystemAudioLoopbackError', 'onVodPlayerStoped', 'onVodPlayerWarn']) {
    assert.equal(await isKept(name), false, name);
  }
  for (const name of ['onStatistics', 'onVodPlayerStopped', 'onenterroom'])
    assert.equal(await isKept(name), true, name);
});

const failedCreation = (args) =>
  `WARN vexa_callback  internal assert[napi_create_threadsafe_function(${args}) == napi_ok]`;

for (const [route, register, event, warning] of [
  [
    'setSpecialEventCallback',
    (listen) => fixture.cloud.setSpecialEventCallback(listen),
    ['onConnectionLost'],
    failedCreation('env, js_cb, NULL, work_name, 0, 1, NULL, NULL, NULL, callspecialjs, &special_callback'),
  ],
  [
    'onEvent',
    (listen) => fixture.cloud.onEvent('onMissCustomCmdMsg', listen),
    ['onMissCustomCmdMsg'],
    failedCreation('env, func, NULL, name, 0, 1, NULL, NULL, NULL, calljs, &callbacks[key]'),
  ],
  [
    'setLogCallback',
    (listen) => fixture.cloud.setLogCallback(listen),
    ['onLog'],
    failedCreation('env, js_cb, NULL, work_name, 0, 1, NULL, NULL, NULL, callJsLog, &callback'),
  ],
]) {
  test(`${route}: queued calls outlast a replacement and destroy(); a non-function changes nothing`, async () => {
    const [first, second] = [listener(), listener()];
    register(first);
    sdk.fire(...event);
    register(undefined);
    assert.equal(fixture.lines().at(-1), warning);
    sdk.fire(...event);
    register(second);
    sdk.fire(...event);
    fixture.cloud.destroy();
    assert.deepEqual([(await first.take()).length, (await second.take()).length], [2, 1]);
  });

  test(`${route}: a function that has been called is let go when replaced, and at destroy()`, async () => {
    const use = (listen) => {
      register(listen);
      sdk.fire(...event);
    };
    const firstIsCollected = watch(() => {}, use);
    const secondIsCollected = watch(() => {}, use);
    assert.deepEqual([await firstIsCollected(), await secondIsCollected()], [true, false]);
    fixture.cloud.destroy();
    assert.equal(await secondIsCollected(), true);
  });
}

test('a listener that throws costs one line, and hears the next event', async () => {
  const { stdout, stderr } = await inProcess(async ({ load, sdk, settle }) => {
    process.on('uncaughtException', () => {}); // whether Node reports it depends on its version
    const cloud = new (load().NodeVexaCloud)();
    const fail = () => {
      process.stderr.write('called;');
      throw new Error('from the listener');
    };
    cloud.setSpecialEventCallback(fail);
    cloud.onEvent('onMissCustomCmdMsg', fail);
    for (const event of ['onConnectionLost', 'onMissCustomCmdMsg', 'onConnectionLost']) {
      sdk.fire(event);
      await settle();
    }
    cloud.destroy();
  });
  assert.equal(stderr.match(/called;/g).length, 3);
  assert.deepEqual(
    log.parse(stdout).filter((line) => !line.startsWith('INFO')),
    [
      'ERROR vexa_callback callspecialjs napi_call_function error',
      'WARN vexa_callback  internal assert[napi_call_function(env, undefined, js_cb, 4, args, NULL) == napi_ok]',
      'ERROR vexa_callback callspecialjs napi_call_function error',
    ],
  );
});
