// One log folder for several processes, as every renderer of an application has: they are killed at
// any moment, in the middle of any write, and live across midnight UTC.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const support = require('./support');

const { assert, fakeTimeSkip, faultyEnv, inProcess, keptByAnother, log, movesOfLines, newFolder, once } = support;
const { startSteps } = support;

const LINUX = process.platform === 'linux';
const needsPreloading = { skip: !LINUX && 'kills come from a preloaded library' };
const needsFakeTime = { skip: fakeTimeSkip };

const range = (count) => Array.from({ length: count }, (_, i) => i);
const numbered = (tag, count) => range(count).map((i) => `${tag} ${i}`);
const ownTexts = (lines) => lines.flatMap((line) => line.match(/^INFO vexa vexa_electron_js: (.*)$/)?.[1] ?? []);
const cached = (folder) => ownTexts(log.parse(log.cacheText(folder)));

// A later start, which leaves the folder as a reader finds it: with no move half done.
const settle = (folder, env) =>
  inProcess(({ load }, folder) => new (load().NodeVexaCloud)().setLogDirPath(folder), { args: [folder], env });

/** The texts of every line in the folder, which must all be whole: none torn, none glued to another. */
function storedLines(folder) {
  const days = log.dayText(folder);
  assert.ok(days === '' || days.endsWith('\r\n'), 'the day file ends with a line end');
  const texts = ownTexts(log.allLines(folder));
  assert.deepEqual(
    texts.filter((text) => !/^\w+ \d+$/.test(text)),
    [],
  );
  return texts;
}

/** Requires each of each tag's lines at most once and in order; returns their numbers, tag by tag. */
function numbersOfEach(texts, tags) {
  const numbers = new Map(tags.map((tag) => [tag, []]));
  for (const text of texts) {
    const space = text.indexOf(' ');
    numbers.get(text.slice(0, space))?.push(Number(text.slice(space + 1)));
  }
  return tags.map((tag) => {
    const ofTag = numbers.get(tag);
    const wrong = ofTag.findIndex((number, i) => i > 0 && number <= ofTag[i - 1]);
    assert.equal(wrong, -1, `${tag}: ${ofTag.slice(wrong - 2, wrong + 2).join(' ')}`);
    return ofTag;
  });
}

const numbersOf = (texts, tag) => numbersOfEach(texts, [tag])[0];

async function startPaused(steps, options) {
  const child = startSteps(steps, options);
  await child.paused();
  return child;
}

// Linux lets go of a killed process's locks a little later, sometimes only after its parent has
// seen it end.
async function killed(child, folder) {
  child.kill('SIGKILL');
  await child.ended;
  if (LINUX) await once(spawn('flock', [log.cachePath(folder), 'true']), 'close');
}

/** Steps that write a writer's lines up to each of the moves, and pause behind each. */
const untilEachMove = (tag, moves) =>
  moves.flatMap((move, i) => [['lines', tag, move + 1 - (i && moves[i - 1] + 1), 6], ['pause']]);

test('at a standing clock a wait still waits: whole, brief after it, none for a free file, whole once it was had', needsFakeTime, async (t) => {
  // Each pause counts as a millisecond then, so that a whole wait makes about 50 tries and a brief
  // one about 10, however busy the machine is.
  const time = '2026-06-15 12:00:00';
  const folder = newFolder();
  const day = log.dayPath(folder, log.dateOf(new Date(`${time}Z`)));
  fs.writeFileSync(day, '');
  const moves = await movesOfLines(5);
  const child = startSteps([['folder', folder], ['pause'], ...untilEachMove('w0', moves), ['exit']], {
    env: faultyEnv({ showRefusals: true, time, stillWaits: true }),
  });
  t.after(() => child.kill('SIGKILL'));
  let printed = '';
  child.stderr.on('data', (text) => (printed += text));
  let pauses = 0;
  /** The refusals until the next pause. */
  const refusalsOfMove = async () => {
    child.proceed();
    while (printed.split('paused').length < pauses + 3) await once(child.stderr, 'data');
    return printed.split('paused')[++pauses].length;
  };
  while (!printed.includes('paused')) await once(child.stderr, 'data');
  assert.equal(printed, 'paused'); // the folder is taken

  let keeper = await keptByAnother(day, t);
  const whole = [await refusalsOfMove()];
  const brief = [await refusalsOfMove()];
  await keeper.release();
  const whenFree = await refusalsOfMove();
  keeper = await keptByAnother(day, t);
  whole.push(await refusalsOfMove()); // since the file was had
  brief.push(await refusalsOfMove());
  await keeper.release();
  child.proceed();
  assert.equal((await child.ended).status, 0);

  const within = (counts, least, most) => counts.every((count) => count >= least && count <= most);
  assert.ok(within(whole, 40, 60) && within(brief, 5, 15), `${whole}, ${brief}`);
  assert.equal(whenFree, 0);
  // What waited went first when the day file was had.
  assert.deepEqual(numbersOf(storedLines(folder), 'w0'), range(moves.at(-1) + 1));
});

