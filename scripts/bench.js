// Prints each path beside its floor. A missed bound is marked, but fails nothing: machines differ.
'use strict';

const { fork } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const path = require('node:path');
const { build, hostPreset, root } = require('./tools');

async function measure(script, args, print) {
  const { newFolder } = require('../test/support/files');
  const echo = fs.openSync(path.join(newFolder(), 'echo'), 'w');
  const child = fork(path.join(root, 'bench', script), args, {
    execArgv: ['--expose-gc'],
    stdio: ['ignore', echo, 'inherit', 'ipc'],
  });
  const [code] = await once(child.on('message', print), 'close');
  fs.closeSync(echo);
  if (code !== 0) throw new Error(`${script} failed`);
}

const row = (name, ...cells) =>
  console.log(`| ${name.padEnd(48)} | ${cells.map((cell) => cell.padStart(10)).join(' | ')} |`);
const duration = (ns) => (ns < 10_000 ? `${ns.toFixed(0)} ns` : `${(ns / 1000).toFixed(0)} µs`);
const verdict = (text, met) => (met ? text : `${text} MISSED`);

async function main() {
  row('path', 'measured', 'floor', 'result', 'at most');
  row('-'.repeat(48), ...Array(4).fill('-'.repeat(9) + ':'));
  await measure('speed.js', [], ({ name, time, floorTime, bound }) => {
    const ratio = time / floorTime;
    row(
      name,
      duration(time),
      duration(floorTime),
      verdict(`${ratio.toFixed(2)}×`, ratio <= bound),
      `${bound.toFixed(2)}×`,
    );
  });
  for (const [name, collectEvery] of [
    ['resident memory after 2,000 instances, and 200', 'Infinity'],
    ['the same, collecting garbage every 50', '50'],
  ]) {
    await measure('memory.js', [collectEvery], ({ early, late }) => {
      const growth = `${late < early ? '' : '+'}${(late - early).toFixed(1)} MiB`;
      row(name, `${late.toFixed(1)} MiB`, `${early.toFixed(1)} MiB`, verdict(growth, late - early <= 5), '+5 MiB');
    });
  }
}

build(hostPreset, { tests: true });
main();
