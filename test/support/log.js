// Reads what the module has written to a log folder.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const HEAD = /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\|(INFO |WARN |ERROR)\|(\w+):[1-9]\d* /gm;

const cachePath = (folder) => path.join(folder, 'vexa_electron.mmap');

function dayPath(folder) {
  const today = new Date().toISOString().slice(0, 10).replaceAll('-', '');
  return path.join(folder, `vexa_electron_${today}.log`);
}

function cacheText(folder) {
  if (!fs.existsSync(cachePath(folder))) return '';
  const block = fs.readFileSync(cachePath(folder));
  return block.length < 13 ? '' : block.toString('utf8', 13, 13 + block.readUInt32LE(5));
}

/** The day files, one after the other, as they are. */
function dayText(folder) {
  const names = fs.readdirSync(folder).filter((name) => /^vexa_electron_\d{8}\.log$/.test(name));
  return names
    .sort()
    .map((name) => fs.readFileSync(path.join(folder, name), 'utf8'))
    .join('');
}

/** Each line as "LEVEL unit text", without its time and line number. */
function parse(text) {
  const [before, ...parts] = text.split(HEAD);
  assert.equal(before, '', 'a line has no head');
  const lines = [];
  for (let i = 0; i < parts.length; i += 3) {
    lines.push(`${parts[i].trim()} ${parts[i + 1]} ${parts[i + 2].replace(/\n$/, '')}`);
  }
  return lines;
}

const allLines = (folder) => parse(dayText(folder).replaceAll('\r\n', '\n') + cacheText(folder));

/** Returns a function that gives the lines written since it was last called. */
function follow(folder) {
  let seen = 0;
  return () => {
    const lines = allLines(folder).slice(seen);
    seen += lines.length;
    return lines;
  };
}

module.exports = { cachePath, dayPath, cacheText, dayText, parse, allLines, follow };
