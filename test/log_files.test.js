// The cache file and the day files, as real processes leave them.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { assert, inProcess, log, newFolder, once, startProcess } = require('./support');

const WINDOWS = process.platform === 'win32';
const CACHE_SIZE = 153_600;
const QUIET = { stdio: ['pipe', 'ignore', 'pipe'] };

const numbered = (tag, count) => Array.from({ length: count }, (_, i) => `${tag} ${i}`);
const ownTexts = (lines) => lines.flatMap((line) => line.match(/^INFO vexa vexa_electron_js: (.*)$/)?.[1] ?? []);
const stored = (folder) => ownTexts(log.allLines(folder));

// Writes numbered lines into the folder, and then ends as it is told.
function writer({ load }, folder, tag, count, ending) {
  const cloud = new (load().NodeVexaCloud)();
  cloud.setLogDirPath(folder);
  for (let i = 0; i < count; i++) cloud.writeLog(`${tag} ${i}`);
  if (ending === 'exit') process.exit();
  if (ending === 'wait') {
    process.stdin.resume();
    process.stderr.write('written');
  }
}
const write = (folder, tag, count, { ending, ...options } = {}) =>
  inProcess(writer, { args: [folder, tag, count, ending], ...options });

async function writeAndWait(folder, tag, count) {
  const child = startProcess(writer, { args: [folder, tag, count, 'wait'], ...QUIET });
  await once(child.stderr, 'data');
  return child;
}

test('after runs that were killed outright, every line is there once and in order', async () => {
  const folder = newFolder();
  const runs = [3000, 5001, 1, 4000];
  for (const [run, count] of runs.entries()) {
    const child = await writeAndWait(folder, run, count);
    child.kill('SIGKILL');
    await child.ended;
  }
  await write(folder, 'none', 0);
  const expected = runs.flatMap((count, run) => numbered(run, count));
  assert.deepEqual(ownTexts(log.parse(log.dayText(folder).replaceAll('\r\n', '\n'))), expected);
});

test('the cache holds one block and zeros, and the next start moves it to the day file', async () => {
  const folder = newFolder();
  const today = () => `vexa_electron_${new Date().toISOString().slice(0, 10).replaceAll('-', '')}.log`;
  const days = [today()];
  const { stdout } = await write(folder, 'é', 2, { ending: 'exit' });

  const text = stdout.slice(stdout.indexOf('\n', stdout.indexOf('setLogDirPath')) + 1);
  const block = fs.readFileSync(log.cachePath(folder));
  const expected = Buffer.alloc(CACHE_SIZE);
  expected.set([3, 0, 0, block[3], block[3]]);
  expected.writeUInt32LE(expected.write(text, 13), 5);
  assert.deepEqual(ownTexts(log.parse(text)), numbered('é', 2));
  assert.ok(block.equals(expected));
  assert.ok([0, 1].includes((block[3] - Number(text.slice(11, 13)) + 24) % 24), 'the hour is the local one');
  assert.deepEqual(fs.readdirSync(folder), ['vexa_electron.mmap']);

  // At any time, one of these zones has another date than UTC.
  const TZ = new Date().getUTCHours() < 12 ? 'XXX+12' : 'XXX-14';
  await write(folder, 'none', 0, { env: { ...process.env, TZ } });
  days.push(today());
  assert.ok(days.some((name) => fs.existsSync(path.join(folder, name))));
  assert.equal(log.dayText(folder), text.replaceAll('\n', '\r\n'));
});

test('further processes keep their blocks in memory, and lose nothing at a normal end', async () => {
  const folder = newFolder();
  const holder = await writeAndWait(folder, 'holder', 10);
  await Promise.all([write(folder, 'ends', 6000, QUIET), write(folder, 'exits', 6000, { ending: 'exit', ...QUIET })]);
  assert.deepEqual(ownTexts(log.parse(log.cacheText(folder))), numbered('holder', 10));
  holder.stdin.end();
  await holder.ended;

  const texts = stored(folder);
  assert.equal(texts.length, 12_010);
  for (const tag of ['ends', 'exits']) assert.deepEqual(texts.filter((text) => text.startsWith(tag)), numbered(tag, 6000));
});

test('further writers of one process do the same', async () => {
  const folder = newFolder();
  await inProcess(
    ({ load }, folder) => {
      const cloud = new (load().NodeVexaCloud)();
      for (let i = 0; i < 3; i++) {
        cloud.setLogDirPath(folder);
        cloud.writeLog(`writer ${i}`);
      }
    },
    { args: [folder] },
  );
  assert.deepEqual(stored(folder), ['writer 1', 'writer 2', 'writer 0']); // the first is still cached
});

