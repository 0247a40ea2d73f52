'use strict';

const { afterEach, test } = require('node:test');
const { assert, assertRefused, inProcess, listener, load, sdk, watch } = require('./support');
const { useCloud } = require('./support/fixture');

const fixture = useCloud();

const keys = new Set();
function create(...args) {
  const player = fixture.cloud.createVodPlayer(...(args.length ? args : ['film.mp4', false]));
  if (player) keys.add(player.key);
  return player;
}
function destroy({ key }) {
  keys.delete(key);
  fixture.cloud.destroyVodPlayer(key);
}
afterEach(() => keys.forEach((key) => destroy({ key })));

const refused = (action, method, message) => assertRefused(action, method, message, 'vod');
const refusedInScope = (action, method, message) => refused(action, method, `[IKRVodPlayer::${method}] ${message}`);
const countMessage = (count) => `invalid arguments: the number of arguments must be ${count}.`;
const unknownKey = (action, method) =>
  assert.throws(action, { name: 'Error', message: `[IKRVodPlayer::${method}] key == null` });

test('keys count from 1 and are never reused, and there are at most ten players', () => {
  const players = Array.from({ length: 10 }, () => create());
  assert.deepEqual(
    players.map(({ key }) => key),
    [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
  );
  sdk.calls();
  assert.deepEqual([create(), sdk.calls()], [undefined, []]);
  assert.deepEqual(fixture.lines(), [
    'ERROR vod [IKRVodPlayer::createVodPlayer] [IKRVodPlayer::createVodPlayer] A maximum of 10 createVodPlayer can be created.',
  ]);
  destroy(players[0]);
  assert.equal(create().key, 11);
});

test('creation tells its arguments apart by type, passes the path whole and runs on its own thread', () => {
  const long = `https://example.test/${'é'.repeat(300)}`;
  create(long, true).start();
  create(true, 'a');
  create('a', 'b');
  const [first, start, ...rest] = sdk.callsWithThreads();
  assert.notEqual(first[0], start[0]);
  assert.deepEqual(
    [first, ...rest].map((call) => call.slice(2)),
    [
      [long, true],
      ['a', true],
      ['b', false],
    ],
  );
});

test('a refused creation or destruction does nothing', () => {
  const { createVodPlayer, destroyVodPlayer } = fixture.cloud;
  const { key } = create();
  sdk.calls();
  refusedInScope(() => createVodPlayer('a'), 'createVodPlayer', countMessage(2));
  refusedInScope(() => createVodPlayer('a', 1), 'createVodPlayer', 'napi_typeof args[1] error.');
  refusedInScope(() => createVodPlayer(null, null), 'createVodPlayer', 'napi_typeof args[0] error.');
  refusedInScope(() => destroyVodPlayer(key, 0), 'destroyVodPlayer', countMessage(1));
  refusedInScope(() => destroyVodPlayer(`${key}`), 'destroyVodPlayer', 'parameter type error!');
  unknownKey(() => destroyVodPlayer(0), 'destroyVodPlayer');
  assert.deepEqual([sdk.calls(), create().key], [[], key + 1]);
});

const COMMANDS = [
  'start',
  'stop',
  'pause',
  'resume',
  'detachVEXA',
  'publishVideo',
  'publishAudio',
  'unpublishVideo',
  'unpublishAudio',
];
const QUERIES = { getDuration: -1n, getWidth: -1, getHeight: -1 };
const SETTERS = { seek: ['msPos', 2 ** 40], mute: ['mute', true], setVolume: ['volume', -5], setRate: ['rate', 1.25] };
const ALL = [...COMMANDS, ...Object.keys(QUERIES), 'attachVEXA']
  .map((name) => [name])
  .concat(
    Object.entries(SETTERS).map(([name, [, value]]) => [name, value]),
    [
      ['setVodEventCallback', null],
      ['setVodPlayerRenderCallback', null],
    ],
  );

test('each method reaches the player of its receiver, with or without an instance', () => {
  const [player, other] = [create(), create()];
  fixture.cloud.destroy();
  fixture.lines();
  player.start();
  const [, name] = sdk.calls().at(-1);

  for (const [method, ...args] of ALL) {
    if (method in QUERIES) sdk.answer(method, -1);
    assert.equal(other[method].apply(player, args.length ? args : ['ignored', 1]), QUERIES[method]);
    const calls = sdk.calls();
    assert.deepEqual(
      calls,
      method === 'attachVEXA' ? [['getVEXAShareInstance'], [method, name, calls[1][2]]] : [[method, name, ...args]],
    );
  }
  assert.deepEqual(fixture.lines(), []);
  new (load().NodeVexaCloud)(); // adopts the instance that attachVEXA made
});

test('a refused method does nothing', () => {
  const player = create();
  sdk.calls();
  for (const [method] of ALL.filter((row) => row.length === 2)) {
    refusedInScope(() => player[method](), method, countMessage(1));
    refusedInScope(() => player[method].call({}, null, null), method, countMessage(1));
  }
  for (const [method, [argument, value]] of Object.entries(SETTERS)) {
    refusedInScope(() => player[method]('10'), method, `${argument} parameter not is ${typeof value}`);
  }
  refused(() => player.start.call({}), 'start', 'invalid arguments: expects key/kKey to be number.');
  for (const value of [undefined, {}, 'text']) player.setVodEventCallback(value);
  for (const value of [undefined, () => {}]) player.setVodPlayerRenderCallback(value);
  assert.deepEqual(sdk.calls(), []);
});

test('destruction takes the callbacks away first, and then every method throws', () => {
  const player = create();
  sdk.calls();
  destroy(player);
  for (const [method, ...args] of ALL) unknownKey(() => player[method](...args), method);
  unknownKey(() => destroy(player), 'destroyVodPlayer');
  assert.deepEqual(sdk.namelessCalls(), [
    ['setVodPlayerRenderCallback', '#', null],
    ['setVodEventCallback', '#', null],
    ['destroyKRVodPlayer', '#'],
  ]);
});

test('a player that the SDK did not make is never called', () => {
  sdk.answer('createKRVodPlayer', null);
  const player = create();
  sdk.calls();
  player.setVodEventCallback(() => {});
  player.setVodPlayerRenderCallback({ onVodVideoFrame() {} });
  for (const [method, ...args] of ALL) assert.equal(player[method](...args), undefined);
  destroy(player);
  assert.deepEqual(sdk.calls(), []);
});

test('a getter may destroy the player', async () => {
  const [first, second] = [create(), create()];
  unknownKey(
    () =>
      first.start.call({
        get key() {
          return (destroy(first), first.key);
        },
      }),
    'start',
  );
  const isCollected = watch(
    () => {},
    (listen) =>
      second.setVodPlayerRenderCallback({
        get onVodVideoFrame() {
          return (destroy(second), sdk.calls(), listen);
        },
      }),
  );
  assert.deepEqual([sdk.calls(), await isCollected()], [[], true]);
});

test('events arrive with their names and 32-bit numbers, also those queued before the end', async () => {
  const player = create();
  const events = listener();
  player.setVodEventCallback(events);
  const sent = [
    ['onVodPlayerStarted', 5e9],
    ['onVodPlayerProgress', 3e9],
    ['onVodPlayerPaused'],
    ['onVodPlayerResumed'],
    ['onVodPlayerStoped', -1],
    ['onVodPlayerError', -2],
  ];
  sdk.run(sent.map((event) => sdk.step(...event)));
  destroy(player);
  assert.deepEqual(
    await events.take(),
    sent.map(([name, ...numbers]) => [name, ...numbers.map((number) => number | 0)]),
  );
});

test('progress passes at most once in 100 milliseconds', async () => {
  const events = listener();
  create().setVodEventCallback(events);
  const begin = performance.now();
  sdk.start([sdk.step('onVodPlayerProgress', 1)], { repeat: true });
  for (let i = 0; i < 3; i++) await events.until();
  assert.ok(performance.now() - begin >= 199); // three reports span two intervals
});

test('each frame is a copy of its own, and a stalled thread gets the latest each time', async () => {
  const player = create();
  const frames = listener();
  const send = (...frame) => assert.equal(sdk.fire('onVodVideoFrame', sdk.frame(...frame)), 0);
  const bytes = (...values) => Uint8Array.from(values).buffer;
  player.setVodPlayerRenderCallback({ onVodVideoFrame: frames });

  send(9, 9, [], { data: null });
  assert.deepEqual(await frames.take(), [[0, 0, 0, 0, bytes()]]);
  send(2, 1, [1, 2, 3], { timestamp: 5e9, rotation: -90 });
  const kept = await frames.take();

  player.setVodPlayerRenderCallback({}); // keeps the function
  assert.match(
    fixture.lines().join(),
    /^ERROR vod_callback \[\.\.\\v2\\vod_callback:\d+\]\[IKRVodPlayer::setVodPlayerRenderCallback\] napi_create_threadsafe_function error!$/,
  );
  send(3, 3, [4, 4, 4, 4]);
  send(1, 1, [5]);
  send(9, 9, [], { data: null });
  destroy(player);
  const latest = await frames.take();
  assert.deepEqual(latest, Array(3).fill([1, 1, 0, 0, bytes(5)]));
  assert.notEqual(latest[0][4], latest[1][4]);
  assert.deepEqual(kept, [[2, 1, 705_032_704, -90, bytes(1, 2, 3)]]);
});

test('functions go when they are replaced, removed or destroyed, but not with the instance', async () => {
  for (const set of [
    (player, listen) => player.setVodEventCallback(listen),
    (player, listen) => player.setVodPlayerRenderCallback(listen && { onVodVideoFrame: listen }),
  ]) {
    const player = create();
    const hold = () =>
      watch(
        () => {},
        (listen) => set(player, listen),
      );
    const [replaced, removed] = [hold(), hold()];
    set(player, null);
    assert.deepEqual([await replaced(), await removed()], [true, true]);
    const last = hold();
    fixture.cloud.destroy();
    assert.equal(await last(), false);
    destroy(player);
    assert.equal(await last(), true);
  }
});

test('a player outlives the worker that made it, and its threads call in without harm', async () => {
  await inProcess(async ({ assert, load, once, sdk, startWorker }) => {
    const worker = startWorker(({ load, parentPort }) => {
      const player = new (load().NodeVexaCloud)().createVodPlayer('film.mp4', true);
      player.setVodEventCallback(() => {});
      player.setVodPlayerRenderCallback({ onVodVideoFrame: () => parentPort.postMessage(player.key) });
      player.start();
    });
    const [key] = await once(worker, 'message');
    await worker.terminate();
    assert.deepEqual(sdk.run([sdk.step('onVodPlayerPaused'), sdk.step('onVodVideoFrame', sdk.frame(1, 1, [1]))]), [
      null,
      0,
    ]);
    new (load().NodeVexaCloud)().destroyVodPlayer(key);
  });
});

test('the stand-in’s player reports its life and sends its picture', async () => {
  sdk.reset({ silent: false });
  const player = create('film.mp4', true);
  const [events, frames] = [listener(), listener()];
  player.setVodEventCallback(events);
  player.setVodPlayerRenderCallback({ onVodVideoFrame: frames });
  player.start();
  const [[width, height, , , pixels]] = await frames.until();
  assert.deepEqual([width, height, pixels.byteLength], [player.getWidth(), player.getHeight(), width * height * 1.5]);
  assert.deepEqual((await events.until((name) => name === 'onVodPlayerProgress'))[0], [
    'onVodPlayerStarted',
    Number(player.getDuration()),
  ]);

  player.pause();
  player.resume();
  player.stop();
  const names = (await events.until((name) => name === 'onVodPlayerStoped')).map(([name]) => name);
  assert.deepEqual(
    names.filter((name) => name !== 'onVodPlayerProgress'),
    ['onVodPlayerPaused', 'onVodPlayerResumed', 'onVodPlayerStoped'],
  );
});
