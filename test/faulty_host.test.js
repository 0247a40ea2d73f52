// What the module does when Node-API itself fails or refuses.
'use strict';

const { afterEach, test } = require('node:test');
const { assert, assertRefused, built, listener, load, sdk, settle } = require('./support');
const { useCloud } = require('./support/fixture');
const { speed, statistics } = require('./support/reports');

const addon = load('faulty_host');
const GENERIC_FAILURE = 9;
const NO_EXTERNAL_BUFFERS = 22;
const fail = (name, { skip = 0, count = 1, status = GENERIC_FAILURE } = {}) =>
  addon.failNodeApi(name, skip, count, status);
const ALWAYS = { count: 1e9 };

afterEach(() => fail(''));
const fixture = useCloud(addon);

const warning = (expression) => `WARN vexa_callback  internal assert[${expression} == napi_ok]`;
const problems = () => fixture.lines().filter((line) => !line.startsWith('INFO'));
const snapshot = ['onSnapshotComplete', 'bob', 0, Buffer.of(1, 2, 3), 3, 1, 1];

test('a host that refuses external memory gets a copy of the snapshot', async () => {
  const events = listener();
  fixture.cloud.setSpecialEventCallback(events);
  fail('napi_create_external_arraybuffer', { ...ALWAYS, status: NO_EXTERNAL_BUFFERS });
  sdk.fire(...snapshot);
  assert.deepEqual((await events.take())[0][8], Uint8Array.of(1, 2, 3).buffer);
  assert.deepEqual(problems(), []);
});

test('a host that refuses external memory gets player frames', async (t) => {
  const frames = listener();
  const player = fixture.cloud.createVodPlayer('a', false);
  t.after(() => fixture.cloud.destroyVodPlayer(player.key));
  player.setVodPlayerRenderCallback({ onVodVideoFrame: frames });
  fail('napi_create_external_arraybuffer', { ...ALWAYS, status: NO_EXTERNAL_BUFFERS });
  sdk.fire('onVodVideoFrame', sdk.frame(1, 1, [7, 8]));
  assert.deepEqual(await frames.take(), [[1, 1, 0, 0, Uint8Array.of(7, 8).buffer]]);
});

test('a list names the step that failed, and is released all the same', () => {
  const { cloud } = fixture;
  const lastCall = () => sdk.calls().at(-1);
  for (const [method, args, call, skip, label] of [
    ['getScreenCaptureSources', [1, 1, 1, 1], 'napi_create_array_with_length', 0, 'js_source_list'],
    ['getScreenCaptureSources', [1, 1, 1, 1], 'napi_create_uint32', 4, 'icon_height'],
    ['getScreenCaptureSources', [1, 1, 1, 1], 'napi_create_arraybuffer', 0, 'thumb_buffer'],
    ['getScreenCaptureSources', [1, 1, 1, 1], 'napi_set_named_property', 8, 'thumb'],
    ['getScreenCaptureSources', [1, 1, 1, 1], 'napi_set_element', 1, 'source_item'],
    ['getMicDevicesList', [], 'napi_set_named_property', 0, 'device_name'],
    ['getSpeakerDevicesList', [], 'napi_create_string_utf8', 1, 'pid'],
  ]) {
    fail(call, { skip });
    assertRefused(() => cloud[method](...args), method, `[${method}] ${call} ${label} error.`);
    assert.deepEqual(lastCall(), ['release']);
  }
  fail('napi_set_named_property');
  assert.deepEqual([cloud.getSpeakerDevicesList(), lastCall()], [undefined, ['release']]);
});

test('a player whose object cannot be made is not made either', () => {
  fail('napi_create_function', { skip: 3 });
  assertRefused(
    () => fixture.cloud.createVodPlayer('a', false),
    'createVodPlayer',
    'An exception occurred when napi_create_function seek.',
    'vod',
  );
  assert.deepEqual(sdk.calls(), []);
});

