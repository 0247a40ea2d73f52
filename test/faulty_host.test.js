// What the module does when Node-API itself fails or refuses.
'use strict';

const { afterEach, test } = require('node:test');
const { assert, assertRefused, built, listener, load, sdk } = require('./support');
const { useCloud } = require('./support/fixture');
const { speed, statistics } = require('./support/reports');

const addon = load('faulty_host');
const GENERIC_FAILURE = 9;
const NO_EXTERNAL_BUFFERS = 22;
const fail = (name, { skip = 0, count = 1, status = GENERIC_FAILURE } = {}) => addon.failNodeApi(name, skip, count, status);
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

test('a method raises the call that failed', () => {
  const { cloud } = fixture;
  const construct = () => new addon.NodeVexaCloud();
  for (const [call, skip, action, method, message] of [
    ['napi_define_properties', 0, () => process.dlopen({ exports: {} }, built('faulty_host.node')), 'Init', '[Init] napi_define_properties desc error.'],
    ['napi_create_object', 0, construct, 'NodeVexaCloud', '[NodeVexaCloud] napi_create_object error.'],
    ['napi_create_function', 1, construct, 'NodeVexaCloud', 'An exception occurred when napi_create_function onEvent.'],
    ['napi_set_named_property', 3, construct, 'NodeVexaCloud', 'An exception occurred when napi_set_named_property enterRoom.'],
    ['napi_typeof', 2, () => cloud.enterRoom(1, 1, '', '', '', '', '', 1, '', '', 1), 'enterRoom', '[enterRoom] napi_typeof args[8] error.'],
    ['napi_typeof', 0, () => cloud.setLogCallback(null), 'setLogCallback', '[setLogCallback] napi_typeof error.'],
    ['napi_get_boolean', 0, () => cloud.sendSEIMsg('', 1), 'sendSEIMsg', '[sendSEIMsg] napi_get_boolean error.'],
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
    assert.deepEqual([await events.take(), problems()], [[], [`ERROR vexa_callback callspecialjs ${call} error${rest}`]]);
  }
});

test('a failed acquire still posts, and a failed post loses that event alone', async () => {
  const events = listener();
  fixture.cloud.setSpecialEventCallback(events);
  fixture.cloud.setLogCallback(events);
  for (const [event, name] of [['onConnectionLost', 'cb'], ['onLog', 'callback']]) {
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
    ['onStatistics', 'napi_create_uint32', 0, 1, 'napi_create_uint32(env, stat->upLoss, &upLoss)', set('output', 'upLoss')],
    ['onStatistics', 'napi_create_int32', 1, 1, 'napi_create_int32(env, info.streamType, &streamType)', set('item', 'streamType')],
    ['onStatistics', 'napi_create_string_utf8', 0, 1, 'napi_create_string_utf8(env, info.userId.c_str(), info.userId.length(), &userId)', set('item', 'userId')],
    ['onStatistics', 'napi_create_uint32', 13, 1, 'napi_create_uint32(env, localCount, &args[1])', set('output', 'localStatisticsArraySize', 'args[1]')],
    ['onStatistics', 'napi_create_array_with_length', 1, 0, 'napi_create_array_with_length(env, remoteCount, &args[2])', set('output', 'remoteStatisticsArray', 'args[2]')],
    ['onStatistics', 'napi_get_undefined', 0, 0, 'napi_get_undefined(env, &undefined)', 'napi_call_function(env, undefined, js_cb, 1, &output, NULL)'],
    ['onSpeedTest', 'napi_create_double', 0, 1, 'napi_create_double(env, ret->upLostRate, &uplost)', set('args[0]', 'upLostRate', 'uplost')],
    ['onSpeedTest', 'napi_create_uint32', 1, 1, 'napi_create_uint32(env, event_data->param_u32_2, &args[2])'],
    ['onSpeedTestResult', 'napi_get_boolean', 0, 1, 'napi_get_boolean(env, ret->success, &success)', set('args[0]', 'success')],
    ['onUserVoiceVolume', 'napi_create_string_utf8', 0, 1, 'napi_create_string_utf8(env, info.id.c_str(), info.id.length(), &id)'],
    ['onUserVoiceVolume', 'napi_set_element', 0, 0],
    ['onNetworkQuality', 'napi_create_int32', 0, 1, 'napi_create_int32(env, event_data->quality[i].quality, &quality_data)'],
    ['onNetworkQuality', 'napi_create_object', 1, 0, 'napi_create_object(env, &quality_item)'],
    ['onRecvSEIMsg', 'napi_create_string_utf8', 1, 1, 'napi_create_string_utf8(env, (const char *)event_data->buff, event_data->param_u32_1, &args[1])'],
  ]) {
    fail(call, { skip });
    sdk.fire(name, ...ARGS[name]);
    assert.deepEqual([(await events.take()).length, problems()], [delivered, expressions.map(warning)], `${name} ${call}`);
  }
});
