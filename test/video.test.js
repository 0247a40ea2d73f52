// The thin methods of video and screen sharing, and the list of sources.
'use strict';

const { test } = require('node:test');
const { assert, assertRefused, sdk } = require('./support');
const { checkMethods, info, useCloud } = require('./support/fixture');

const fixture = useCloud();

const view = { userId: 'bob', streamType: -2 };
const encoder = {
  videoResolution: -1,
  resMode: -2,
  videoFps: 3,
  videoBitrate: 4e9,
  minVideoBitrate: 5,
  enableAdjustRes: true,
};
const encoderText = 'resolution:-1|resMode:-2|fps:3|bitrate:4000000000|minVideoBitrate:5';
const render = { rotation: -90, fillMode: 1, mirrorType: 2 };
const renderText = 'rotation:-90|fillMode:1|mirrorType:2';
const qos = { preference: -1, controlMode: 2 };

const rect = { left: -1, top: 2, right: 3, bottom: 4 };
const property = {
  captureMouse: false,
  highlightWindow: true,
  highPerformance: false,
  highLightColor: -5,
  highLightWidth: 6,
  captureChildWindow: true,
};
const source = { type: 2, sourceId: '300', sourceName: 'Окно', isMinimizeWindow: true };
const target = {
  ...source,
  ...Object.fromEntries(Object.entries(rect).map(([side, value]) => [`captureRect.${side}`, value])),
  ...property,
};
const noImage = { buffer: null, length: 0, width: 0, height: 0 };
const WINDOW_METHODS = [
  'addExcludedShareWindow',
  'removeExcludedShareWindow',
  'addIncludedShareWindow',
  'removeIncludedShareWindow',
];

checkMethods(fixture, [
  ...['stopLocalPreview', 'stopAllRemoteView', 'pauseScreenCapture', 'resumeScreenCapture', 'stopScreenCapture'].map(
    (name) => ({ name, line: name }),
  ),
  { name: 'startLocalPreview', sdk: [['startLocalPreview', null]], line: 'startLocalPreview' },
  { name: 'muteLocalVideo', args: { streamType: -2, mute: true }, line: 'muteLocalVideo streamType:-2 mute:1' },
  {
    name: 'startRemoteView',
    args: view,
    sdk: [['startRemoteView', 'bob', -2, null]],
    line: 'startRemoteView userId:bob streamType:-2',
  },
  { name: 'stopRemoteView', args: view, line: 'stopRemoteView userId:bob streamType:-2' },
  {
    name: 'muteRemoteVideoStream',
    args: { ...view, mute: true },
    line: 'muteRemoteVideoStream userId:bob|streamType:-2|mute:1',
  },
  { name: 'muteAllRemoteVideoStreams', args: { mute: true }, line: 'muteAllRemoteVideoStreams mute:1' },
  {
    name: 'setRemoteVideoStreamType',
    args: { userId: 'bob', type: -1 },
    line: 'setRemoteVideoStreamType userId:bob|type:-1',
  },
  { name: 'snapshotVideo', args: { userId: '', type: -1 }, sdk: [['snapshotVideo', '', -1, 0]] },
  {
    name: 'setBeautyStyle',
    args: { style: 4e9, beauty: 2, white: 3, ruddiness: 4 },
    line: 'setBeautyStyle style:4000000000|beauty:2|white:3|ruddiness:4',
  },
  { name: 'setWaterMark', sdk: [] },

  {
    name: 'setVideoEncoderParam',
    args: encoder,
    sdk: [['setVideoEncoderParam', encoder]],
    line: `setVideoEncoderParam ${encoderText}|enableAdjustRes:1`,
  },
  {
    name: 'setSubStreamEncoderParam',
    args: encoder,
    sdk: [['setSubStreamEncoderParam', encoder]],
    line: `setSubStreamEncoderParam ${encoderText}`,
  },
  {
    name: 'enableSmallVideoStream',
    args: { enable: false, ...encoder },
    sdk: [['enableSmallVideoStream', false, encoder]],
    line: 'enableSmallVideoStream enable:0',
  },
  {
    name: 'setNetworkQosParam',
    args: qos,
    sdk: [['setNetworkQosParam', qos]],
    line: 'setNetworkQosParam preference:-1|controlmode:2',
  },
  {
    name: 'setLocalRenderParams',
    args: render,
    sdk: [['setLocalRenderParams', render]],
    line: `setLocalRenderParams ${renderText}`,
  },
  {
    name: 'setRemoteRenderParams',
    args: { ...view, ...render },
    sdk: [['setRemoteRenderParams', 'bob', -2, render]],
    line: `setRemoteRenderParams userid: bob|streamType:-2|${renderText}`,
  },
  { name: 'setVideoEncoderRotation', args: { rotation: -90 }, line: 'setVideoEncoderRotation rotation:-90' },
  { name: 'setVideoEncoderMirror', args: { mirror: true }, line: 'setVideoEncoderMirror mirror:1' },

  {
    name: 'selectScreenCaptureTarget',
    args: target,
    sdk: [['selectScreenCaptureTarget', { ...source, thumbBGRA: noImage, iconBGRA: noImage }, rect, property]],
    line: 'selectScreenCaptureTarget sourceId:0x12C',
  },
  { name: 'setSubStreamMixVolume', args: { volume: 4e9 }, line: 'setSubStreamMixVolume volume:4000000000' },
  ...WINDOW_METHODS.map((name) => ({ name, args: { window: '-5' }, line: `${name} window:0xFFFFFFFFFFFFFFFB` })),
  ...['removeAllExcludedShareWindow', 'removeAllIncludedShareWindow'].map((name) => ({ name, line: `${name}.` })),
  {
    name: 'getScreenCaptureSources',
    args: { thumbWidth: 2 ** 32 + 1, thumbHeight: 2, iconWidth: 3, iconHeight: -4 },
    answers: { getCount: 0 },
    sdk: [['getScreenCaptureSources', { width: 1, height: 2 }, { width: 3, height: -4 }], ['getCount'], ['release']],
    line: 'getScreenCaptureSources size:0',
    returns: [],
  },
]);

