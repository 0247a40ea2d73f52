// A process that logs as it is told: each step is a name and its arguments.
'use strict';

const { once } = require('node:events');
const { startProcess } = require('./isolated');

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
    lines(tag, count) {
      written[tag] ??= 0;
      while (count--) cloud.writeLog(`${tag} ${written[tag]++}`);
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
      const handle = fs.openSync(file, EXCLUSIVE);
      release = () => fs.closeSync(handle);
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

module.exports = { startSteps };
