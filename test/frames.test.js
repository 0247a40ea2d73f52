// Video frames on their way into JavaScript's buffers.
'use strict';

const { test } = require('node:test');
const { assert, assertRefused, inProcess, listener, sdk, watch } = require('./support');
const { checkMethods, info, useCloud } = require('./support/fixture');

const fixture = useCloud();

const sinkLine = (level, text) => `${level} vexa_callback ${text}`;
const size = { width: 2, height: 1, pixelformat: 5 };
const userBuffer = { userId: 'bob', buffer: Buffer.alloc(8), streamType: -2, ...size };
const ownBuffer = { buffer: Buffer.alloc(8), ...size };
const callback = () => {};

checkMethods(fixture, [
  ...[
    ['setRemoteVideoBuffer', userBuffer, 'add JS render buffer, userId:bob streamType:-2', 'userIdbob'],
    ['setSubVideoBuffer', userBuffer, 'add JS render buffer, userId:bob streamType:-2', 'userId:bob'],
    ['setLocalVideoBuffer', ownBuffer, 'add JS render buffer, userId: streamType:0', 'userId is local'],
    ['setCameraTestVideoBuffer', ownBuffer, 'set JS render buffer for camera test', 'pixelFormat:5'],
  ].map(([name, args, added, text]) => ({
    name,
    args,
    sdk: [],
    line: [sinkLine('INFO', added), info(`${name} ${text}`)],
    needsNoInstance: true,
  })),
  {
    name: 'addLocalVideoRenderCallback',
    args: { callback, pixelformate: 3 },
    sdk: [['setLocalVideoRenderCallback', 3, 1, '#']],
  },
  { name: 'removeLocalVideoRenderCallback', sdk: [['setLocalVideoRenderCallback', 0, 0, null]] },
  {
    name: 'addRemoteVideoRenderCallback',
    args: { userId: 'bob', callback, pixelformate: 3 },
    sdk: [['setRemoteVideoRenderCallback', 'bob', 3, 1, '#']],
  },
  {
    name: 'removeRemoteVideoRenderCallback',
    args: { userId: 'bob' },
    sdk: [['setRemoteVideoRenderCallback', 'bob', 0, 0, null]],
  },
]);

test('the buffer methods check their arguments even without an instance', () => {
  fixture.cloud.destroy();
  assertRefused(
    () => fixture.cloud.setCameraTestVideoBuffer(null, 1, '1', 1),
    'setCameraTestVideoBuffer',
    'invalid arguments: expects args[2]/"height" to be number.',
  );
});

// The three ways to receive frames behave alike.
const ROUTES = {
  'the local user': {
    key: ['', 0],
    sink: 'setLocalVideoRenderCallback',
    setBuffer: (...args) => fixture.cloud.setLocalVideoBuffer(...args),
    listen: (listen) => fixture.cloud.addLocalVideoRenderCallback(listen, 3),
    stop: () => fixture.cloud.removeLocalVideoRenderCallback(),
    changeLine: (change) => `${change} JS render buffer, userId:  streamType:0`,
    noBufferLine: 'JS buffer is null with user id : stream type: 0',
    failedCreation: 'args[0], NULL, work_name, 0, 1, NULL, NULL, NULL, callJsVideo, &callbacks[""]',
  },
  'a remote user': {
    key: ['böb', 2],
    sink: 'setRemoteVideoRenderCallback',
    setBuffer: (buffer, ...rest) => fixture.cloud.setSubVideoBuffer('böb', buffer, 2, ...rest),
    listen: (listen) => fixture.cloud.addRemoteVideoRenderCallback('böb', listen, 3),
    stop: () => fixture.cloud.removeRemoteVideoRenderCallback('böb'),
    changeLine: (change) => `${change} JS render buffer, userId: böb streamType:2`,
    noBufferLine: 'JS buffer is null with user id :böb stream type: 2',
    failedCreation: 'args[1], NULL, args[0], 0, 1, NULL, NULL, NULL, callJsVideo, &callbacks[std::string(buf)]',
  },
  'the camera test': {
    key: ['camera_device_test', 0],
    sentKey: ['anyone', 7],
    sink: 'startCameraDeviceTest',
    setBuffer: (...args) => fixture.cloud.setCameraTestVideoBuffer(...args),
    listen: (listen) => fixture.cloud.startCameraDeviceTest(listen),
    stop: () => fixture.cloud.stopCameraDeviceTest(),
    changeLine: (change) => `${change} JS render buffer for camera test`,
    noBufferLine: 'JS buffer is null for camera test,  stream type: 7',
    failedCreation: 'args[0], NULL, work_name, 0, 1, NULL, NULL, NULL, callJsVideo, &callback_',
  },
};

