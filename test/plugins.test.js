'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { beforeEach, describe, test } = require('node:test');
const { assert, built, listener, newFolder, pluginPath, sdk, watch } = require('./support');
const { checkMethods, useCloud } = require('./support/fixture');

const fixture = useCloud();

const WINDOWS = process.platform === 'win32';
const [NOT_FOUND, NO_LIBRARY, EXISTS] = WINDOWS ? [126, 193, 183] : [2, 8, 17];
const failedLoad = (error) => `load plugin error, id=p,Error=${error}`;
const initFailed = 'ERROR vexa_plugin_manager !pluginPtr->Init()';

checkMethods(fixture, [
  { name: 'initializePluginManager', sdk: [['setLocalVideoProcessCallback', 1, 1, '#']] },
  { name: 'releasePluginManager', sdk: [['setLocalVideoProcessCallback', 1, 1, null]] },
  {
    name: 'registerPlugin',
    args: { id: 'p', path: built('missing.dll'), type: 1 },
    sdk: [],
    line: [`ERROR vexa_plugin ${failedLoad(NOT_FOUND)}`, initFailed],
  },
  { name: 'unregisterPlugin', args: { id: 'unknown' }, sdk: [] },
  { name: 'enablePlugin', args: { id: 'unknown', enable: true }, sdk: [] },
  { name: 'setPluginParameter', args: { id: 'unknown', param: '' }, sdk: [] },
  { name: 'getPlugins', sdk: [], returns: [] },
  { name: 'setPluginCallback', args: { callback() {} }, sdk: [] },
]);

const register = (id, kind = 'sound', type = 1) => fixture.cloud.registerPlugin(id, pluginPath(`plugin_${kind}`), type);
const enabled = (id, ...rest) => (register(id, ...rest), fixture.cloud.enablePlugin(id, true));

const description = { opaque0: 1, opaque4: 2, opaque8: 3, length: 2, width: 4, height: 5, timestamp: 6e9, rotation: 7 };
const source = () => ({ ...description, data: Buffer.of(10, 20) });

/** Runs one frame pass, and returns the destination's bytes. */
function pass(destination = { data: Buffer.of(1, 1, 1) }, from = source()) {
  assert.equal(sdk.fire('processVideoFrame', from, destination), 0);
  assert.deepEqual({ ...destination, data: null }, { ...description, data: null });
  return destination.data && [...destination.data];
}
const PASSED_THROUGH = [10, 20, 1];

test('a plugin that comes before initializePluginManager is neither heard nor given frames', async () => {
  const events = listener();
  fixture.cloud.setPluginCallback(events);
  enabled('early');
  fixture.cloud.initializePluginManager();
  assert.deepEqual([pass(), await events.take(), fixture.cloud.getPlugins()], [PASSED_THROUGH, [], [{ id: 'early' }]]);
});

