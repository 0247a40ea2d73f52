'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { isMainThread } = require('node:worker_threads');

const output = path.resolve(process.env.VEXA_OUTPUT ?? path.join(__dirname, '../../build/Release'));
process.env.VEXA_OUTPUT = output; // with its drive, for processes that start on another one

/** The path of a file that the build made. */
const built = (name) => path.join(output, name);

// One folder for a test process and all that it starts. On Linux it holds their default log folder
// too. On Windows that is the user's own, under %APPDATA%\morvun\log, and gets the lines that
// come before a setLogDirPath.
if (isMainThread && !process.env.VEXA_SCRATCH) {
  const scratch = fs.realpathSync(fs.mkdtempSync(path.join(os.tmpdir(), 'vexa-')));
  process.env.VEXA_SCRATCH = process.env.XDG_CONFIG_HOME = scratch;
  process.on('exit', () => {
    try {
      fs.rmSync(scratch, { recursive: true });
    } catch {
      // Windows keeps the cache file that this process has mapped.
    }
  });
}

const newFolder = () => fs.mkdtempSync(path.join(process.env.VEXA_SCRATCH, 'f'));

const pluginPath = (name) => built(name + (process.platform === 'win32' ? '.dll' : '.so'));

module.exports = { built, pluginPath, newFolder };