test('writers that queue for the day file after a keep store as many lines as a lone writer', async (t) => {
  const moves = await movesOfLines(11);
  // Nine blocks while another program keeps the day file, more than may wait, so that the oldest
  // lines go; then two blocks, all writers at one moment.
  const steps = (folder, tag) => [
    ['folder', folder],
    ['pause'],
    ['lines', tag, moves[8] + 1, 6],
    ['pause'],
    ['lines', tag, moves[9] - 3 - (moves[8] + 1), 6],
    ['pause'],
    ['lines', tag, moves[10] + 1 - (moves[9] - 3), 6],
    ['pause'],
    ['exit'],
  ];
  /** The first number of each writer's lines that the folder stores, and how many it stores. */
  const stored = async (tags) => {
    const folder = newFolder();
    fs.writeFileSync(log.dayPath(folder), '');
    const writers = [];
    t.after(() => writers.forEach((writer) => writer.kill('SIGKILL')));
    for (const tag of tags) writers.push(await startPaused(steps(folder, tag)));
    const allProceed = () => Promise.all(writers.map((writer) => (writer.proceed(), writer.paused())));
    const keeper = await keptByAnother(log.dayPath(folder), t);
    await allProceed();
    await keeper.release();
    await allProceed();
    await allProceed();
    // One at a time, since a crowd at the exit is not what this tries.
    for (const writer of writers) {
      writer.proceed();
      assert.equal((await writer.ended).status, 0);
    }
    const texts = storedLines(folder);
    return tags.map((tag) => {
      const numbers = numbersOf(texts, tag);
      return [numbers[0], numbers.length];
    });
  };
  const [alone] = await stored(['wa']);
  assert.ok(alone[0] > 0, 'lines went while the day file was kept');
  const tags = range(LINUX ? 12 : 8).map((i) => `w${String.fromCharCode(97 + i)}`);
  assert.deepEqual(
    await stored(tags),
    tags.map(() => alone),
  );
});

/**
 * A writer of its lines, tag "wa", that pauses before each of the moves; by the time that this
 * returns, it has moved the first nine blocks while another program kept the day file: more than
 * may wait, so that the oldest lines went.
 */
async function writerAfterAKeep(folder, t, moves) {
  const writer = await startPaused([['folder', folder], ['pause'], ...untilEachMove('wa', moves.slice(8)), ['exit']]);
  t.after(() => writer.kill('SIGKILL'));
  const keeper = await keptByAnother(log.dayPath(folder), t);
  writer.proceed();
  await writer.paused();
  await keeper.release();
  return writer;
}

/** The first number of the writer's lines that the folder stores, and how many it stores. */
async function storedAtEnd(writer, folder) {
  writer.proceed();
  assert.equal((await writer.ended).status, 0);
  const numbers = numbersOf(storedLines(folder), 'wa');
  return [numbers[0], numbers.length];
}

test('a writer that another writer keeps waiting through a whole call drops nothing of what waits', async (t) => {
  const moves = await movesOfLines(10);
  const stored = async (appending) => {
    const folder = newFolder();
    fs.writeFileSync(log.dayPath(folder), '');
    const writer = await writerAfterAKeep(folder, t, moves);
    // The next block, while a writer of the folder appends for longer than a call waits, or while
    // another program keeps the file again.
    const holder = await keptByAnother(log.dayPath(folder), t, { appending });
    writer.proceed();
    await writer.paused();
    await holder.release();
    return storedAtEnd(writer, folder);
  };
  const [behindWriter, behindProgram] = [await stored(true), await stored(false)];
  assert.ok(behindProgram[0] > 0, 'lines went while another program kept the day file');
  assert.ok(behindWriter[0] < behindProgram[0], `${behindWriter} against ${behindProgram}`);
  assert.equal(behindWriter[0] + behindWriter[1], behindProgram[0] + behindProgram[1]);
});