describe('once initialised', () => {
  let events;
  beforeEach(() => {
    events = listener();
    fixture.cloud.setPluginCallback(events);
    fixture.cloud.initializePluginManager();
  });
  const text = ([id, code, message]) => (code === 100 ? `${id} ${message}` : `${id} ${code}: ${message}`);
  const heard = async () => (await events.take()).map(text);
  const loading = ['p init 1', `p load ${built('')}${path.sep}`];
  const unloading = (id) => [`${id} stop`, `${id} uninit`, `${id} destroy`];

  test('a sound plugin is loaded, driven and unloaded in order', async () => {
    const { cloud } = fixture;
    for (const end of [() => cloud.unregisterPlugin('p'), cloud.destroy]) {
      register('p');
      assert.deepEqual(fixture.lines(), ['INFO vexa_plugin VEXAPlugin succ, id=p']);
      cloud.enablePlugin('p', false);
      cloud.setPluginParameter('p', 'é');
      end();
      // "init 1" the second time too: the library was unloaded.
      assert.deepEqual(await heard(), [
        ...loading,
        'p type',
        'p 0: VEXAPlugin succ, id=p',
        'p disable',
        'p parameter é',
        ...unloading('p'),
      ]);
    }
  });

  test('each failure is reported and logged once, and leaves nothing loaded', async () => {
    const notALibrary = path.join(newFolder(), 'text.dll');
    fs.writeFileSync(notALibrary, 'text'.repeat(100));
    for (const [file, code, message, calls = []] of [
      [built('missing.dll'), -1, failedLoad(NOT_FOUND)],
      [notALibrary, -1, failedLoad(NO_LIBRARY)],
      [
        pluginPath('plugin_no_destroy'),
        -2,
        `createPlugin or destoryPlugin is null, id=p,createPlugin=ADDRESS,destoryPlugin=${'0'.repeat(16)}`,
      ],
      [pluginPath('plugin_no_object'), -3, 'createPlugin error, id=p'],
      [pluginPath('plugin_bad_init'), -4, 'IVEXAPlugin::init Failed, id=p', ['p init 1', 'p destroy']],
      [pluginPath('plugin_bad_load'), -5, 'IVEXAPlugin::load Failed, id=p', [...loading, 'p uninit', 'p destroy']],
    ].flatMap((row) => [row, row])) {
      const masked = (lines) =>
        lines.map((line) => line.replace(/createPlugin=(?!0{16})[0-9A-F]{16}/, 'createPlugin=ADDRESS'));
      fixture.cloud.registerPlugin('p', file, 1);
      assert.deepEqual(masked(await heard()), [...calls, `p ${code}: ${message}`]);
      assert.deepEqual(
        [masked(fixture.lines()), fixture.cloud.getPlugins()],
        [[`ERROR vexa_plugin ${message}`, initFailed], []],
      );
    }
    fixture.cloud.registerPlugin('p', '', 1);
    assert.equal((await events.take())[0][1], -1);
  });

  test('an id that is taken is refused before anything is loaded', async () => {
    enabled('p');
    await heard();
    register('p', 'other_type');
    assert.deepEqual(pass(), [11, 1, 1]);
    assert.deepEqual(await heard(), [`p -1: ${failedLoad(EXISTS)}`, 'p frame']);
  });

  test('plugins are listed and run in the byte order of their ids, on the same frames', async () => {
    const ids = ['B', 'a', 'ab', 'é'];
    for (const id of ids.toReversed()) enabled(id);
    await heard();
    assert.deepEqual(
      fixture.cloud.getPlugins(),
      ids.map((id) => ({ id })),
    );
    assert.deepEqual([pass(), await heard()], [[41, 1, 1], ids.map((id) => `${id} frame`)]);
  });

  test('a plugin that is off, refuses, takes no frames or has another type is skipped', () => {
    const { cloud } = fixture;
    register('never');
    enabled('again');
    cloud.enablePlugin('again', false);
    register('refusing');
    cloud.setPluginParameter('refusing', 'refuse');
    cloud.enablePlugin('refusing', true);
    enabled('plain', 'no_frames');
    enabled('other', 'sound', 2);
    assert.deepEqual(pass(), PASSED_THROUGH);
  });

  test('the pass-through copies no pixels that have nowhere to go', () => {
    assert.deepEqual(pass({ data: Buffer.of(1, 1), length: 2 }), [10, 20]);
    assert.deepEqual(pass({ data: Buffer.of(1), length: 1 }), [1]);
    assert.deepEqual(pass({ data: Buffer.of(1, 1) }, { ...description, data: null }), [1, 1]);
    assert.equal(pass({ data: null }), null);
    assert.deepEqual(
      [sdk.fire('processVideoFrame', null, source()), sdk.fire('processVideoFrame', source(), null)],
      [0, 0],
    );
  });

  test('an unregistered plugin is unloaded, whatever its own type and even after releasePluginManager', async () => {
    enabled('a', 'other_type');
    enabled('b');
    await heard();
    fixture.cloud.unregisterPlugin('a');
    fixture.cloud.releasePluginManager();
    fixture.cloud.unregisterPlugin('b');
    assert.deepEqual([pass(), await heard()], [PASSED_THROUGH, [...unloading('a'), ...unloading('b')]]);
  });

  test('unregistering during a frame pass stops the frames at once, and unloads after the pass', async () => {
    const { cloud } = fixture;
    enabled('a');
    enabled('b');
    register('remote control');
    cloud.setPluginParameter('a', 'hold');
    sdk.start([sdk.step('processVideoFrame', source(), source())]);
    await events.until((id, code, message) => message === 'frame');

    cloud.unregisterPlugin('a');
    cloud.unregisterPlugin('b');
    const duringPass = await heard();
    cloud.setPluginParameter('remote control', 'release');
    sdk.stop();
    assert.deepEqual(duringPass, []);
    assert.deepEqual((await heard()).slice(1).sort(), [...unloading('a'), ...unloading('b')].sort());
  });

  test('events from a plugin’s own thread arrive, and the function goes when it is replaced', async () => {
    register('p');
    const isCollected = watch(() => {}, fixture.cloud.setPluginCallback);
    await heard();
    fixture.cloud.setPluginCallback(events);
    fixture.cloud.setPluginCallback(null);
    assert.match(fixture.lines().at(-1), /^WARN .* callJsPluginOnError, &callback\) == napi_ok\]$/);
    fixture.cloud.setPluginParameter('p', 'thread');
    assert.deepEqual((await events.until((id, code) => code === 8)).map(text), [
      'p parameter thread',
      'p -7: ',
      'p 8: from a thread',
    ]);
    assert.equal(await isCollected(), true);
  });

  test('the example plugin turns the stand-in’s preview grey', async () => {
    const { cloud } = fixture;
    const frames = listener();
    const buffer = Buffer.alloc(320 * 180 * 1.5);
    sdk.reset({ silent: false });
    cloud.registerPlugin('grey', pluginPath('grey_plugin'), 1);
    cloud.enablePlugin('grey', true);
    cloud.setLocalVideoBuffer(buffer, 320, 180, 1);
    cloud.addLocalVideoRenderCallback(frames, 1);
    cloud.startLocalPreview();
    await frames.until();
    cloud.destroy();
    assert.ok(new Set(buffer.subarray(0, 320)).size > 100);
    assert.deepEqual(new Set(buffer.subarray(320 * 180)), new Set([128]));
  });
});