for (const [name, route] of Object.entries(ROUTES)) {
  const { key, sentKey = key, setBuffer } = route;
  const step = (...frame) => [route.sink, 'onRenderVideoFrame', [...sentKey, sdk.frame(...frame)]];
  const send = (...frame) => sdk.run([step(...frame)]);
  const notices = () => fixture.lines().filter((line) => !line.startsWith('INFO vexa '));
  const start = (buffer) => {
    const frames = listener();
    route.listen(frames);
    setBuffer(buffer, 2, 1, 3);
    fixture.lines();
    return frames;
  };

  test(`${name}: a frame is copied only if it fits, and announced either way`, async () => {
    const whole = Buffer.alloc(6);
    const frames = start(whole.subarray(1, 5));
    for (const [frame, announced, bytes] of [
      [
        [2, 1, [1, 2, 3, 4], { timestamp: 5e9, rotation: -90 }],
        [2, 1, 5e9, -90, 1],
        [1, 2, 3, 4],
      ],
      [
        [1, 1, [9], { timestamp: 1 }],
        [1, 1, 5e9, -90, 0],
        [1, 2, 3, 4],
      ],
      [
        [2, 7, [9]],
        [2, 7, 5e9, -90, 0],
        [1, 2, 3, 4],
      ],
      [
        [2, 1, [9, 9, 9, 9, 9]],
        [2, 1, 5e9, -90, 0],
        [1, 2, 3, 4],
      ],
      [
        [2, 1, [5, 6]],
        [2, 1, 0, 0, 1],
        [5, 6, 3, 4],
      ],
    ]) {
      send(...frame);
      assert.deepEqual([await frames.take(), [...whole]], [[[...key, ...announced]], [0, ...bytes, 0]]);
    }

    route.stop();
    send(2, 1, [8]);
    assert.deepEqual([await frames.take(), whole[1], notices()], [[], 8, []]);
  });

  test(`${name}: a zero size clears the buffer; a wrong format, buffer or function changes nothing`, async () => {
    const buffer = Buffer.alloc(1);
    const frames = start(buffer);
    setBuffer(Buffer.alloc(1), 2, 1, 2);
    for (const impostor of ['text', new ArrayBuffer(8), null]) setBuffer(impostor, 2, 1, 1);
    route.listen(null);
    const [format, ...rest] = notices();
    assert.equal(format, 'ERROR vexa vexa_electron: pixel format 2 not supported.');
    assert.equal(
      rest.pop(),
      sinkLine('WARN', ` internal assert[napi_create_threadsafe_function(env, ${route.failedCreation}) == napi_ok]`),
    );
    assert.match(rest.join('\n'), /^(ERROR vexa vexa_electron: set\w+VideoBuffer napi_get_buffer_info error\n?){3}$/);
    send(2, 1, [1]);
    assert.equal((await frames.take()).length, 1);

    send(2, 1, [2]); // still queued when its buffer goes
    setBuffer('not looked at', 0, 1, 3);
    send(2, 1, [3]);
    assert.deepEqual([await frames.take(), buffer[0]], [[], 2]);
    setBuffer(buffer, 65536, 65536, 3);
    send(65536, 65536, [4]);
    assert.equal(buffer[0], 4);
    assert.deepEqual(notices(), [
      sinkLine('INFO', route.changeLine('delete')),
      sinkLine('WARN', route.noBufferLine),
      sinkLine('INFO', route.changeLine('update')),
    ]);
  });

  test(`${name}: buffers and functions are held while registered, and no longer`, async () => {
    const holdBuffer = () => watch(Buffer.alloc(1 << 20), (buffer) => setBuffer(buffer, 2, 1, 3));
    const holdFunction = () => watch(() => {}, route.listen);
    const collected = async (...checks) => Promise.all(checks.map((check) => check()));
    for (const end of [() => (setBuffer(null, 0, 0, 3), route.stop()), fixture.cloud.destroy]) {
      const replaced = [holdBuffer(), holdFunction()];
      const current = [holdBuffer(), holdFunction()];
      assert.deepEqual(await collected(...replaced, ...current), [true, true, false, false]);
      send(2, 1, Buffer.alloc(1 << 20));
      end();
      assert.deepEqual(await collected(...current), [true, true]);
    }
  });

  test(`${name}: a queued call outlasts destroy(), but never claims a frame for a later buffer`, async () => {
    const frames = start(Buffer.alloc(1));
    send(2, 1, [1]);
    setBuffer(Buffer.alloc(1), 8, 8, 3);
    assert.deepEqual(await frames.take(), []);
    send(8, 8, [1]);
    fixture.cloud.destroy();
    assert.deepEqual(await frames.take(), [[...key, 8, 8, 0, 0, 1]]);
  });

  test(`${name}: callbacks may replace the buffer and call destroy() while frames pour in`, async () => {
    const retired = [];
    let current = Buffer.alloc(4096);
    setBuffer(current, 1, 1, 3);
    const frames = listener();
    await new Promise((resolve) => {
      route.listen((...args) => {
        frames(...args);
        if (retired.length === 300) return; // queued before destroy()
        const next = Buffer.alloc(4096);
        setBuffer(next, 1, 1, 3);
        retired.push(current.fill(0));
        current = next;
        if (retired.length === 300) resolve(fixture.cloud.destroy());
      });
      const frame = (n) => step(1, 1, Buffer.alloc(4096, n), { timestamp: n, rotation: n });
      sdk.start([frame(1), frame(2), frame(3)], { repeat: true });
    });
    sdk.stop();
    assert.ok(
      retired.every((buffer) => buffer.every((byte) => byte === 0)),
      'a replaced buffer was written to',
    );
    assert.ok((await frames.take()).every(([, , , , timestamp, rotation]) => timestamp === rotation));
  });
}