test('a writer that takes the cache file over behind another writer keeps what waits, as if it had not', async (t) => {
  const moves = await movesOfLines(11);
  const stored = async (holderLeaves) => {
    const folder = newFolder();
    fs.writeFileSync(log.dayPath(folder), '');
    const holder = await startPaused([['folder', folder], ['pause'], ['exit']]);
    t.after(() => holder.kill('SIGKILL'));
    const writer = await writerAfterAKeep(folder, t, moves);
    // Two more while a writer of the folder appends for longer than a call waits; before the
    // second, the cache file's holder may leave, and then that block's call takes it over.
    const crowd = await keptByAnother(log.dayPath(folder), t, { appending: true });
    writer.proceed();
    await writer.paused();
    const holderEnds = async () => {
      holder.proceed();
      assert.equal((await holder.ended).status, 0);
    };
    if (holderLeaves) {
      await holderEnds();
      if (LINUX) await once(spawn('flock', [log.cachePath(folder), 'true']), 'close');
    }
    writer.proceed();
    await writer.paused();
    await crowd.release();
    const stored = await storedAtEnd(writer, folder);
    if (holderLeaves) assert.deepEqual(numbersOf(cached(folder), 'wa'), [moves[10]], 'it took the cache file over');
    else await holderEnds();
    return stored;
  };
  const [staying, leaving] = [await stored(false), await stored(true)];
  assert.ok(staying[0] > 0, 'lines went while another program kept the day file');
  assert.deepEqual(leaving, staying);
});

test('writers that all quit right after a keep store every line', async (t) => {
  const moves = await movesOfLines(7);
  const folder = newFolder();
  fs.writeFileSync(log.dayPath(folder), '');
  // Six full blocks wait, less than may, and a seventh is nearly full: about 1 MiB each to save.
  const steps = (tag) => [['folder', folder], ['pause'], ['lines', tag, moves[6], 6], ['pause'], ['exit']];
  const tags = range(LINUX ? 96 : 28).map((i) => String.fromCharCode(97 + Math.floor(i / 26), 97 + (i % 26)));
  const writers = await Promise.all(tags.map((tag) => startPaused(steps(tag))));
  t.after(() => writers.forEach((writer) => writer.kill('SIGKILL')));
  const keeper = await keptByAnother(log.dayPath(folder), t);
  await Promise.all(writers.map((writer) => (writer.proceed(), writer.paused())));
  await keeper.release();
  for (const writer of writers) writer.proceed();
  const ended = await Promise.all(writers.map((writer) => writer.ended));
  assert.deepEqual(
    ended.map(({ status }) => status),
    tags.map(() => 0),
  );
  const stored = numbersOfEach(storedLines(folder), tags);
  assert.deepEqual(
    tags.filter((tag, i) => stored[i].length !== moves[6]),
    [],
  );
});

test('writers whose blocks fill together store what waited as soon as another program lets go', async (t) => {
  const moves = await movesOfLines(3);
  const folder = newFolder();
  fs.writeFileSync(log.dayPath(folder), '');
  // A pause a few lines before each move, so that the writers' moves begin together.
  const steps = (tag) => [
    ['folder', folder],
    ['pause'],
    ['lines', tag, moves[1] - 3, 6],
    ['pause'],
    ['lines', tag, moves[2] - moves[1], 6],
    ['pause'],
    ['lines', tag, 4, 6],
    ['pause'],
    ['exit'],
  ];
  const tags = ['w0', 'w1', 'w2', 'w3'];
  const writers = [];
  for (const tag of tags) writers.push(await startPaused(steps(tag)));
  t.after(() => writers.forEach((writer) => writer.kill('SIGKILL')));
  const allProceed = () => Promise.all(writers.map((writer) => (writer.proceed(), writer.paused())));

  const keeper = await keptByAnother(log.dayPath(folder), t);
  await allProceed(); // the first full blocks, which wait through a whole wait
  await keeper.release();
  await allProceed(); // the next ones, all at once
  await allProceed(); // and the ones after them
  const days = ownTexts(log.parse(log.dayText(folder).replaceAll('\r\n', '\n')));
  for (const tag of tags) assert.deepEqual(numbersOf(days, tag).slice(0, moves[2]), range(moves[2]), tag);

  for (const writer of writers) writer.proceed();
  await Promise.all(writers.map((writer) => writer.ended));
  const texts = storedLines(folder);
  for (const tag of tags) assert.deepEqual(numbersOf(texts, tag), range(moves[2] + 1), tag);
});

