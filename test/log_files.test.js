// The cache file and the day files, as real processes leave them.
'use strict';

const { execFileSync } = require('node:child_process');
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

const header = (magic, length) => {
  const bytes = Buffer.alloc(13);
  bytes[0] = magic;
  bytes.writeUInt32LE(length, 5);
  return bytes;
};

// Writes numbered lines into the folder, and then ends as it is told.
function writer({ load }, folder, tag, count, ending) {
  process.stdout.write(''); // Node now makes a pipe non-blocking, as after any console.log
  const cloud = new (load().NodeVexaCloud)();
  cloud.setLogDirPath(folder);
  for (let i = 0; i < count; i++) cloud.writeLog(`${tag} ${i}`);
  if (ending === 'exit') process.exit();
  if (ending === 'wait' || ending === 'go on') require('node:fs').writeSync(2, 'written');
  if (ending === 'wait') process.stdin.resume();
  if (ending === 'go on') for (let i = count; ; i++) cloud.writeLog(`${tag} ${i}`);
}
const write = (folder, tag, count, { ending, ...options } = {}) =>
  inProcess(writer, { args: [folder, tag, count, ending], ...options });

async function writeAndWait(folder, tag, count, ending = 'wait') {
  const child = startProcess(writer, { args: [folder, tag, count, ending], ...QUIET });
  await once(child.stderr, 'data');
  return child;
}

test('after runs that were killed outright, every line is there once and in order', async () => {
  const folder = newFolder();
  const runs = Array.from({ length: 8 }, (_, run) => 3000 + 517 * run);
  for (const [run, count] of runs.entries()) {
    // Every other one is killed in the middle of its work.
    const child = await writeAndWait(folder, run, count, run % 2 ? 'go on' : 'wait');
    child.kill('SIGKILL');
    await child.ended;
  }
  await write(folder, 'none', 0);

  const texts = ownTexts(log.parse(log.dayText(folder).replaceAll('\r\n', '\n')));
  const written = (run) => texts.filter((text) => text.startsWith(`${run} `)).length;
  assert.deepEqual(
    texts,
    runs.flatMap((count, run) => numbered(run, run % 2 ? Math.max(count, written(run)) : count)),
  );
});

test('a move to the day file that was cut short is finished, not repeated', async () => {
  const today = new Date().toISOString().slice(0, 10).replaceAll('-', '');
  for (const [moving, before, after] of [
    [1, '', 'a\r\nb\r\n'],
    [1, 'older text\r\na\r', 'older text\r\na\r\nb\r\n'],
    [1, 'a\r\n', 'a\r\nb\r\n'],
    [1, 'a\r\nb\r\n', 'a\r\nb\r\n'],
    [0, 'a\r\n', 'a\r\na\r\nb\r\n'], // the same line twice is no sign of one
  ]) {
    const folder = newFolder();
    fs.writeFileSync(log.cachePath(folder), Buffer.concat([header(3, 4).fill(moving, 9, 10), Buffer.from('a\nb\n')]));
    fs.writeFileSync(path.join(folder, `vexa_electron_${today}.log`), before);
    await write(folder, 'none', 0);
    assert.equal(log.dayText(folder), after);
  }
});

test(
  'an echo that nobody reads does not hold up the exit',
  { skip: WINDOWS && 'the system ends the threads first' },
  async () => {
    const fifo = path.join(newFolder(), 'fifo');
    execFileSync('mkfifo', [fifo]);
    const unread = fs.openSync(fifo, 'r+');
    await inProcess(
      ({ load, sdk }) => {
        const { constants, openSync, writeSync } = require('node:fs');
        new (load().NodeVexaCloud)();
        const pipe = openSync('/proc/self/fd/1', constants.O_WRONLY | constants.O_NONBLOCK);
        sdk.start([sdk.step('onError', 1, 'x'.repeat(3000))], { repeat: true });
        try {
          for (;;) writeSync(pipe, 'x');
        } catch {
          // Full. The thread's next line gets stuck, which shows in what the thread waits for.
          const { readdirSync, readFileSync } = require('node:fs');
          const isStuck = (task) => /^1 0x1 /.test(readFileSync(`/proc/self/task/${task}/syscall`, 'latin1'));
          while (!readdirSync('/proc/self/task').some(isStuck));
          process.exit(0);
        }
      },
      { stdio: ['ignore', unread, 'pipe'] },
    );
    fs.closeSync(unread);
  },
);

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

test('further processes keep their blocks in memory, and lose nothing at a normal end', async (t) => {
  const folder = newFolder();
  const holder = await writeAndWait(folder, 'holder', 10);
  t.after(() => holder.kill());
  await Promise.all([write(folder, 'ends', 6000, QUIET), write(folder, 'exits', 6000, { ending: 'exit', ...QUIET })]);
  assert.deepEqual(ownTexts(log.parse(log.cacheText(folder))), numbered('holder', 10));
  holder.stdin.end();
  await holder.ended;

  const texts = stored(folder);
  assert.equal(texts.length, 12_010);
  for (const tag of ['ends', 'exits'])
    assert.deepEqual(
      texts.filter((text) => text.startsWith(tag)),
      numbered(tag, 6000),
    );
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
    assert.deepEqual(
      lines.filter((line) => line.startsWith(start)),
      Array.from({ length: 2000 }, (_, i) => start + i),
    );
  }
});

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