test('each user and stream type has its own buffer, and each user one function', async () => {
  const { cloud } = fixture;
  const [bob, local] = [listener(), listener()];
  const buffers = [Buffer.alloc(1), Buffer.alloc(1), Buffer.alloc(1)];
  cloud.addLocalVideoRenderCallback(local, 1);
  cloud.addRemoteVideoRenderCallback('bob', bob, 1);
  assert.throws(() => cloud.addRemoteVideoRenderCallback(5, bob, 1), TypeError);
  cloud.setRemoteVideoBuffer('bob', buffers[0], 0, 1, 1, 1);
  cloud.setRemoteVideoBuffer('bob', buffers[1], 2, 1, 1, 1);
  cloud.setLocalVideoBuffer(buffers[2], 1, 1, 1);
  fixture.lines();

  [
    ['bob', 0],
    ['bob', 2],
    ['', 0],
    ['bo', 0],
  ].forEach((key, i) => sdk.fire('onRenderVideoFrame', ...key, sdk.frame(1, 1, [i + 1])));
  const keysOf = async (listen) => (await listen.take()).map((args) => args.slice(0, 2));
  assert.deepEqual(
    [await keysOf(bob), await keysOf(local)],
    [
      [
        ['bob', 0],
        ['bob', 2],
      ],
      [['', 0]],
    ],
  );
  assert.deepEqual([...Buffer.concat(buffers)], [1, 2, 3]);
  assert.deepEqual(fixture.lines(), [sinkLine('WARN', 'not find JS buffer with user id :bo stream type: 0')]);
});

test('a buffer whose environment has ended gets no more bytes, and another can take its place', async () => {
  await inProcess(async ({ assert, load, once, sdk, startWorker }) => {
    const cloud = new (load().NodeVexaCloud)();
    const send = (byte) => sdk.fire('onRenderVideoFrame', '', 0, sdk.frame(1, 1, [byte]));
    cloud.addLocalVideoRenderCallback(() => {}, 1);

    for (const replaceFirst of [false, true]) {
      // Shared memory outlives the worker, so a late write would show.
      const worker = startWorker(({ load, parentPort }) => {
        const shared = new SharedArrayBuffer(1);
        new (load().NodeVexaCloud)().setLocalVideoBuffer(Buffer.from(shared), 1, 1, 1);
        parentPort.on('message', () => {}).postMessage(shared);
      });
      const theirs = new Uint8Array((await once(worker, 'message'))[0]);
      const ours = Buffer.alloc(1);
      send(1);
      if (replaceFirst) cloud.setLocalVideoBuffer(ours, 1, 1, 1);
      await worker.terminate();
      send(2);
      cloud.setLocalVideoBuffer(ours, 1, 1, 1);
      send(3);
      assert.deepEqual([theirs[0], ours[0]], [1, 3]);
    }
    cloud.destroy();
  });
});

test('the stand-in sends its picture to the preview, the guest’s view and the camera test', async () => {
  const { cloud } = fixture;
  sdk.reset({ silent: false });
  for (const [bytesPerPixel, setBuffer, start] of [
    [
      1.5,
      (...args) => cloud.setLocalVideoBuffer(...args, 1),
      (on) => (cloud.addLocalVideoRenderCallback(on, 1), cloud.startLocalPreview()),
    ],
    [
      4,
      (buffer, ...args) => cloud.setRemoteVideoBuffer('guest', buffer, 0, ...args, 5),
      (on) => (cloud.addRemoteVideoRenderCallback('guest', on, 5), cloud.startRemoteView('guest', 0)),
    ],
    [4, (...args) => cloud.setCameraTestVideoBuffer(...args, 3), cloud.startCameraDeviceTest],
  ]) {
    const frames = listener();
    setBuffer(Buffer.alloc(16), 2, 2);
    start(frames);
    const [[, , width, height]] = await frames.until();
    const buffer = Buffer.alloc(width * height * bytesPerPixel);
    setBuffer(buffer, width, height);
    await frames.until((...args) => args[6] === 1);
    assert.ok(buffer.some((byte) => byte !== 0));
  }
});
