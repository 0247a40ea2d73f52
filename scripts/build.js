'use strict';

const { build, hostPreset } = require('./tools');

build(hostPreset, { tests: false });
