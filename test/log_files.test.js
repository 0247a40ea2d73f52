// The cache file and the day files, as real processes leave them.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const { assert, inProcess, log, newFolder, once, startProcess, startSteps } = require('./support');

const WINDOWS = process.platform === 'win32';
const CACHE_SIZE = 153_600;
const QUIET = { stdio: ['pipe', 'ignore', 'pipe'] };

const numbered = (tag, count) => Array.from({ length: count }, (_, i) => `${tag} ${i}`);
const ownTexts = (lines) => lines.flatMap((line) => line.match(/^INFO vexa vexa_electron_js: (.*)$/s)?.[1] ?? []);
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

test('a move to the day file that was cut short is finished where it began, not repeated', async () => {
  const today = log.dateOf(new Date());
  const yesterday = log.dateOf(new Date(Date.now() - 86_400_000));
  const moving = (date, offset) => log.movingCache('a\nb\n', date, offset);
  for (const [cache, before, after, day = today] of [
    [moving(today, 0), '', 'a\r\nb\r\n'],
    [moving(today, 12), 'older text\r\na\r', 'older text\r\na\r\nb\r\n'],
    [moving(today, 0), 'a\r\n', 'a\r\nb\r\n'],
    [moving(today, 0), 'a\r\nb\r\n', 'a\r\nb\r\n'],
    [moving(today, 3), 'a\r\n', 'a\r\na\r\nb\r\n'], // the same line before the move is not a part of it
    [moving(yesterday, 3), 'x\r\na', 'x\r\na\r\nb\r\n', yesterday],
    [moving(today, 5), 'x\r\n', 'x\r\na\r\nb\r\n'], // the file was cut since, by someone else
    [Buffer.concat([header(3, 4).fill(1, 9, 10), Buffer.from('a\nb\n')]), 'a\r\n', 'a\r\na\r\nb\r\n'],
  ]) {
    const folder = newFolder();
    fs.writeFileSync(log.cachePath(folder), cache);
    fs.writeFileSync(log.dayPath(folder, day), before);
    await write(folder, 'none', 0);
    assert.deepEqual([log.dayText(folder), fs.readdirSync(folder).length], [after, 2], `${before} at ${day}`);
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
  const days = [log.dayPath(folder)];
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
  days.push(log.dayPath(folder));
  assert.ok(days.some((day) => fs.existsSync(day)));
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

// Takes the steps, each a name and its arguments, and is then killed.
async function runUntilKilled(steps, options) {
  const ends = ['exit', 'kill'].includes(steps.at(-1)[0]);
  const { status, stderr } = await startSteps(ends ? steps : [...steps, ['kill']], options).ended;
  if (steps.at(-1)[0] === 'exit') assert.equal(status, 0, stderr);
  else assert.equal(stderr, 'done');
}

function folderWithDayFile() {
  const folder = newFolder();
  fs.writeFileSync(log.dayPath(folder), '');
  return folder;
}

test('a folder that is set again, in any form, keeps its lines in order and across a kill', async () => {
  const [cwd, other] = [newFolder(), newFolder()];
  const forms = [cwd, cwd, cwd + path.sep, '', './'];
  const steps = forms.flatMap((form) => [
    ['folder', form],
    ['lines', 'page', 10],
  ]);
  await runUntilKilled([...steps, ['folder', other], ['lines', 'other', 1], ...steps], { cwd });
  assert.deepEqual([stored(cwd), stored(other)], [numbered('page', 100), ['other 0']]);
  assert.equal(log.dayText(cwd), '');
});

for (const [name, obstruct, options] of [
  ['could not be made', (folder) => fs.writeFileSync(folder, '')],
  ['had no cache file to give', (folder) => fs.mkdirSync(log.cachePath(folder), { recursive: true })],
  ['has been deleted', () => {}, { skip: WINDOWS && 'the open cache file prevents that' }],
]) {
  test(`a folder that ${name} is crash-safe once it is set again`, options, async () => {
    const folder = path.join(newFolder(), 'log');
    obstruct(folder);
    await runUntilKilled([
      ['folder', folder],
      ['lines', 'before', 1],
      ['remove', folder],
      ['folder', folder],
      ['lines', 'after', 1],
    ]);
    assert.deepEqual(stored(folder), name === 'could not be made' ? ['after 0'] : ['before 0', 'after 0']);
  });
}

test('what a run left stays in the cache file while the day file can’t be written', async () => {
  const folder = newFolder();
  await write(folder, 'first', 1000, QUIET);
  fs.mkdirSync(log.dayPath(folder));
  await write(folder, 'second', 10, QUIET);
  const expected = [...numbered('first', 1000), ...numbered('second', 10)];
  assert.deepEqual(ownTexts(log.parse(log.cacheText(folder))), expected);

  fs.rmdirSync(log.dayPath(folder));
  await write(folder, 'none', 0);
  assert.deepEqual([stored(folder), ownTexts(log.parse(log.cacheText(folder)))], [expected, []]);
});

test('a move that wrote nothing is not taken for one that was cut short', async () => {
  const folder = newFolder();
  fs.writeFileSync(log.cachePath(folder), Buffer.concat([header(3, 2), Buffer.from('a\n')]));
  fs.mkdirSync(log.dayPath(folder));
  await write(folder, 'none', 0, { ending: 'exit' }); // which adds no line
  fs.rmdirSync(log.dayPath(folder));
  fs.writeFileSync(log.dayPath(folder), 'a\r\n');
  await write(folder, 'none', 0);
  assert.equal(log.dayText(folder), 'a\r\na\r\n');
});

for (const [occasion, ending, count] of [
  ['the next full block', ['lines', 'line', 3000], 11_000],
  ['destroy()', ['destroy'], 8000],
  ['the exit', ['exit'], 8000],
]) {
  test(`full blocks wait for a day file that is held, until ${occasion}`, async () => {
    const folder = folderWithDayFile();
    const lines = ['lines', 'line'];
    await runUntilKilled([
      ['folder', folder],
      [...lines, 3000],
      ['hold', folder],
      [...lines, 5000],
      ['release'],
      ending,
    ]);
    assert.deepEqual(stored(folder), numbered('line', count));
  });
}

test('a move that was cut short is still finished after its text had to wait', async () => {
  const folder = newFolder();
  await write(folder, 'killed', 10);
  const text = log.cacheText(folder);
  fs.writeFileSync(log.cachePath(folder), log.movingCache(text, log.dateOf(new Date()), 0));
  fs.writeFileSync(log.dayPath(folder), text.replaceAll('\n', '\r\n').slice(0, 100));
  await runUntilKilled([['hold', folder], ['folder', folder], ['lines', 'next', 5000], ['release'], ['destroy']]);
  assert.deepEqual(stored(folder), [...numbered('killed', 10), ...numbered('next', 5000)]);
});

for (const [what, step, count, written] of [
  ['whole lines', 'lines', 30_000, numbered('line', 30_000)],
  ['whole texts of several lines', 'texts', 20_000, numbered('line', 20_000).map((text, i) => `${text}\n  at ${i}\n  end`)],
]) {
  test(`at most 1 MiB waits: the newest ${what}`, async () => {
    const folder = folderWithDayFile();
    await runUntilKilled([['folder', folder], ['hold', folder], [step, 'line', count], ['release'], ['destroy']]);
    const texts = stored(folder);
    assert.deepEqual(texts, written.slice(-texts.length));
    const waited = log.dayText(folder).replaceAll('\r\n', '\n').length;
    assert.ok(waited <= 2 ** 20 && waited > 2 ** 20 - 2 * written[0].length - 100, `${waited} bytes`);
  });
}

test(
  'a short write tears and repeats nothing, even if the run ends there',
  { skip: WINDOWS && 'needs prlimit' },
  async () => {
    const folder = newFolder();
    const shortWrites = [
      ['folder', folder],
      ['limit', 200_000],
      ['lines', 'line', 8000],
    ];
    await runUntilKilled([...shortWrites, ['release'], ['destroy']]);
    assert.deepEqual(stored(folder), numbered('line', 8000));

    fs.rmSync(folder, { recursive: true });
    await runUntilKilled(shortWrites);
    await write(folder, 'none', 0, { ending: 'exit' });
    assert.equal(stored(folder).at(-1), 'line 7999');
    for (const text of log.allLines(folder)) assert.match(text, /^INFO vexa vexa_electron_js: line \d+$/);
  },
);

for (const [name, ending, last] of [
  ['destroy()', [['destroy']], []],
  ['the end of the environment that created the instance', [['destroy'], ['worker']], ['worker 0']],
]) {
  test(`${name} saves the blocks that only memory holds, and leaves a cached one`, async () => {
    const [earlier, cached, current] = [newFolder(), newFolder(), newFolder()];
    const steps = [earlier, cached, current].flatMap((folder) => [
      ['folder', folder],
      ['lines', path.basename(folder), 100],
    ]);
    for (const folder of [earlier, current]) fs.mkdirSync(log.cachePath(folder));
    await runUntilKilled([...steps, ...ending]);

    const saved = (folder) => log.parse(log.dayText(folder).replaceAll('\r\n', '\n'));
    assert.deepEqual(ownTexts(saved(earlier)), numbered(path.basename(earlier), 100));
    assert.deepEqual(ownTexts(saved(current)), [...numbered(path.basename(current), 100), ...last]);
    assert.equal(saved(current).at(-1), 'INFO vexa vexa_electron: destroyVexa');
    assert.deepEqual([stored(cached).length, saved(cached)], [100, []]);
  });
}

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

// A line of the module's that a kill cut off may stand last in the day file, and so may someone
// else's text. Either way, what comes next goes behind a line end.
for (const [way, appends] of [
  ['the next append', true],
  ['a process that takes the cache file over with nothing to move', false],
]) {
  test(`${way} cuts off a cut line, and ends someone else’s text`, async () => {
    const cut = '2026-12-30 10:00:00.000|INFO |vexa:12 vexa_electron_js: own 0';
    for (const [before, after] of [
      ['older\r\nsupport: see ticket 42', 'older\r\nsupport: see ticket 42\r\n'],
      ['a note that someone added', 'a note that someone added\r\n'],
      [`older\r\n${cut}`, 'older\r\n'],
      [`older\r\n${cut}\r`, 'older\r\n'],
      [`older\r\n${cut.slice(0, 9)}`, 'older\r\n'],
    ]) {
      const folder = newFolder();
      if (appends) {
        const child = startSteps([['folder', folder], ['pause'], ['lines', 'own', 3000], ['kill']]);
        await child.paused();
        fs.writeFileSync(log.dayPath(folder), before);
        child.proceed();
        await child.ended;
      } else {
        fs.writeFileSync(log.dayPath(folder), before);
        await write(folder, 'none', 0, { ending: 'exit' });
      }

      const days = log.dayText(folder);
      assert.equal(days.slice(0, after.length), after, JSON.stringify(before));
      const lines = ownTexts(log.parse(days.slice(after.length).replaceAll('\r\n', '\n')));
      assert.deepEqual(lines, appends ? numbered('own', lines.length) : []);
      assert.equal(lines.length > 0, appends);
    }
  });
}

const filled = (size) => Buffer.alloc(size, 'x');

// What a damaged block held is kept, as a line of its own.
for (const [name, content, recovered, magic = 3] of [
  ['an empty', [], ''],
  ['a short', [header(3, 3), 'abc'], 'abc\r\n'],
  ['a cut', [header(3, 100), 'abc'], 'abc\r\n'],
  ['an oversized', [header(3, 2), filled(CACHE_SIZE * 2)], 'xx\r\n'],
  ['a garbage', [filled(CACHE_SIZE)], ''],
  ['an overstated', [header(3, 2 ** 32 - 1), filled(CACHE_SIZE - 13)], 'x'.repeat(CACHE_SIZE - 16 - 13) + '\r\n'],
  ['an async', [header(5, 2), 'a\n'], 'a\r\n', 5],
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

test('a line that fills its buffer still ends, in the files and in the echo', async () => {
  const folder = newFolder();
  const lengths = Array.from({ length: 40 }, (_, i) => 3920 + i); // around the longest that fits
  const { stdout } = await inProcess(
    ({ load }, folder, lengths) => {
      const cloud = new (load().NodeVexaCloud)();
      cloud.setLogDirPath(folder);
      for (const length of lengths) cloud.writeLog('x'.repeat(length));
      cloud.writeLog('next');
    },
    { args: [folder, lengths] },
  );
  const echoed = stdout.slice(stdout.indexOf('\n', stdout.indexOf('setLogDirPath')) + 1).split('\n');
  assert.equal(Math.max(...echoed.map((line) => line.length + 1)), 4000);
  const texts = ownTexts(log.allLines(folder));
  const kept = texts.filter((text) => text !== '').length - 1;
  assert.ok(kept > 0 && kept < lengths.length, `${kept}`);
  assert.deepEqual(texts, [
    ...lengths.map((length, i) => (i < kept ? 'x'.repeat(length) : '')),
    'next',
    ...texts.slice(lengths.length + 1),
  ]);
});

test('a damaged block that has to stay in the cache file gets its line end first', async () => {
  for (const length of [3, 200]) {
    const folder = folderWithDayFile();
    const block = Buffer.concat([header(3, length), Buffer.from('x\na')]);
    fs.writeFileSync(log.cachePath(folder), Buffer.concat([block, Buffer.alloc(CACHE_SIZE - block.length)]));
    await runUntilKilled([['hold', folder], ['folder', folder], ['lines', 'new', 1], ['release']]);
    await write(folder, 'none', 0);
    const days = log.dayText(folder);
    assert.equal(days.slice(0, 6), 'x\r\na\r\n');
    assert.deepEqual(ownTexts(log.parse(days.slice(6).replaceAll('\r\n', '\n'))), ['new 0']);
  }
});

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