test('the frame, music and player sinks each log a failure in their own form', async (t) => {
  const { cloud } = fixture;
  const ignore = () => {};
  const player = cloud.createVodPlayer('a', false);
  t.after(() => cloud.destroyVodPlayer(player.key));
  player.setVodEventCallback(ignore);
  player.setVodPlayerRenderCallback({ onVodVideoFrame: ignore });
  cloud.setLocalVideoBuffer(Buffer.alloc(4), 1, 1, 3);
  cloud.addLocalVideoRenderCallback(ignore, 3);
  cloud.startPlayMusic(1, '', 0, false, false, 0, 0, ignore, ignore, ignore);

  const render = ['onRenderVideoFrame', '', 0, sdk.frame(1, 1, [1])];
  const vodFrame = ['onVodVideoFrame', render[3]];
  const music = (text) => `WARN vexa_music_observer [..\\v2\\vexa_music_observer.cpp:N] ${text} == napi_ok]`;
  const vod = (text) => `ERROR vod_callback [..\\v2\\vod_callback:N][IKRVodPlayer::${text}`;
  for (const [event, call, skip, line] of [
    [render, 'napi_create_int64', 0, 'ERROR vexa_callback callJsVideo napi_create_int64 error args[4]'],
    [render, 'napi_get_undefined', 0, 'ERROR vexa_callback napi_get_undefined error'],
    [
      render,
      'napi_call_threadsafe_function',
      0,
      warning('napi_call_threadsafe_function(cb, render_frame.get(), napi_tsfn_blocking)'),
    ],
    [
      ['onStart'],
      'napi_acquire_threadsafe_function',
      0,
      music('[VEXAMusicPlayObserver::onStart] internal assert[napi_acquire_threadsafe_function(cb)'),
    ],
    [
      ['onPlayProgress'],
      'napi_create_int32',
      2,
      music('[calljs] internal assert[napi_create_int32(env, event_data->param_32_3, &args[2])'),
    ],
    [['onVodPlayerStoped'], 'napi_create_int32', 0, vod('onVodPlayerStoped] napi_create_int32 error by reason!')],
    [
      ['onVodPlayerPaused'],
      'napi_call_threadsafe_function',
      0,
      vod('onVodPlayerPaused] napi_call_threadsafe_function error!'),
    ],
    [vodFrame, 'napi_create_int32', 2, vod('onVodVideoFrame] napi_create_int32 error timestamp')],
    [vodFrame, 'napi_create_arraybuffer', 0, vod('onVodVideoFrame] napi_create_external_arraybuffer error')],
  ]) {
    fail(call, { skip });
    sdk.fire(...event);
    await settle();
    assert.deepEqual(
      problems().map((text) => text.replace(/:\d+\]/, ':N]')),
      [line],
    );
  }
});

test('a method raises the call that failed', () => {
  const { cloud } = fixture;
  const construct = () => new addon.NodeVexaCloud();
  for (const [call, skip, action, method, message] of [
    [
      'napi_define_properties',
      0,
      () => process.dlopen({ exports: {} }, built('faulty_host.node')),
      'Init',
      '[Init] napi_define_properties desc error.',
    ],
    ['napi_create_object', 0, construct, 'NodeVexaCloud', '[NodeVexaCloud] napi_create_object error.'],
    ['napi_create_function', 1, construct, 'NodeVexaCloud', 'An exception occurred when napi_create_function onEvent.'],
    [
      'napi_set_named_property',
      3,
      construct,
      'NodeVexaCloud',
      'An exception occurred when napi_set_named_property enterRoom.',
    ],
    [
      'napi_typeof',
      2,
      () => cloud.enterRoom(1, 1, '', '', '', '', '', 1, '', '', 1),
      'enterRoom',
      '[enterRoom] napi_typeof args[8] error.',
    ],
    ['napi_typeof', 0, () => cloud.setLogCallback(null), 'setLogCallback', '[setLogCallback] napi_typeof error.'],
    ['napi_get_boolean', 0, () => cloud.sendSEIMsg('', 1), 'sendSEIMsg', '[sendSEIMsg] napi_get_boolean error.'],
    [
      'napi_create_uint32',
      0,
      cloud.getCurrentSpeakerVolume,
      'getCurrentSpeakerVolume',
      '[getCurrentSpeakerVolume] napi_create_uint32 js_volume error.',
    ],
    [
      'napi_create_string_utf8',
      0,
      cloud.getCurrentMicDevice,
      'getCurrentMicDevice',
      '[getCurrentMicDevice] napi_create_string_utf8 dev_name error.',
    ],
    [
      'napi_create_string_utf8',
      0,
      () => cloud.startPlayMusic(1, '', 0, false, false, 0, 0, 0, 0, 0),
      'startPlayMusic',
      'napi_create_string_utf8 startCb error.',
    ],
  ]) {
    fail(call, { skip });
    assertRefused(action, method, message);
  }
});

test('a special event with a missing value is dropped with one line', async () => {
  const events = listener();
  fixture.cloud.setSpecialEventCallback(events);
  for (const [call, skip, rest] of [
    ['napi_create_string_utf8', 0, ' args[0]'],
    ['napi_create_int32', 2, ' args[3]'],
    ['napi_create_uint32', 0, ' args[4]'],
    ['napi_create_external_arraybuffer', 0, ' args[8]'],
    ['napi_get_undefined', 0, ''],
  ]) {
    fail(call, { ...ALWAYS, skip });
    sdk.fire(...snapshot);
    assert.deepEqual(
      [await events.take(), problems()],
      [[], [`ERROR vexa_callback callspecialjs ${call} error${rest}`]],
    );
  }
});

