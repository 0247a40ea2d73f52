// The constructor, destroy(), and the ends of environments and processes.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { assert, assertRefused, built, inProcess, listener, load, log, sdk } = require('./support');
const { info, useCloud } = require('./support/fixture');

const { NodeVexaCloud } = load();
const fixture = useCloud();

const framework = (rest = '') => `{"api": "setFramework", "params": {"framework": 2${rest}}}`;
const banner = (version) => `INFO vexa --------VEXA Electron Version: ${version}----------`;

function startOver() {
  fixture.cloud.destroy();
  sdk.calls();
  fixture.lines();
}

function sentFramework() {
  return sdk.calls().find(([operation]) => operation === 'callExperimentalAPI')[1];
}

test('the one export is a fixed, hidden property', () => {
  assert.deepEqual(Object.getOwnPropertyDescriptors(load()), {
    NodeVexaCloud: { value: NodeVexaCloud, writable: false, enumerable: false, configurable: false },
  });
});

test('creation runs in order on a thread of its own, and destruction in order on the caller’s', () => {
  startOver();
  const cloud = new NodeVexaCloud('1.2', '12');
  cloud.destroy();

  const calls = sdk.callsWithThreads();
  const sink = calls[1][2];
  const [creator, caller] = [calls[0][0], calls.at(-1)[0]];
  assert.notEqual(creator, caller);
  assert.deepEqual(calls, [
    [creator, 'getVEXAShareInstance'],
    [creator, 'addCallback', sink],
    [creator, 'setLogLevel', 2],
    [creator, 'callExperimentalAPI', framework(', "component": 12')],
    [caller, 'removeCallback', sink],
    [caller, 'destroyVEXAShareInstance'],
  ]);
  const destroyLines = [info('destroy vexaloud instance'), info('unregister VEXA cleanup')];
  assert.deepEqual(fixture.lines(), [
    banner('1.2'),
    info('create vexacloud instance'),
    info(`createVEXA: ${framework(', "component": 12')}`),
    info('register VEXA cleanup'),
    ...destroyLines,
    info('destroyVexa'),
  ]);

  cloud.destroy();
  assert.deepEqual([sdk.calls(), fixture.lines()], [[], destroyLines]);
});

test('every object is a plain one on the same instance', () => {
  const other = NodeVexaCloud(); // works without `new`
  assert.deepEqual([sdk.calls(), fixture.lines()], [[], [banner('undefined')]]);
  assert.notEqual(other, fixture.cloud);
  assert.equal(Object.getPrototypeOf(other), Object.prototype);
  assert.equal(other.exitRoom.name, '');

  other.destroy();
  assert.equal(fixture.cloud.getSDKVersion(), undefined);
  new NodeVexaCloud();
  assert.match(fixture.cloud.getSDKVersion(), /stand-in/);
});

test('a new instance has none of the old registrations', async () => {
  const events = listener();
  fixture.cloud.setSpecialEventCallback(events);
  startOver();
  new NodeVexaCloud();
  assert.equal(sdk.fire('onEnterRoom', 1), null);
  assert.deepEqual(await events.take(), []);
});

test('componentNO stays valid JSON, and null keeps the earlier one', () => {
  const attack = '1}, "api": "other\\\n';
  for (const [given, component] of [
    ['', undefined],
    ['0', 0],
    ['007', 7],
    ['-1', '-1'],
    [attack, attack],
    [null, attack],
  ]) {
    startOver();
    new NodeVexaCloud(null, given);
    const params = component === undefined ? { framework: 2 } : { framework: 2, component };
    assert.deepEqual(JSON.parse(sentFramework()), { api: 'setFramework', params });
  }
});

test('a wrong argument raises the first TypeError, and the instance is made all the same', () => {
  for (const [args, argument, version, component] of [
    [[5, '34'], 'args[0]/"version"', '', ', "component": 34'],
    [['1.2'], 'args[1]/"componentNO"', '1.2', ''],
    [[5, 5], 'args[0]/"version"', '', ''],
  ]) {
    startOver();
    assertRefused(
      () => new NodeVexaCloud(...args),
      'NodeVexaCloud',
      `invalid arguments: expects ${argument} to be string.`,
    );
    assert.equal(fixture.lines()[0], banner(version));
    assert.equal(sentFramework(), framework(component));
  }
});

test('without an instance from the SDK the constructor throws, and a later call succeeds', () => {
  startOver();
  sdk.answer('getVEXAShareInstance', null);
  assert.throws(() => new NodeVexaCloud(), { name: 'Error', message: /the media SDK gave no instance/ });
  assert.equal(fixture.cloud.getSDKVersion(), undefined);
  assert.deepEqual(sdk.calls(), [['getVEXAShareInstance']]);

  sdk.reset();
  assert.match(new NodeVexaCloud().getSDKVersion(), /stand-in/);
});

