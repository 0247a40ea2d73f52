'use strict';

const { test } = require('node:test');
const { assert, assertRefused, listener, log, newFolder, sdk, watch } = require('./support');
const { checkMethods, info, useCloud } = require('./support/fixture');

const fixture = useCloud();
const own = (text) => `INFO vexa vexa_electron_js: ${text}`;

checkMethods(fixture, [
  { name: 'setLogLevel', args: { level: -1 }, line: 'setLogLevel level:-1' },
  { name: 'setConsoleEnabled', args: { enabled: true }, line: 'setConsoleEnabled enabled:1' },
  { name: 'setLogCompressEnabled', args: { enabled: false }, line: 'setLogCompressEnabled enabled:0' },
  { name: 'setLogCallback', args: { callback: null }, line: 'setLogCallback null' },
]);

test('setLogDirPath moves both logs, after its own line', () => {
  const { cloud } = fixture;
  const folder = newFolder();
  assertRefused(
    () => cloud.setLogDirPath(1),
    'setLogDirPath',
    'invalid arguments: expects args[0]/"path" to be string.',
  );
  cloud.setLogDirPath(folder);
  cloud.writeLog('moved');
  assert.deepEqual(sdk.calls(), [['setLogDirPath', folder]]);
  assert.deepEqual([fixture.lines(), log.allLines(folder)], [[info(`setLogDirPath path:${folder}`)], [own('moved')]]);
});

test('writeLog needs no instance, ends at a zero and drops a text that is too long', () => {
  const { cloud } = fixture;
  cloud.destroy();
  fixture.lines();
  assertRefused(() => cloud.writeLog(1), 'writeLog', 'invalid arguments: expects args[0]/"logStr" to be string.');
  cloud.writeLog('日志\0cut');
  cloud.writeLog('x'.repeat(4000));
  assert.deepEqual(fixture.lines(), [own('日志'), own('')]);
});

test('the SDK’s lines reach the log callback, until null removes it', async () => {
  const lines = listener();
  fixture.cloud.setLogCallback(lines);
  assert.deepEqual(fixture.lines(), [info('setLogCallback')]);
  sdk.fire('onLog', 'é', -1, 'net');
  sdk.fire('onLog', null, 2, null);
  assert.deepEqual(await lines.take(), [
    ['é', -1, 'net'],
    ['', 2, ''],
  ]);

  const isCollected = watch(() => {}, fixture.cloud.setLogCallback);
  fixture.cloud.setLogCallback(null);
  assert.equal(await isCollected(), true);
});

test('onlineLog reports only with the key of the room that was entered', () => {
  const { cloud } = fixture;
  const reports = (key) => {
    cloud.onlineLog(key, 1, '', '');
    return sdk.calls().length > 0;
  };
  assert.equal(reports(0), false);
  sdk.fire('onEnterRoom', -4);
  assert.equal(reports(-4), false);
  sdk.fire('onEnterRoom', 1200);
  assert.deepEqual([reports(1199), reports(1200)], [false, true]);
  sdk.fire('onExitRoom', 1200);
  assert.equal(reports(1200), false);
});

test('onlineLog sends valid JSON, and reads its texts only for the right key', () => {
  const { cloud } = fixture;
  sdk.fire('onEnterRoom', 5);
  fixture.lines();
  cloud.onlineLog(5, -3, '"\\\n\x1f', 'é/\t"');
  const json = '{"api":"reportOnlineLog","params":{"level":-3, "msg": "\\"\\\\\\n\\u001f", "more_msg": "é/\\t\\""}}';
  assert.deepEqual([sdk.calls(), fixture.lines()], [[['callExperimentalAPI', json]], [info(`onlineLog ${json}`)]]);

  assert.equal(cloud.onlineLog(6, null, null, null), undefined);
  for (const [args, message] of [
    [[5], '[onlineLog] invalid arguments: the number of arguments must be 4.'],
    [['5', 1, '', ''], 'invalid arguments: expects args[0]/"log_key" to be number.'],
    [[5, '1', '', ''], 'invalid arguments: expects args[1]/"level" to be number.'],
    [[5, 1, 1, ''], 'invalid arguments: expects args[2]/"msg" to be string.'],
    [[5, 1, '', 1], 'invalid arguments: expects args[3]/"more_msg" to be string.'],
  ]) {
    assertRefused(() => cloud.onlineLog(...args), 'onlineLog', message);
  }
  assert.deepEqual([sdk.calls(), fixture.lines()], [[], []]);
});