test('a failed acquire still posts, and a failed post loses that event alone', async () => {
  const events = listener();
  fixture.cloud.setSpecialEventCallback(events);
  fixture.cloud.setLogCallback(events);
  for (const [event, name] of [
    ['onConnectionLost', 'cb'],
    ['onLog', 'callback'],
  ]) {
    fail('napi_acquire_threadsafe_function');
    sdk.fire(event);
    fail('napi_call_threadsafe_function');
    sdk.fire(event);
    sdk.fire(event);
    assert.equal((await events.take()).length, 2);
    assert.deepEqual(problems(), [
      warning(`napi_acquire_threadsafe_function(${name})`),
      warning(`napi_call_threadsafe_function(${name}, param, napi_tsfn_blocking)`),
    ]);
  }
});

test('a data-rich event names each failed step, and is delivered unless an element is missing', async () => {
  const events = listener();
  const user = { userId: 'ann', quality: 1, volume: 1 };
  const ARGS = {
    onStatistics: [statistics],
    onSpeedTest: [speed, 1, 2],
    onSpeedTestResult: [speed],
    onUserVoiceVolume: [[user], 1, 1],
    onNetworkQuality: [user, [user], 1],
    onRecvSEIMsg: ['bob', Buffer.of(65), 1],
  };
  for (const name of Object.keys(ARGS)) fixture.cloud.onEvent(name, events);
  const set = (object, name, variable = name) => `napi_set_named_property(env, ${object}, "${name}", ${variable})`;

  for (const [name, call, skip, delivered, ...expressions] of [
    [
      'onStatistics',
      'napi_create_uint32',
      0,
      1,
      'napi_create_uint32(env, stat->upLoss, &upLoss)',
      set('output', 'upLoss'),
    ],
    [
      'onStatistics',
      'napi_create_int32',
      1,
      1,
      'napi_create_int32(env, info.streamType, &streamType)',
      set('item', 'streamType'),
    ],
    [
      'onStatistics',
      'napi_create_string_utf8',
      0,
      1,
      'napi_create_string_utf8(env, info.userId.c_str(), info.userId.length(), &userId)',
      set('item', 'userId'),
    ],
    [
      'onStatistics',
      'napi_create_uint32',
      13,
      1,
      'napi_create_uint32(env, localCount, &args[1])',
      set('output', 'localStatisticsArraySize', 'args[1]'),
    ],
    [
      'onStatistics',
      'napi_create_array_with_length',
      1,
      0,
      'napi_create_array_with_length(env, remoteCount, &args[2])',
      set('output', 'remoteStatisticsArray', 'args[2]'),
    ],
    [
      'onStatistics',
      'napi_get_undefined',
      0,
      0,
      'napi_get_undefined(env, &undefined)',
      'napi_call_function(env, undefined, js_cb, 1, &output, NULL)',
    ],
    [
      'onSpeedTest',
      'napi_create_double',
      0,
      1,
      'napi_create_double(env, ret->upLostRate, &uplost)',
      set('args[0]', 'upLostRate', 'uplost'),
    ],
    ['onSpeedTest', 'napi_create_uint32', 1, 1, 'napi_create_uint32(env, event_data->param_u32_2, &args[2])'],
    [
      'onSpeedTestResult',
      'napi_get_boolean',
      0,
      1,
      'napi_get_boolean(env, ret->success, &success)',
      set('args[0]', 'success'),
    ],
    [
      'onUserVoiceVolume',
      'napi_create_string_utf8',
      0,
      1,
      'napi_create_string_utf8(env, info.id.c_str(), info.id.length(), &id)',
    ],
    ['onUserVoiceVolume', 'napi_set_element', 0, 0],
    [
      'onNetworkQuality',
      'napi_create_int32',
      0,
      1,
      'napi_create_int32(env, event_data->quality[i].quality, &quality_data)',
    ],
    ['onNetworkQuality', 'napi_create_object', 1, 0, 'napi_create_object(env, &quality_item)'],
    [
      'onRecvSEIMsg',
      'napi_create_string_utf8',
      1,
      1,
      'napi_create_string_utf8(env, (const char *)event_data->buff, event_data->param_u32_1, &args[1])',
    ],
  ]) {
    fail(call, { skip });
    sdk.fire(name, ...ARGS[name]);
    assert.deepEqual(
      [(await events.take()).length, problems()],
      [delivered, expressions.map(warning)],
      `${name} ${call}`,
    );
  }
});