test('the example runs and ends by itself', async () => {
  const { stdout } = await inProcess(
    ({ built }, example) => {
      // The example asks for the package, whose `main` is the host's build.
      const Module = require('node:module');
      const resolve = Module._resolveFilename;
      Module._resolveFilename = (name, ...rest) =>
        name === '..' ? built('vexa_electron_sdk.node') : resolve(name, ...rest);
      require(example);
    },
    { args: [path.join(__dirname, '../examples/call.js')] },
  );
  assert.match(stdout, /^Entered the room[^]*^Frame 3: 320x180[^]*^Left the room/m);
});

const root = path.join(__dirname, '..');
const isPackaged = path.relative(built(''), path.join(root, 'build/Release')) === '';

test('the README’s example runs in the clone as it stands', { skip: !isPackaged && 'another build' }, () => {
  const [, input] = fs.readFileSync(path.join(root, 'README.md'), 'utf8').match(/```js\n([^]*?)```/);
  assert.match(execFileSync(process.execPath, { input, cwd: root, encoding: 'utf8' }), /^entered: \d+/m);
});

test('the end of the process destroys an instance that is left', async () => {
  const { stdout } = await inProcess(({ load }) => void new (load().NodeVexaCloud)());
  assert.equal(log.parse(stdout).at(-1), info('destroyVexa'));
});

test('a registered function keeps the process alive, until destroy() from inside it', async () => {
  await inProcess(
    ({ load }) => {
      const cloud = new (load().NodeVexaCloud)();
      cloud.onEvent('neverHappens', () => {});
      cloud.onEvent('onStatistics', () => {});
      cloud.onEvent('onStatistics', () => {
        cloud.destroy();
        process.exitCode = 3;
      });
      cloud.setSpecialEventCallback(() => {});
      cloud.enterRoom(1, 1, '', 'ann', '', null, null, 20, null, null, 0);
    },
    { status: 3 },
  );
});

test('process.exit() keeps its code while events pour in', async () => {
  await inProcess(
    ({ load, sdk }) => {
      new (load().NodeVexaCloud)().setSpecialEventCallback(() => process.exit(7));
      for (let i = 0; i < 3; i++) sdk.start(Array(50).fill(sdk.step('onError', 1, 'text')), { repeat: true });
    },
    { status: 7, stdio: ['ignore', 'ignore', 'pipe'] },
  );
});

test('workers take turns, though no other environment holds the module', async () => {
  const { stdout } = await inProcess(async ({ inWorker }) => {
    for (let i = 0; i < 3; i++) await inWorker(({ load }) => void new (load().NodeVexaCloud)());
  });
  assert.equal(log.parse(stdout).filter((line) => line === info('destroyVexa')).length, 3);
});

test('an environment constructs again after another destroyed its instance', async () => {
  const { stdout } = await inProcess(async ({ inWorker, load }) => {
    for (let i = 0; i < 3; i++) {
      new (load().NodeVexaCloud)();
      await inWorker(({ load }) => new (load().NodeVexaCloud)().destroy());
    }
  });
  assert.equal(log.parse(stdout).filter((line) => line === info('register VEXA cleanup')).length, 3);
});

test('the end of an environment leaves alone an instance that another has created since', async () => {
  await inProcess(async ({ assert, load, once, startWorker }) => {
    const worker = startWorker(({ load, parentPort }) => {
      new (load().NodeVexaCloud)();
      parentPort.on('message', () => {}).postMessage('created');
    });
    await once(worker, 'message');
    new (load().NodeVexaCloud)().destroy();
    const cloud = new (load().NodeVexaCloud)();
    await worker.terminate();
    assert.notEqual(cloud.getSDKVersion(), undefined);
  });
});

test('events for a worker that has ended are dropped, and another function can take over', async () => {
  await inProcess(
    async ({ listener, load, once, sdk, startWorker }) => {
      const cloud = new (load().NodeVexaCloud)();
      sdk.start(Array(20).fill(sdk.step('onConnectionLost')), { repeat: true });
      for (let i = 0; i < 5; i++) {
        const worker = startWorker(({ load, parentPort }) => {
          new (load().NodeVexaCloud)().setSpecialEventCallback(() => parentPort.postMessage('heard'));
        });
        await once(worker, 'message');
        await worker.terminate();
        sdk.fire('onConnectionLost');
      }
      const events = listener();
      cloud.setSpecialEventCallback(events);
      await events.until();
      cloud.destroy();
      sdk.stop();
    },
    { stdio: ['ignore', 'ignore', 'pipe'] },
  );
});
