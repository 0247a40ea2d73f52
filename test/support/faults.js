// The environment of a process that is killed at a chosen write to a day file, as a crash would
// kill it, or that lives at another time. Both are libraries that the process preloads, and so work
// on Linux only.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { built, newFolder } = require('./files');

function fakeTimeLibrary() {
  const lib = '/usr/lib';
  const found = fs
    .readdirSync(lib)
    .map((folder) => path.join(lib, folder, 'faketime', 'libfaketime.so.1'))
    .find((file) => fs.existsSync(file));
  if (!found) throw new Error("libfaketime is needed: Debian's package libfaketime");
  return found;
}

/**
 * `killAt`: "N:before", "N:during", "N:during:BYTES" or "N:after", for the process's Nth write to a
 * day file. `showRefusals`: a "-" on standard error for each refused lock of a day file. `time`: a
 * UTC time at which the clock stands still, such as "2026-12-31 23:59:59"; the clock that measures
 * waits runs on, unless `stillWaits` is set.
 */
function faultyEnv({ killAt, showRefusals, time, stillWaits }, env = process.env) {
  const libraries = [env.LD_PRELOAD];
  const added = {};
  if (killAt || showRefusals) {
    libraries.push(built('kill_point.so'));
    // A default folder of its own, where it writes no day file.
    added.XDG_CONFIG_HOME = newFolder();
    if (killAt) added.VEXA_KILL_AT = killAt;
    if (showRefusals) added.VEXA_SHOW_REFUSALS = '1';
  }
  if (time) {
    libraries.push(fakeTimeLibrary());
    Object.assign(added, { FAKETIME: time, TZ: 'UTC' }, !stillWaits && { DONT_FAKE_MONOTONIC: '1' });
  }
  return { ...env, ...added, LD_PRELOAD: libraries.filter(Boolean).join(' ') };
}

// Why a test that sets the time can't run here: libfaketime hangs as it starts beside a sanitizer.
const sanitized = /san\.so/.test(process.env.LD_PRELOAD ?? '');
const fakeTimeSkip =
  (process.platform !== 'linux' && 'needs preloaded libraries') || (sanitized && 'libfaketime hangs beside a sanitizer');

module.exports = { faultyEnv, fakeTimeSkip };
