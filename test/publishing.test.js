// Publishing, stream mixing and messages.
'use strict';

const { test } = require('node:test');
const { assert, assertRefused, listener, load, sdk } = require('./support');
const { checkMethods, info, useCloud } = require('./support/fixture');

const fixture = useCloud();
const cdn = { appId: 1, bizId: 2, url: 'rtmp://example.test/live?key=secret' };

checkMethods(fixture, [
  {
    name: 'startPublishing',
    args: { streamId: '', type: -1 },
    sdk: [['startPublishing', '', 4294967295]],
    line: 'startPublishing streamId:|type:4294967295',
  },
  { name: 'stopPublishing', line: 'stopPublishing' },
  { name: 'startPublishCDNStream', args: cdn, sdk: [['startPublishCDNStream', cdn]], line: 'startPublishCDNStream' },
  { name: 'stopPublishCDNStream', line: 'stopPublishCDNStream' },
  {
    name: 'sendCustomCmdMsg',
    args: { cmdId: 3, msg: 'é\0cut', reliable: true, order: false },
    sdk: [['sendCustomCmdMsg', 3, 'é', true, false]],
    line: 'sendCustomCmdMsg cmdId:3, result:1',
    returns: true,
  },
  {
    name: 'sendSEIMsg',
    args: { msg: 'x'.repeat(2000), repeat: 2 },
    answers: { sendSEIMsg: false },
    line: 'sendSEIMsg result:0',
    returns: false,
  },
  { name: 'callExperimentalAPI', args: { jsonStr: 'no "JSON' }, line: 'callExperimentalAPI jsonStr:no "JSON' },
]);

test('a command is sent whole or not at all', () => {
  const longest = 'é'.repeat(511) + 'x';
  assert.equal(fixture.cloud.sendCustomCmdMsg(1, longest, true, true), true);
  assert.equal(fixture.cloud.sendCustomCmdMsg(2, longest + 'x', true, true), false);
  assert.deepEqual(sdk.calls(), [['sendCustomCmdMsg', 1, longest, true, true]]);
  assert.equal(fixture.lines()[1], info('sendCustomCmdMsg cmdId:2, result:0'));
});

const MIX = 'setMixTranscodingConfig';
const config = {
  mode: -2,
  appId: 1,
  bizId: 2,
  videoWidth: 3,
  videoHeight: 4,
  videoBitrate: 5,
  videoFramerate: 6,
  videoGOP: 7,
  audioSampleRate: 8,
  audioBitrate: 9,
  audioChannels: 10,
  backgroundColor: 11,
  backgroundImage: '',
  streamId: 'mix',
};
const rect = { left: -1, top: 2, right: 3, bottom: 4 };
const user = { userId: 'ann', roomId: 'hall', rect, zOrder: 5, pureAudio: true, streamType: -6 };
const mix = (mixUsers) => fixture.cloud[MIX](...Object.values(config), mixUsers);

test('mixing passes its configuration and its users', () => {
  mix([user, { ...user, userId: '', roomId: '' }]);
  assert.deepEqual(sdk.calls(), [[MIX, { ...config, mixUsers: [user, { ...user, userId: '', roomId: null }] }]]);
  assert.deepEqual(fixture.lines(), [
    info(`${MIX} mixUsers|0|userId:ann|roomId:hall|streamType:-6|rect:-1,2,3,4`),
    info(`${MIX} mixUsers|1|userId:|roomId:null|streamType:-6|rect:-1,2,3,4`),
    info(`${MIX}|mode:-2|streamId:mix`),
  ]);

  const many = Array.from({ length: 100 }, (_, i) => ({ ...user, userId: `u${i}` }));
  mix(many);
  mix({ length: 1 });
  assert.deepEqual(
    sdk.calls().map(([, { mixUsers }]) => mixUsers),
    [many, []],
  );
});

test('the mode -1 stops the mixing, whatever follows it', () => {
  fixture.cloud[MIX](-1);
  fixture.cloud[MIX](-1, ...Array(14));
  assert.deepEqual(sdk.calls(), [
    [MIX, null],
    [MIX, null],
  ]);
  assert.deepEqual(fixture.lines(), [info(`${MIX} null`), info(`${MIX} null`)]);
});

test('mixing refuses wrong arguments and users without calling the SDK', () => {
  const expects = (what, type) => `invalid arguments: expects ${what} to be ${type}.`;
  const cannotFetch = (what) => `[${MIX}] napi_get_named_property ${what} error.`;
  const refusedCall = (args, message) => assertRefused(() => fixture.cloud[MIX](...args), MIX, message);

  refusedCall([-1, 0, 0], `[${MIX}] invalid arguments: the number of arguments must be 1 or 15.`);
  refusedCall([1], expects('args[1]/"appId"', 'number'));
  Object.entries(config).forEach(([name, value], i) => {
    refusedCall([...Object.values(config).with(i, null), []], expects(`args[${i}]/"${name}"`, typeof value));
  });
  for (const [users, message] of [
    [Array(2 ** 32 - 1), cannotFetch('userId args_mix[0]')],
    [[{}], expects('args_mix[0]/"argx_mix[0]"', 'string')],
    [[{ userId: 'ann' }], expects('args_mix[1]/"args_mix[1]"', 'string')],
    [[{ ...user, rect: null }], cannotFetch('left args_rect[0]')],
    ...Object.keys(rect).map((side, i) => [
      [{ ...user, rect: { ...rect, [side]: '1' } }],
      expects(`args_rect[${i}]/"${side}"`, 'number'),
    ]),
    [[user, { ...user, zOrder: '1', pureAudio: 1 }], expects('args_mix[3]/"zOrder"', 'number')],
    [[{ ...user, pureAudio: 1 }], expects('args_mix[4]/"pureAudio"', 'boolean')],
    [[{ ...user, streamType: null }], expects('args_mix[5]/"streamType"', 'number')],
  ]) {
    assertRefused(() => mix(users), MIX, message);
  }
  assert.throws(
    () =>
      mix([
        {
          get userId() {
            throw new RangeError('from a getter');
          },
        },
      ]),
    RangeError,
  );
  assert.deepEqual(sdk.calls(), []);
  assert.equal(fixture.lines().length, 1); // of the one good user
});

test('a getter that destroys the instance ends the mixing call, even if it makes a new one', () => {
  for (const afterwards of [() => new (load().NodeVexaCloud)(), () => {}]) {
    mix([
      {
        ...user,
        get zOrder() {
          return (fixture.cloud.destroy(), afterwards(), 1);
        },
      },
    ]);
    const operations = sdk.calls().map(([operation]) => operation);
    assert.ok(operations.includes('destroyVEXAShareInstance') && !operations.includes(MIX), operations);
  }
});

test('the stand-in answers each request', async () => {
  const { cloud } = fixture;
  const events = listener();
  sdk.reset({ silent: false });
  cloud.setSpecialEventCallback(events);
  cloud.startPublishing('stream', 0);
  cloud.stopPublishing();
  cloud.startPublishCDNStream(...Object.values(cdn));
  cloud.stopPublishCDNStream();
  mix([user]);
  const heard = await events.until((name) => name === 'onSetMixTranscodingConfig');
  assert.deepEqual(heard.map(([name]) => name).slice(0, -1), [
    'onStartPublishing',
    'onStopPublishing',
    'onStartPublishCDNStream',
    'onStopPublishCDNStream',
  ]);
});