test('startScreenCapture takes one argument or seven, and shares nothing otherwise', () => {
  const name = 'startScreenCapture';
  const start = fixture.cloud[name];
  const values = Object.values(encoder);
  start(2);
  start(2, ...values);
  for (const args of [[], [2, 1]]) {
    assertRefused(() => start(...args), name, `[${name}] invalid arguments: the number of arguments must be 1 or 7.`);
  }
  assertRefused(() => start('2'), name, 'invalid arguments: expects args[0]/"streamType" to be number.');
  assertRefused(
    () => start(2, ...values.with(5, 1)),
    name,
    'invalid arguments: expects args[6]/"enableAdjustRes" to be boolean.',
  );
  assert.deepEqual(sdk.calls(), [
    [name, null, 2, null],
    [name, null, 2, encoder],
  ]);
  assert.deepEqual(fixture.lines(), [info(name), info(`${name} ${encoderText}|enableAdjustRes:1`)]);
});

const select = (changes) => {
  fixture.cloud.selectScreenCaptureTarget(...Object.values({ ...target, ...changes }));
  return sdk.calls()[0][1];
};

test('an id is the signed 32-bit number that its text begins with, and a window needs one', () => {
  for (const [text, handle] of [
    ['123abc', '123'],
    [' \t+42', '42'],
    ['-2147483648', '-2147483648'],
    ['010', '10'],
    ['', null],
    ['abc', null],
    ['0', null],
    ['0x10', null],
    ['2147483648', null],
    ['9'.repeat(30), null],
  ]) {
    assert.equal(select({ sourceId: text }).sourceId, handle);
    fixture.cloud.addIncludedShareWindow(text);
    assert.deepEqual(sdk.calls(), handle ? [['addIncludedShareWindow', handle]] : []);
    if (!handle) {
      assert.equal(
        fixture.lines().at(-1),
        `ERROR vexa vexa_electron: addIncludedShareWindow accross with wrong window ID:${text}`,
      );
    }
  }
});

test('a target of an unknown type gets -1, and a long name is cut between characters', () => {
  assert.deepEqual(
    [-2, 0, 3].map((type) => select({ type }).type),
    [-1, 0, -1],
  );
  assert.equal(select({ sourceName: 'x'.repeat(2000) }).sourceName, 'x'.repeat(1023));
  assert.equal(select({ sourceName: 'é'.repeat(2000) }).sourceName, 'é'.repeat(511));
});

test('sources arrive with red and blue exchanged, and their list is released once', () => {
  const image = (bytes, length = bytes.length) => ({
    width: 1,
    height: 2,
    length,
    buffer: bytes && Buffer.from(bytes),
  });
  const copy = (...bytes) => ({ width: 1, height: 2, length: bytes.length, buffer: Uint8Array.from(bytes).buffer });
  sdk.answer(
    'getSourceInfo',
    {
      type: 1,
      sourceId: 0x1_ffff_fffe,
      sourceName: 'Экран',
      isMinimizeWindow: true,
      thumbBGRA: image([1, 2, 3, 4, 5, 6, 7, 8]),
      iconBGRA: image([1, 2, 3, 4, 5, 6]),
    },
    { sourceId: 0, sourceName: null, thumbBGRA: image([]), iconBGRA: image(null, 2) },
  );
  const expected = [
    {
      type: 1,
      isMinimizeWindow: true,
      sourceId: '-2',
      sourceName: 'Экран',
      thumbBGRA: copy(3, 2, 1, 4, 7, 6, 5, 8),
      iconBGRA: copy(3, 2, 1, 4, 5, 6),
    },
    { type: -1, isMinimizeWindow: false, sourceId: '0', sourceName: '', thumbBGRA: copy(), iconBGRA: copy(0, 0) },
  ];
  const sources = fixture.cloud.getScreenCaptureSources(1, 1, 1, 1);
  assert.deepEqual(sources, expected);
  assert.equal(JSON.stringify(sources), JSON.stringify(expected), 'the order of the properties');
  assert.deepEqual(sdk.calls().slice(1), [['getCount'], ['getSourceInfo', 0], ['getSourceInfo', 1], ['release']]);
});

test('the stand-in lists a screen and a window; no list at all counts as an empty one', () => {
  const sources = fixture.cloud.getScreenCaptureSources(4, 3, 2, 2);
  assert.deepEqual(
    sources.map(({ type, thumbBGRA }) => [type, thumbBGRA.buffer.byteLength]),
    [
      [1, 48],
      [0, 48],
    ],
  );
  sdk.answer('getScreenCaptureSources', null);
  assert.deepEqual(fixture.cloud.getScreenCaptureSources(1, 1, 1, 1), []);
});
