// What the npm scripts share. Each of them does all of its own set-up.
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.join(__dirname, '..');
const jobs = String(os.availableParallelism());
const hostPreset = process.platform === 'win32' ? 'msvc' : 'release';

function fail(message) {
  console.error(message);
  process.exit(1);
}

function isInstalled(tool) {
  const endings = process.platform === 'win32' ? ['.exe', '.cmd'] : [''];
  const folders = (process.env.PATH ?? '').split(path.delimiter);
  return folders.some((folder) => endings.some((end) => fs.existsSync(path.join(folder, tool + end))));
}

function need(...tools) {
  for (const tool of tools) {
    if (!isInstalled(tool)) fail(`${tool} is needed, but it is not on the PATH.`);
  }
}

// Ends this process if the command fails.
function run(command, args, options = {}) {
  const { status, error } = spawnSync(command, args, { cwd: root, stdio: 'inherit', ...options });
  if (error) fail(`${command} could not be run: ${error.message}`);
  if (status !== 0) process.exit(status ?? 1);
}

function npm(args, options) {
  run('npm', args, { shell: process.platform === 'win32', ...options });
}

function installPackages() {
  const names = Object.keys(require('../package.json').devDependencies);
  if (names.every((name) => fs.existsSync(path.join(root, 'node_modules', name)))) return;
  npm(['ci', '--include=dev', '--no-audit', '--no-fund']);
}

function configure(preset, { tests, definitions = [] }) {
  need('cmake');
  if (process.platform !== 'win32' && !process.env.CMAKE_GENERATOR) need('make');
  if (preset === 'release' && !process.env.CXX && !['c++', 'g++', 'clang++'].some(isInstalled)) {
    fail('A C++20 compiler (g++ or clang++) is needed, but none is on the PATH.');
  }
  installPackages();
  const options = [`VEXA_TESTS=${tests ? 'ON' : 'OFF'}`, ...definitions].map((text) => `-D${text}`);
  run('cmake', ['--preset', preset, '--log-level=WARNING', ...options]);
}

function build(preset, options) {
  configure(preset, options);
  run('cmake', ['--build', '--preset', preset, '--parallel', jobs]);
}

// Arguments after `npm test --` go to CTest, such as `-R room -V`.
function test(preset) {
  run('ctest', ['--preset', preset, '--parallel', jobs, ...process.argv.slice(2)]);
}

module.exports = { root, jobs, hostPreset, need, run, npm, configure, build, test };
