// Two environments on one thread, like a window and its frame. They register buffers alone: Node.js
// 20 aborts when a thread-safe function runs or ends under the other environment's context.
'use strict';

const { test } = require('node:test');
const { inProcess } = require('../support');

async function windowAndFrame({ assert, built, load, watch }, owner, action) {
  const second = load('second_environment');
  const { NodeVexaCloud } = load();
  const window = new NodeVexaCloud();
  const frame = second.start(`
    const addon = { exports: {} };
    process.dlopen(addon, ${JSON.stringify(built('vexa_electron_sdk.node'))});
    return new addon.exports.NodeVexaCloud();`);
  const [own, other] = owner === 'window' ? [window, frame] : [frame, window];
  const register = (cloud, buffer = Buffer.alloc(4)) => cloud.setLocalVideoBuffer(buffer, 1, 1, 5);

  for (let round = 0; round < 20; round++) {
    const isCollected = watch(Buffer.alloc(4), (buffer) => register(own, buffer));
    if (action === 'replaces') register(other);
    else other.destroy();
    assert.ok(await isCollected());
    new NodeVexaCloud();
  }
  register(own);
  second.end();
  assert.match(window.getSDKVersion(), /stand-in/);
}

for (const owner of ['window', 'frame']) {
  for (const action of ['replaces', 'destroys']) {
    test(`the ${owner} goes on and ends after the other ${action} its buffer`, () =>
      inProcess(windowAndFrame, { args: [owner, action] }));
  }
}
