// Runs a function in a process or a worker of its own. It sees none of its surroundings: it gets
// the test support, and then the given arguments by way of JSON.
'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const path = require('node:path');
const { Worker } = require('node:worker_threads');
const { newFolder } = require('./files');

const sourceOf = (body, args) =>
  `'use strict'; (${body})(require(${JSON.stringify(__dirname)}), ...${JSON.stringify(args)});`;

/** Starts the process. Its `ended` resolves to { status, stdout, stderr }. */
function startProcess(body, { args = [], command = [process.execPath], ...options } = {}) {
  const script = path.join(newFolder(), 'script.js');
  fs.writeFileSync(script, sourceOf(body, args));
  const child = spawn(command[0], [...command.slice(1), '--expose-gc', script], {
    timeout: 200_000,
    killSignal: 'SIGKILL',
    ...options,
  });
  const printed = { stdout: '', stderr: '' };
  for (const name of Object.keys(printed)) {
    child[name]?.setEncoding('utf8').on('data', (text) => (printed[name] += text));
  }
  child.ended = once(child, 'close').then(([code, signal]) => ({ status: code ?? signal, ...printed }));
  return child;
}

/** Requires the process to end by itself, with that status. */
async function inProcess(body, { status = 0, ...options } = {}) {
  const result = await startProcess(body, options).ended;
  assert.equal(result.status, status, `ended with ${result.status}\n${result.stderr}`);
  return result;
}

const startWorker = (body, ...args) => new Worker(sourceOf(body, args), { eval: true });

/** Waits for the worker to end by itself. */
const inWorker = (body, ...args) => once(startWorker(body, ...args), 'exit');

module.exports = { startProcess, inProcess, startWorker, inWorker };