test('lines from several threads stay whole and in order', async () => {
  const folder = newFolder();
  await inProcess(
    ({ load, sdk }, folder) => {
      new (load().NodeVexaCloud)().setLogDirPath(folder);
      for (let thread = 0; thread < 4; thread++) {
        sdk.start(Array.from({ length: 2000 }, (_, i) => sdk.step('onError', thread, `${i}`)));
      }
      sdk.stop();
    },
    { args: [folder], ...QUIET },
  );
  const lines = log.allLines(folder);
  for (let thread = 0; thread < 4; thread++) {
    const start = `ERROR vexa_callback onError|${thread}|`;
    assert.deepEqual(lines.filter((line) => line.startsWith(start)), Array.from({ length: 2000 }, (_, i) => start + i));
  }
});

const header = (magic, length) => {
  const bytes = Buffer.alloc(13);
  bytes[0] = magic;
  bytes.writeUInt32LE(length, 5);
  return bytes;
};
const filled = (size) => Buffer.alloc(size, 'x');

for (const [name, content, recovered, magic = 3] of [
  ['an empty', [], ''],
  ['a short', [header(3, 3), 'abc'], 'abc'],
  ['an oversized', [header(3, 2), filled(CACHE_SIZE * 2)], 'xx'],
  ['a garbage', [filled(CACHE_SIZE)], ''],
  ['an overstated', [header(3, 2 ** 32 - 1), filled(CACHE_SIZE - 13)], 'x'.repeat(CACHE_SIZE - 13)],
  ['an async', [header(5, 1), 'a'], 'a', 5],
]) {
  test(`${name} cache file is taken over`, async () => {
    const folder = newFolder();
    fs.writeFileSync(log.cachePath(folder), Buffer.concat(content.map((part) => Buffer.from(part))));
    await write(folder, 'new', 1);
    assert.equal(log.dayText(folder), recovered);
    assert.deepEqual(ownTexts(log.parse(log.cacheText(folder))), ['new 0']);
    assert.equal(fs.readFileSync(log.cachePath(folder))[0], magic);
  });
}

test('with an unusable folder, lines are still echoed', async () => {
  const file = path.join(newFolder(), 'file');
  fs.writeFileSync(file, '');
  for (const folder of [file, path.join(file, 'below')]) {
    const { stdout } = await write(folder, 'echo', 3000);
    assert.deepEqual(ownTexts(log.parse(stdout)), numbered('echo', 3000));
  }
  assert.deepEqual([fs.readdirSync(path.dirname(file)), fs.statSync(file).size], [['file'], 0]);
});

test('with a folder in the place of the cache file, lines reach the day file', async () => {
  const folder = newFolder();
  fs.mkdirSync(log.cachePath(folder));
  await write(folder, 'kept', 1);
  assert.match(log.dayText(folder), /kept 0\r\n/);
});

test('a disk without room for the cache leaves the block in memory', { skip: WINDOWS && 'needs ulimit' }, async () => {
  const folder = newFolder();
  await write(folder, 'kept', 1, { command: ['sh', '-c', 'ulimit -f 64 && exec "$0" "$@"', process.execPath] });
  assert.match(log.dayText(folder), /kept 0\r\n/);
});

test('any form of folder gets both the cache file and the day files', async () => {
  const cwd = newFolder();
  const long = path.join(cwd, ...Array(4).fill('l'.repeat(90)));
  const fromRoot = path.join(cwd, 'rooted').replace(/^[a-z]:/i, '');
  const forms = [path.join(cwd, 'Журнал', '日志'), long, fromRoot, 'relative/a//b/', ''];
  for (const [i, form] of forms.entries()) {
    await write(form, i, 3000, { cwd, ...QUIET });
    const folder = path.resolve(cwd, form);
    assert.deepEqual(stored(folder), numbered(i, 3000));
    assert.ok(log.dayText(folder) && log.cacheText(folder), form);
  }
});

test('the default folder is named after the host, which may have any name', async () => {
  const home = newFolder();
  const renamed = path.join(home, 'my.tool.exe');
  fs.copyFileSync(process.execPath, renamed);
  const { XDG_CONFIG_HOME, APPDATA } = process.env;
  const cases = WINDOWS
    ? [[renamed, {}, APPDATA, 'my.tool']]
    : [
        [renamed, {}, XDG_CONFIG_HOME, 'my.tool'],
        [process.execPath, { XDG_CONFIG_HOME: '', HOME: home }, path.join(home, '.config'), 'vexa_electron'],
      ];
  for (const [host, env, applicationData, stem] of cases) {
    await inProcess(({ load }, text) => new (load().NodeVexaCloud)().writeLog(text), {
      args: [home],
      command: [host],
      env: { ...process.env, ...env },
    });
    assert.equal(stored(path.join(applicationData, 'morvun', 'log', stem)).at(-1), home);
  }
});