test(
  'a writer that can’t read the cache file leaves a move that was cut short to the next holder',
  { skip: LINUX && 'only Windows keeps a file from its readers' },
  async () => {
    const folder = newFolder();
    await startSteps([['folder', folder], ['lines', 'moved', 2], ['kill']]).ended;
    const moving = log.cacheText(folder);
    fs.writeFileSync(log.cachePath(folder), log.movingCache(moving, log.dateOf(new Date()), 7));
    const moved = moving.replaceAll('\n', '\r\n');
    fs.writeFileSync(log.dayPath(folder), `older\r\n${moved.slice(0, 30)}`);

    const keeper = await startPaused([['keep', log.cachePath(folder)], ['pause'], ['release']]);
    const writer = await startPaused([
      ['folder', folder],
      ['lines', 'own', 5000],
      ['pause'],
      ['lines', 'own', 5000],
      ['kill'],
    ]);
    keeper.proceed();
    await keeper.ended;
    writer.proceed();
    await writer.ended;

    const days = log.dayText(folder);
    assert.equal(days.slice(0, 7 + moved.length), `older\r\n${moved}`);
    const texts = ownTexts(log.parse(days.slice(7).replaceAll('\r\n', '\n') + log.cacheText(folder)));
    assert.deepEqual([numbersOf(texts, 'moved'), numbersOf(texts, 'own')], [range(2), range(10_000)]);
  },
);

test('a process that takes the cache file over finishes the move that was cut short there first', async () => {
  const folder = newFolder();
  const holder = await startPaused([['folder', folder], ['pause']]);
  const comer = await startPaused([
    ['folder', folder],
    ['lines', 'own', 10],
    ['pause'],
    ['folder', folder],
    ['lines', 'own', 10],
    ['kill'],
  ]);
  await killed(holder, folder);
  fs.writeFileSync(log.cachePath(folder), log.movingCache('a\nb\n', log.dateOf(new Date()), 7));
  fs.writeFileSync(log.dayPath(folder), 'older\r\na\r');
  comer.proceed();
  await comer.ended;

  const days = log.dayText(folder);
  assert.equal(days.slice(0, 13), 'older\r\na\r\nb\r\n');
  assert.deepEqual(ownTexts(log.parse(days.slice(13).replaceAll('\r\n', '\n') + log.cacheText(folder))), numbered('own', 20));
});

test('a move that a kill cut short is finished by the next process to append', needsPreloading, async (t) => {
  const folder = newFolder();
  const steps = (tag) => [['folder', folder], ['lines', tag, 10], ['pause'], ['lines', tag, 6000]];
  const holder = await startPaused(steps('holder'), { env: faultyEnv({ killAt: '1:during' }) });
  const other = await startPaused(steps('other'));
  holder.proceed();
  assert.equal((await holder.ended).status, 'SIGKILL');
  const written = cached(folder).length;

  // So that the other process can't take the cache file over, and appends beside it.
  const lock = await keptByAnother(log.cachePath(folder), t);
  other.proceed();
  assert.equal((await other.ended).status, 0);
  await lock.release();
  await settle(folder);

  const texts = storedLines(folder);
  assert.deepEqual(numbersOf(texts, 'holder'), range(written));
  assert.deepEqual(numbersOf(texts, 'other'), range(6010));
});

test('a move that was cut short before midnight is finished in that day’s file', needsFakeTime, async () => {
  const folder = newFolder();
  const evening = faultyEnv({ killAt: '1:during', time: '2026-12-31 23:59:59' });
  await startSteps([['folder', folder], ['lines', 'line', 5000]], { env: evening }).ended;
  const written = cached(folder).length;
  await settle(folder, faultyEnv({ time: '2027-01-01 00:00:01' }));

  assert.deepEqual(
    ownTexts(log.parse(fs.readFileSync(log.dayPath(folder, 20261231), 'utf8').replaceAll('\r\n', '\n'))),
    numbered('line', written),
  );
  assert.equal(fs.existsSync(log.dayPath(folder, 20270101)), false);
});

test('lines the same as the last ones of the day file are not taken for a part of the move', needsFakeTime, async () => {
  const folder = newFolder();
  const time = '2026-12-30 12:00:00'; // which stands still, so that the lines are the same
  const steps = [['folder', folder], ['repeat', 'same 0', 100], ['exit']]; // an exit, to end on them
  assert.equal((await startSteps(steps, { env: faultyEnv({ time }) }).ended).status, 0);
  // Its start moves what the first one left, and the kill comes before its first block follows.
  const repeated = [['folder', folder], ['repeat', 'same 0', 5000]];
  await startSteps(repeated, { env: faultyEnv({ time, killAt: '2:before' }) }).ended;
  const written = cached(folder).length;
  await settle(folder, faultyEnv({ time }));

  assert.equal(storedLines(folder).length, 100 + written);
});

