'use strict';

const { test } = require('node:test');
const { assert, listener, sdk, watch } = require('./support');
const { checkMethods, useCloud } = require('./support/fixture');

const fixture = useCloud();

const onMusic = (...calls) => calls.flatMap((call) => [['getMusicManager'], call]);
const music = {
  id: -3,
  path: 'песня.mp3',
  loopCount: 2,
  publish: true,
  isShortFile: false,
  startTimeMS: 5,
  endTimeMS: -1,
};
const ignore = () => {};

const rows = [
  {
    name: 'startPlayMusic',
    args: { ...music, startTimeMS: 2 ** 32 + 5, onStartCb: ignore, onPlayProgressCb: ignore, onCompleteCb: ignore },
    sdk: onMusic(['startPlayMusic', music], ['setMusicObserver', -3, '#']),
    line: 'startPlayMusic path:песня.mp3',
  },
  ...['stopPlayMusic', 'pausePlayMusic', 'resumePlayMusic'].map((name) => ({
    name,
    args: { id: -1 },
    sdk: onMusic([name, -1]),
    line: `${name} id:-1`,
  })),
  {
    name: 'getMusicDurationInMS',
    args: { path: 'a.mp3' },
    answers: { getMusicDurationInMS: -1 },
    sdk: onMusic(['getMusicDurationInMS', 'a.mp3']),
    line: 'getMusicDurationInMS duration:4294967295',
    returns: 4294967295,
    unquoted: true,
  },
  {
    name: 'seekMusicToPosInTime',
    args: { id: -1, position: 9 },
    sdk: onMusic(['seekMusicToPosInTime', 4294967295, 9]),
    line: 'seekMusicToPosInTime id:4294967295 position: 9',
  },
  {
    name: 'setAllMusicVolume',
    args: { volume: 4e9 },
    sdk: onMusic(['setAllMusicVolume', 4e9]),
    line: 'setAllMusicVolume volume:4000000000',
  },
  ...['setMusicPlayoutVolume', 'setMusicPublishVolume'].map((name) => ({
    name,
    args: { id: 1, volume: 2 },
    sdk: onMusic([name, 1, 2]),
    line: `${name} id:1 volume:2`,
  })),
];
checkMethods(fixture, rows);

test('without a music manager, every method returns undefined', () => {
  sdk.answer('getMusicManager', null);
  for (const { name, args } of rows) {
    assert.deepEqual(
      [fixture.cloud[name](...Object.values(args)), sdk.calls()],
      [undefined, [['getMusicManager']]],
      name,
    );
  }
});

/** Returns a function that makes the playback's observer hear all three reports. */
function play(id, ...functions) {
  fixture.cloud.startPlayMusic(id, 'a.mp3', 0, false, false, 0, 0, ...functions);
  const observer = sdk.calls().at(-1)[2];
  return () =>
    sdk.run([
      [observer, 'onStart', [id, 0]],
      [observer, 'onPlayProgress', [id, 1500, 2000]],
      [observer, 'onComplete', [id, -1]],
    ]);
}

test('two playbacks each reach only their own functions', async () => {
  const functions = Array.from({ length: 6 }, listener);
  const reports = [play(3, ...functions.slice(0, 3)), play(4, ...functions.slice(3))];
  for (const report of reports) report();
  assert.deepEqual(
    await Promise.all(functions.map((listen) => listen.take())),
    [3, 4].flatMap((id) => [[[id, 0]], [[id, 1500, 2000]], [[id, -1]]]),
  );
});

test('a callback that is no function costs one line, and the others work', async () => {
  const [start, complete] = [listener(), listener()];
  play(3, start, undefined, complete)();
  assert.deepEqual([await start.take(), await complete.take()], [[[3, 0]], [[3, -1]]]);
  assert.deepEqual(
    fixture
      .lines()
      .slice(1)
      .map((line) => line.replace(/:\d+\]/, ':N]')),
    [
      'WARN vexa_music_observer [..\\v2\\vexa_music_observer.cpp:N] [VEXAMusicPlayObserver::addJsCallback] internal assert[' +
        'napi_create_threadsafe_function(env, func, NULL, name, 0, 1, NULL, NULL, NULL, calljs, &callbacks[key]) == napi_ok]',
    ],
  );
});

test('functions go with a new playback of their id or with the instance, and their observer stays callable', async () => {
  const reports = [];
  const watchPlayback = (id) =>
    watch(
      () => {},
      (listen) => reports.push(play(id, listen, listen, listen)),
    );
  const checks = [watchPlayback(2), watchPlayback(3), watchPlayback(3), watchPlayback(4)];
  const collected = () => Promise.all(checks.map((check) => check()));
  assert.deepEqual(await collected(), [false, true, false, false]);
  assert.deepEqual(reports[1](), [null, null, null]);
  fixture.cloud.destroy();
  assert.deepEqual(await collected(), [true, true, true, true]);
});

test('the stand-in plays a file from its start to its end', async () => {
  const [start, progress, complete] = [listener(), listener(), listener()];
  sdk.reset({ silent: false });
  play(3, start, progress, complete);
  assert.deepEqual(await complete.until(), [[3, 0]]);
  const duration = fixture.cloud.getMusicDurationInMS('a.mp3');
  assert.deepEqual([await start.take(), (await progress.take()).at(-1)], [[[3, 0]], [3, duration, duration]]);
});
