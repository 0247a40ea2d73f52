// Prints each path beside its floor, and in brackets a frame's plain copy. A result outside its
// bound is marked, but fails nothing: machines differ.
'use strict';

const { fork } = require('node:child_process');
const { once } = require('node:events');
const fs = require('node:fs');
const path = require('node:path');
const { build, hostPreset, root } = require('./tools');

async function measure(script, print) {
  const { newFolder } = require('../test/support/files');
  const echo = fs.openSync(path.join(newFolder(), 'echo'), 'w');
  const child = fork(path.join(root, 'bench', script), {
    execArgv: ['--expose-gc'],
    stdio: ['ignore', echo, 'inherit', 'ipc'],
  });
  const [code] = await once(child.on('message', print), 'close');
  fs.closeSync(echo);
  if (code !== 0) throw new Error(`${script} failed`);
}

const WIDTHS = [8, 15, 8, 10];
const row = (name, ...cells) =>
  console.log(`| ${name.padEnd(46)} | ${cells.map((cell, i) => cell.padStart(WIDTHS[i])).join(' | ')} |`);
const duration = (ns) =>
  ns < 10_000 ? `${ns.toFixed(0)} ns` : ns < 10_000_000 ? `${(ns / 1e3).toFixed(0)} µs` : `${(ns / 1e6).toFixed(1)} ms`;
const verdict = (text, met) => (met ? text : `${text} MISSED`);

async function main() {
  row('path', 'measured', 'floor', 'result', 'bound');
  row('-'.repeat(46), ...WIDTHS.map((width) => ':'.padStart(width, '-')));
  await measure('speed.js', ({ name, bound, path: time, floor, copy }) => {
    const ratio = time / floor;
    const [least, most] = Array.isArray(bound) ? bound : [0, bound];
    row(
      name,
      duration(time),
      duration(floor) + (copy ? ` (${duration(copy)})` : ''),
      verdict(`${ratio.toFixed(2)}×`, ratio >= least && ratio <= most),
      `${least ? `${least.toFixed(2)}–` : ''}${most.toFixed(2)}×`,
    );
  });
  await measure('memory.js', ({ early, late }) => {
    const growth = `${late < early ? '' : '+'}${(late - early).toFixed(1)} MiB`;
    row(
      'resident memory after 2,000 instances',
      `${late.toFixed(1)} MiB`,
      `${early.toFixed(1)} MiB`,
      verdict(growth, late - early <= 5),
      '+5 MiB',
    );
  });
}

build(hostPreset, { tests: true });
main();
