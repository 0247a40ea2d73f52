// Runs the tests under AddressSanitizer with UndefinedBehaviorSanitizer, and under ThreadSanitizer.
'use strict';

const { build, need, test } = require('./tools');

need('g++');
for (const preset of ['asan', 'tsan']) {
  build(preset, { tests: true });
  test(preset);
}
