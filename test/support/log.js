// Reads what the module has written to a log folder.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const HEAD = /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\|(INFO |WARN |ERROR)\|(\w+):[1-9]\d* /gm;

const CACHE_SIZE = 153_600;
const RECORD_AT = CACHE_SIZE - 16;

const cachePath = (folder) => path.join(folder, 'vexa_electron.mmap');

/** A line of the log that another writer of the folder appends, with its number. */
const lineOfPeer = (number) => `2026-12-30 12:00:00.000|INFO |vexa:1 vexa_electron_js: pp ${number}\r\n`;

/** A date as the day files name it, such as 20261231. */
const dateOf = (time) => Number(time.toISOString().slice(0, 10).replaceAll('-', ''));

const dayPath = (folder, date = dateOf(new Date())) => path.join(folder, `vexa_electron_${date}.log`);

/**
 * A cache file that holds the text in a block that was being moved to the day file of the date,
 * which was `offset` bytes long when the move began.
 */
function movingCache(text, date, offset) {
  const cache = Buffer.alloc(CACHE_SIZE);
  cache[0] = 3;
  cache.writeUInt32LE(cache.write(text, 13), 5);
  cache[9] = 1;
  const [high, low] = [Math.floor(offset / 2 ** 32), offset % 2 ** 32];
  cache.writeUInt32LE(date, RECORD_AT);
  cache.writeUInt32LE(low, RECORD_AT + 4);
  cache.writeUInt32LE(high, RECORD_AT + 8);
  cache.writeUInt32LE((0x65766f6d ^ date ^ low ^ high) >>> 0, RECORD_AT + 12);
  return cache;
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

module.exports = { CACHE_SIZE, lineOfPeer, cachePath, dateOf, dayPath, movingCache, cacheText, dayText, parse, allLines, follow };