test('a process without the cache file takes it as soon as it can', async () => {
  const folder = newFolder();
  const holder = await startPaused([['folder', folder], ['pause']]);
  const comer = await startPaused([['folder', folder], ['lines', 'line', 10], ['pause'], ['lines', 'line', 5000], ['kill']]);
  await killed(holder, folder);
  comer.proceed();
  await comer.ended;
  assert.deepEqual(storedLines(folder), numbered('line', 5010));
});

test(
  'a folder that is deleted and made again gets a cache file again',
  { skip: !LINUX && 'the open cache file keeps the folder' },
  async () => {
    const folder = path.join(newFolder(), 'log');
    const steps = [['folder', folder], ['lines', 'line', 10], ['remove', folder], ['make', folder]];
    await startSteps([...steps, ['lines', 'line', 5000], ['kill']]).ended;
    assert.deepEqual(storedLines(folder), numbered('line', 5010));
  },
);

test('a folder by another name is the same folder', async () => {
  const folder = newFolder();
  const other = LINUX ? path.join(newFolder(), 'link') : folder.toUpperCase();
  assert.notEqual(other, folder);
  const link = LINUX ? [['link', folder, other]] : [];
  await startSteps([
    ['folder', folder],
    ['lines', 'line', 10],
    ...link,
    ['folder', other],
    ['lines', 'line', 10],
    ['kill'],
  ]).ended;
  assert.deepEqual(storedLines(folder), numbered('line', 20));
});

test('what a killed process had begun to append is cut off before the next append', needsPreloading, async () => {
  const folder = newFolder();
  const holder = await startPaused([['folder', folder], ['lines', 'holder', 10], ['pause'], ['lines', 'holder', 5000], ['kill']]);
  await startSteps([['folder', folder], ['lines', 'other', 5000]], { env: faultyEnv({ killAt: '1:during' }) }).ended;
  holder.proceed();
  await holder.ended;

  const texts = storedLines(folder);
  assert.deepEqual(texts.filter((text) => text.startsWith('holder')), numbered('holder', 5010));
  const others = numbersOf(texts, 'other');
  assert.deepEqual(others, range(others.length));
});

test('a move that was cut short survives the 1 MiB limit of what waits', needsPreloading, async () => {
  const folder = newFolder();
  await startSteps([['folder', folder], ['lines', 'first', 5000]], { env: faultyEnv({ killAt: '1:during' }) }).ended;
  const written = cached(folder).length;
  const steps = [['limit', fs.statSync(log.dayPath(folder)).size], ['folder', folder], ['lines', 'second', 30_000]];
  await startSteps([...steps, ['release'], ['destroy'], ['kill']]).ended;

  const texts = storedLines(folder);
  assert.deepEqual(numbersOf(texts, 'first'), range(written));
  assert.equal(numbersOf(texts, 'second').at(-1), 29_999);
});

test('processes that are killed at random store every line once and whole, and the holder’s all', async () => {
  const folder = newFolder();
  const tags = Array.from({ length: 12 }, (_, i) => `run${i}`);
  const pick = (count) => Math.floor(Math.random() * count);
  const running = new Set();
  const held = {}; // the lines that each had written when it last reported that it held the cache file
  for (const tag of tags) {
    // Three at a time. Each is killed after a random number of reports of its progress or, on
    // Linux, at one of its first writes to a day file, whichever comes first.
    const when = ['before', `during:${pick(150_000)}`, 'after'][pick(3)];
    const env = LINUX ? faultyEnv({ killAt: `${1 + pick(3)}:${when}` }) : process.env;
    const child = startSteps([['folder', folder], ['flood', tag, 500]], { env });
    const reports = 1 + pick(20);
    let seen = '';
    held[tag] = 0;
    child.stderr.on('data', (text) => {
      seen += text;
      if (seen.includes('h')) held[tag] = 500 * (seen.lastIndexOf('h') + 1);
      if (seen.length >= reports) child.kill('SIGKILL');
    });
    running.add(child.ended);
    child.ended.then(() => running.delete(child.ended));
    if (running.size === 3) await Promise.race(running);
  }
  await Promise.all(running);
  await startSteps([['folder', folder], ['lines', 'last', 1000]]).ended;
  await settle(folder);

  // A process loses only its newest lines, and none that it wrote before it last held the cache.
  const texts = storedLines(folder);
  for (const tag of tags) {
    const numbers = numbersOf(texts, tag);
    assert.deepEqual(numbers, range(numbers.length), tag);
    assert.ok(numbers.length >= held[tag], `${tag}: ${numbers.length} of ${held[tag]}`);
  }
  if (LINUX) assert.ok(Object.values(held).some(Boolean), 'some held the cache file');
  assert.deepEqual(numbersOf(texts, 'last'), range(1000));
});
