// A process that logs as it is told: each step is a name and its arguments.
'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const { newFolder } = require('./files');
const { startProcess } = require('./isolated');
const log = require('./log');

function takeSteps({ inWorker, load, log }, steps) {
  const fs = require('node:fs');
  const cloud = new (load().NodeVexaCloud)();
  const written = {};
  let release;
  let folder;
  const actions = {
    folder(name) {
      folder = name;
      cloud.setLogDirPath(name);
    },
    destroy: cloud.destroy,
    exit: process.exit,
    worker: () => inWorker(({ load }) => new (load().NodeVexaCloud)().writeLog('worker 0')),
    remove: (name) => fs.rmSync(name, { recursive: true }),
    make: (name) => fs.mkdirSync(name),
    link: (target, name) => fs.symlinkSync(target, name),
    // Numbered lines; with a `width`, their numbers have that many digits, and the lines one length.
    lines(tag, count, width = 0) {
      written[tag] ??= 0;
      while (count--) cloud.writeLog(`${tag} ${String(written[tag]++).padStart(width, '0')}`);
    },
    // Writes until the process is killed, with a byte on standard error after every `count` lines:
    // "h" where Linux shows that the process holds the cache file, as it has it mapped, else ".".
    flood(tag, count) {
      const cache = require('node:path').resolve(log.cachePath(folder));
      const holds = () => process.platform === 'linux' && fs.readFileSync('/proc/self/maps', 'utf8').includes(cache);
      for (;;) {
        actions.lines(tag, count);
        fs.writeSync(2, holds() ? 'h' : '.');
      }
    },
    // Numbered texts of three lines each, as a stack trace is.
    texts(tag, count) {
      written[tag] ??= 0;
      for (; count--; written[tag]++) cloud.writeLog(`${tag} ${written[tag]}\n  at ${written[tag]}\n  end`);
    },
    repeat(text, count) {
      while (count--) cloud.writeLog(text);
    },
    // Says so on standard error, and waits for a byte on standard input.
    pause() {
      fs.writeSync(2, 'paused');
      fs.readSync(0, Buffer.alloc(1));
    },
    // Nothing can be added to the day file until `release`.
    hold(folder) {
      if (process.platform !== 'win32') return actions.limit(fs.statSync(log.dayPath(folder)).size);
      actions.keep(log.dayPath(folder));
    },
    // On Windows, nobody else can open the file until `release`, as while a backup program reads it.
    keep(file) {
      const EXCLUSIVE = 0x10000000;
      const handle = fs.openSync(file, EXCLUSIVE | fs.constants.O_RDWR);
      release = () => fs.closeSync(handle);
      return handle;
    },
    // As `keep`, and appends a line of the log every 2 ms, until a byte or the end of standard input.
    async keepAppending(file) {
      const handle = actions.keep(file);
      let count = 0;
      const appending = setInterval(() => fs.writeSync(handle, log.lineOfPeer(count++)), 2);
      fs.writeSync(2, 'paused');
      process.stdin.resume();
      await new Promise((resolve) => process.stdin.once('data', resolve).once('end', resolve));
      clearInterval(appending);
      process.stdin.pause();
    },
    // Until `release`, a write stops where its file reaches this size, as on a full disk.
    limit(size) {
      const env = { ...process.env, LD_PRELOAD: '' }; // a preloaded library may write files of its own
      require('node:child_process').execFileSync('prlimit', [`--pid=${process.pid}`, `--fsize=${size}:`], { env });
      release = () => actions.limit('unlimited');
    },
    release: () => release(),
    kill() {
      fs.writeSync(2, 'done');
      process.kill(process.pid, 'SIGKILL');
    },
  };
  return (async () => {
    for (const [name, ...args] of steps) await actions[name](...args);
  })();
}

/**
 * Starts the process. Its `paused()` resolves at a "pause" step, and its `proceed()` lets it go on
 * from there.
 */
function startSteps(steps, options) {
  const child = startProcess(takeSteps, { args: [steps], stdio: ['pipe', 'ignore', 'pipe'], ...options });
  child.paused = () => once(child.stderr, 'data');
  child.proceed = () => child.stdin.write('.');
  return child;
}

/**
 * Keeps the file from the module's writers, as a backup program may, until `release()` or the end
 * of the test `t`, whatever its outcome: a lock on Linux, an open that shares nothing on Windows.
 * Neither outlives this process. An `appending` keeper adds a line of the log every 2 ms meanwhile,
 * as a writer of the folder does that moves for long.
 */
async function keptByAnother(file, t, { appending = false } = {}) {
  let keeper;
  let kept;
  if (process.platform === 'win32') {
    keeper = startSteps(appending ? [['keepAppending', file], ['release']] : [['keep', file], ['pause'], ['release']]);
    kept = keeper.paused();
  } else {
    // A line at every timeout of the read, until a byte or the end of standard input.
    const append = 'n=0; while read -t 0.002 -r _; [ $? -gt 128 ]; do printf "$1" $((n++)) >&9; done';
    const script = appending
      ? `exec 9>>"$0" && flock 9 && echo locked && ${append}`
      : 'exec 9<"$0" && flock 9 && echo locked && exec cat >/dev/null';
    keeper = spawn('bash', ['-c', script, file, log.lineOfPeer('%d')]);
    keeper.ended = once(keeper, 'close');
    kept = once(keeper.stdout, 'data');
  }
  const failed = keeper.ended.then(() => {
    throw new Error(`${file} could not be kept`);
  });
  await Promise.race([kept, failed]);
  failed.catch(() => {}); // it ends at the release
  let released;
  const release = () => (released ??= (keeper.stdin.end(), keeper.ended));
  t?.after(release);
  return { release };
}

/**
 * The numbers of the lines of a writer at which its first `count` blocks move to the day file, for
 * lines of a tag of two letters and numbers of six digits. Every such line has one length, and the
 * first block also holds what the folder's setting wrote.
 */
async function movesOfLines(count) {
  const sample = newFolder();
  await startSteps([['folder', sample], ['lines', 'w0', 1, 6], ['kill']]).ended;
  const sampled = Buffer.from(log.cacheText(sample));
  const length = sampled.length - sampled.lastIndexOf('\n', sampled.length - 2) - 1;
  const moves = [];
  for (let line = 0, used = 13 + sampled.length - length; moves.length < count; line++) {
    if (log.CACHE_SIZE - 16 - used > length) used += length;
    else (moves.push(line), (used = 13 + length));
  }
  return moves;
}

module.exports = { startSteps, keptByAnother, movesOfLines };
