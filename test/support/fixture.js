// What most test files begin with: a new instance for each test, and a table-driven method check.
'use strict';

const { afterEach, beforeEach, test } = require('node:test');
const { assert, assertRefused, load, log, newFolder, sdk } = require('.');

/** Returns { cloud, lines() }. The stand-in is silent, and nothing is left over from the set-up. */
function useCloud(addon = load()) {
  const fixture = {};
  beforeEach(() => {
    sdk.reset();
    fixture.cloud = new addon.NodeVexaCloud();
    const folder = newFolder();
    fixture.cloud.setLogDirPath(folder);
    fixture.lines = log.follow(folder);
    sdk.calls();
  });
  afterEach(() => {
    sdk.stop();
    fixture.cloud.destroy();
  });
  return fixture;
}

// For each type, values that would pass for it if anything were coerced.
const IMPOSTORS = { number: ['5', true, 5n, null], boolean: [1, 'true', null], string: [5, undefined, ['a']] };

const info = (text) => `INFO vexa vexa_electron: ${text}`;

/**
 * One test for each row: the SDK calls, the lines and the result of a good call; that a wrong count
 * or type is refused without any effect; and that nothing happens without an instance.
 *
 *   args     the arguments by name, in order
 *   sdk      the SDK calls; by default one of the same name, with the same arguments
 *   line     the INFO text after "vexa_electron: ", or a list of whole lines
 *   answers  results to choose, by operation
 *   early    whether the line is written before the arguments are looked at
 *   unquoted whether the argument's name lacks its quotes in the error text
 *   needsNoInstance  whether it writes its last line even then
 */
function checkMethods(fixture, rows) {
  for (const {
    name,
    args = {},
    sdk: calls,
    line = [],
    answers = {},
    returns,
    early,
    unquoted,
    needsNoInstance,
  } of rows) {
    test(name, () => {
      const { cloud } = fixture;
      const values = Object.values(args);
      const lines = Array.isArray(line) ? line : [info(line)];
      for (const [operation, result] of Object.entries(answers)) sdk.answer(operation, result);

      assert.deepEqual(cloud[name](...(values.length ? values : ['ignored'])), returns);
      assert.deepEqual(sdk.namelessCalls(), calls ?? [[name, ...values]]);
      assert.deepEqual(fixture.lines(), lines);

      const refused = (wrong, message) => {
        assertRefused(() => cloud[name](...wrong), name, message);
        assert.deepEqual(sdk.calls(), []);
        assert.deepEqual(fixture.lines(), early ? lines : []);
      };
      if (values.length) {
        const message = `[${name}] invalid arguments: the number of arguments must be ${values.length}.`;
        refused(values.slice(1), message);
        refused([...values, 0], message);
      }
      Object.entries(args).forEach(([argument, value], index) => {
        const message = `invalid arguments: expects args[${index}]/${unquoted ? argument : `"${argument}"`} to be ${typeof value}.`;
        for (const impostor of IMPOSTORS[typeof value] ?? []) {
          // The later arguments are wrong too: only the first fault is reported.
          refused(
            values.map((good, i) => (i < index ? good : impostor)),
            message,
          );
        }
      });

      cloud.destroy();
      sdk.calls();
      fixture.lines();
      assert.equal(cloud[name](...(needsNoInstance ? values : [Symbol()])), undefined);
      assert.deepEqual([sdk.calls(), fixture.lines()], [[], needsNoInstance ? lines.slice(-1) : []]);
    });
  }
}

module.exports = { useCloud, checkMethods, info };
