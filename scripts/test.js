'use strict';

const { build, hostPreset, test } = require('./tools');

build(hostPreset, { tests: true });
test(hostPreset);
