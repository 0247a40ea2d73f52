// Each case runs in a process of its own, in a storm of callbacks, and must end by itself.
'use strict';

const { test } = require('node:test');
const { inProcess, newFolder } = require('./support');

function survives(name, body, options) {
  test(name, () => inProcess(body, { cwd: newFolder(), stdio: ['ignore', 'ignore', 'pipe'], ...options }));
}

survives(
  'constructing, registering everything and destroying, 200 times',
  async ({ load, registerEverything, sdk, settle, startStorm }) => {
    startStorm();
    for (let round = 0; round < 200; round++) {
      const cloud = new (load().NodeVexaCloud)();
      const player = registerEverything(cloud);
      cloud.startLocalPreview();
      player.start();
      if (round % 2) await settle();
      cloud.destroy();
      cloud.destroyVodPlayer(player.key);
      sdk.calls();
    }
    sdk.stop();
  },
);

survives('destroy() from inside each kind of callback', async ({ load, registerEverything, sdk, startStorm }) => {
  startStorm();
  for (const sink of registerEverything.SINKS) {
    const cloud = new (load().NodeVexaCloud)();
    let player;
    await new Promise((resolve) => {
      let done = false;
      player = registerEverything(cloud, (kind) => () => {
        if (kind !== sink || done) return;
        done = true;
        cloud.destroy();
        resolve(cloud.destroyVodPlayer(player.key));
      });
    });
  }
  sdk.stop();
});

for (const owner of ['worker', 'main thread']) {
  survives(
    `terminating workers that registered everything on the ${owner}’s instance`,
    async ({ assert, load, once, sdk, startStorm, startWorker }, owner) => {
      const cloud = new (load().NodeVexaCloud)();
      if (owner === 'worker') cloud.destroy();
      startStorm();
      for (let round = 0; round < 10; round++) {
        const worker = startWorker(({ load, parentPort, registerEverything }) => {
          const unheard = new Set(registerEverything.SINKS);
          const { key } = registerEverything(new (load().NodeVexaCloud)(), (sink) => () => {
            if (unheard.delete(sink) && unheard.size === 0) parentPort.postMessage(key);
          });
        });
        const [key] = await once(worker, 'message');
        await worker.terminate();
        assert.equal(cloud.getSDKVersion() === undefined, owner === 'worker');
        cloud.destroyVodPlayer(key);
      }
      cloud.destroy();
      sdk.stop();
    },
    { args: [owner] },
  );
}

survives(
  'process.exit(7) with everything registered',
  ({ load, log, registerEverything, startStorm }) => {
    const unheard = new Set(registerEverything.SINKS);
    startStorm();
    const cloud = new (load().NodeVexaCloud)();
    require('node:fs').mkdirSync(log.cachePath('')); // so that there is a block to save at the exit
    cloud.setLogDirPath('');
    registerEverything(cloud, (sink) => () => unheard.delete(sink) && unheard.size === 0 && process.exit(7)).start();
  },
  { status: 7 },
);

survives('the events of one thread arrive once and in order, and what is replaced is collected', async (support) => {
  const { assert, listener, load, registerEverything, sdk, startStorm, watch } = support;
  const cloud = new (load().NodeVexaCloud)();
  startStorm();

  const checks = [];
  const watched = (value) => (checks.push(watch(value, () => {})), value);
  cloud.destroyVodPlayer(
    registerEverything(
      cloud,
      () => watched(() => {}),
      () => watched(Buffer.alloc(4096)),
    ).key,
  );
  const player = registerEverything(cloud);
  for (const isCollected of checks) assert.ok(await isCollected());

  const events = listener();
  const numbers = Array.from({ length: 5000 }, (_, i) => i);
  cloud.setSpecialEventCallback((name, number) => name.startsWith('onPlayBGM') && events(name, number));
  sdk.start([...numbers.map((i) => sdk.step('onPlayBGMBegin', i)), sdk.step('onPlayBGMComplete', -1)]);
  const heard = await events.until((name) => name === 'onPlayBGMComplete');
  assert.deepEqual(
    heard.map(([, number]) => number),
    [...numbers, -1],
  );

  sdk.stop();
  cloud.destroy();
  cloud.destroyVodPlayer(player.key);
});

survives(
  'every method, with seeded random arguments of every type',
  async ({ assert, load, registerEverything, sdk, settle, startStorm }) => {
    let seed = 20261226;
    const random = (limit) => (seed = (seed * 48271) % 2147483647) % limit;
    const pick = (values) => values[random(values.length)];

    const rect = { left: 0, top: 0, right: 1, bottom: 1 };
    const VALUES = {
      number: [0, 1, 2, 3, 5, -1, 0.5, NaN, -Infinity, 2 ** 31, 2 ** 32, 2 ** 53, 1e300],
      // As a log folder, none of these leaves the working folder.
      string: ['', 'guest', 'grey', '12', '\0', '\ud800', '%s%n', 'é'.repeat(3000), 'onStatistics'],
      boolean: [true, false],
      other: [
        undefined,
        null,
        1n,
        Symbol('symbol'),
        () => {},
        {},
        Object.create(null),
        new Proxy({}, {}),
        [],
        [null],
        Array(2 ** 32 - 1),
        [{ userId: '', roomId: '', rect, zOrder: 0, pureAudio: true, streamType: 0 }],
        Buffer.alloc(0),
        Buffer.alloc(16),
        new Float64Array(1),
        new DataView(new ArrayBuffer(8)),
        new ArrayBuffer(8),
        { onVodVideoFrame() {} },
        { onVodVideoFrame: 1 },
      ],
    };
    const anything = () => pick(pick(Object.values(VALUES)));

    // Each error says what is wrong, so mending that leads the next try deeper into the method.
    const accepted = new Set();
    function exercise(object, name) {
      let args = Array.from({ length: random(4) }, anything);
      for (let attempt = 0; attempt < 20; attempt++) {
        try {
          const result = object[name](...args);
          accepted.add(name);
          return result;
        } catch (error) {
          assert.match(error.message, /^\[(\.\.\\v2\\\w+:\d+\] \[|IKRVodPlayer::)\w+\] /);
          const counts = error.message.match(/must be (.*)\./)?.[1].split(' or ');
          const [, index, type] = error.message.match(/args\[(\d+)\].* to be (\w+)/) ?? [];
          if (type) args[index] = pick(VALUES[type]);
          else args = Array.from({ length: counts ? pick(counts) : args.length }, anything);
        }
      }
    }

    startStorm();
    const names = new Set();
    for (let round = 0; round < 30; round++) {
      const cloud = new (load().NodeVexaCloud)();
      const players = [registerEverything(cloud)];
      const calls = [cloud, players[0]].flatMap((object) => Object.keys(object).map((name) => [object, name]));
      while (calls.length) {
        const [object, name] = calls.splice(random(calls.length), 1)[0];
        if (name === 'key' || name === 'destroy') continue;
        names.add(name);
        const result = exercise(object, name);
        if (name === 'createVodPlayer' && result) players.push(result);
        if (calls.length % 32 === 0) await settle();
      }
      exercise(cloud, 'destroy');
      for (const { key } of players) {
        try {
          cloud.destroyVodPlayer(key);
        } catch (error) {
          assert.match(error.message, /key == null/); // a random key hit it
        }
      }
      sdk.calls();
    }
    sdk.stop();
    assert.deepEqual(
      [...names].filter((name) => !accepted.has(name) && name !== 'destroyVodPlayer'),
      [],
    );
  },
);
