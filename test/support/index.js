'use strict';

const assert = require('node:assert/strict');
const { once } = require('node:events');
const { setImmediate: nextTurn } = require('node:timers/promises');
const { parentPort } = require('node:worker_threads');
const files = require('./files');

const load = (name = 'vexa_electron_sdk') => require(files.built(`${name}.node`));

/** Resolves once all that has already been queued for JavaScript, up to 1000 calls, has arrived. */
async function settle() {
  await nextTurn();
  await nextTurn();
}

/** A function to register, which keeps the arguments of its calls. */
function listener() {
  const calls = [];
  let arrived = () => {};
  function listen(...args) {
    calls.push(args);
    listen.receiver = this;
    arrived();
  }
  /** The calls so far, after settling. */
  listen.take = () => settle().then(() => calls.splice(0));
  /** Waits for a call that matches, and takes the calls up to it. */
  listen.until = async (matches = () => true) => {
    let index;
    while ((index = calls.findIndex((args) => matches(...args))) < 0) {
      await new Promise((resolve) => (arrived = resolve));
    }
    return calls.splice(0, index + 1);
  };
  return listen;
}

/** Hands a new value to `use`, and returns a function that says whether it has been collected. */
function watch(value, use) {
  const reference = new WeakRef(value);
  use(value);
  return collectedCheck(reference);
}

const collectedCheck = (reference) => async () => {
  await settle();
  await settle(); // a released function's handle closes first
  globalThis.gc();
  return reference.deref() === undefined;
};

/** Requires a TypeError of the method frame with this message. */
function assertRefused(action, method, message, unit = 'vexa') {
  assert.throws(action, (error) => {
    assert.ok(error instanceof TypeError && !('code' in error), error);
    const text = error.message.replace(/:[1-9]\d*\]/, ':N]');
    assert.equal(text, `[..\\v2\\${unit}:N] [${method}] ${message}`);
    return true;
  });
}

module.exports = {
  ...files,
  ...require('./isolated'),
  ...require('./steps'),
  ...require('./faults'),
  log: require('./log'),
  // Loaded when asked for: most processes should see the stand-in as an application does.
  get sdk() {
    return require('./sdk');
  },
  registerEverything: require('./everything'),
  startStorm: () => require('./storm')(),
  assert,
  assertRefused,
  listener,
  load,
  once,
  parentPort,
  settle,
  watch,
};
