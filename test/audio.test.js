// Audio, devices, their tests and the speed test.
'use strict';

const { test } = require('node:test');
const { assert, listener, sdk } = require('./support');
const { checkMethods, info, useCloud } = require('./support/fixture');

const fixture = useCloud();

const onDevices = (...calls) => [['getDeviceManager'], ...calls];
const KINDS = { Mic: 0, Speaker: 1, Camera: 2 };
const device = { deviceName: 'Микрофон', deviceId: 'usb#1' };
const deviceAnswers = { getDeviceName: device.deviceName, getDevicePID: device.deviceId };
const speedTest = { userId: 'ann', userSig: 'secret', expectedUpBandwidth: 4e9, expectedDownBandwidth: 2 };
const speedLine = (up, down) =>
  info(`startSpeedTest appid:7|userId:ann|expectedUpBandwidth:${up}|expectedDownBandwidth:${down}`);

const deviceRows = [
  ...Object.entries(KINDS).flatMap(([kind, type]) => [
    {
      name: `get${kind}DevicesList`,
      answers: deviceAnswers,
      sdk: onDevices(
        ['getDevicesList', type],
        ['getCount'],
        ['getCount'],
        ['getDeviceName', 0],
        ['getDevicePID', 0],
        ['getCount'],
        ['release'],
      ),
      line: `get${kind}DevicesList size:1`,
      returns: [device],
    },
    {
      name: `getCurrent${kind}Device`,
      answers: deviceAnswers,
      sdk: onDevices(['getCurrentDevice', type], ['getDevicePID'], ['getDeviceName']),
      line: `getCurrent${kind}Device deviceId:usb#1|deviceName:Микрофон`,
      returns: device,
    },
    {
      name: `setCurrent${kind}Device`,
      args: { [['micId', 'speakerId', 'deviceId'][type]]: 'x'.repeat(2000) },
      sdk: onDevices(['setCurrentDevice', type, 'x'.repeat(1023)]),
      line: `setCurrent${kind}Device deviceId:${'x'.repeat(1023)}`,
    },
  ]),
  ...[
    ['CurrentMicDeviceVolume', 'CurrentMicDeviceMute'],
    ['CurrentSpeakerVolume', 'CurrentSpeakerDeviceMute'],
  ].flatMap(([volume, mute], type) => [
    {
      name: `set${volume}`,
      args: { volume: -1 },
      sdk: onDevices(['setCurrentDeviceVolume', type, 4294967295]),
      line: `set${volume} volume:4294967295`,
    },
    {
      name: `get${volume}`,
      answers: { getCurrentDeviceVolume: 4e9 },
      sdk: onDevices(['getCurrentDeviceVolume', type]),
      line: `get${volume} volume:4000000000`,
      returns: 4e9,
    },
    {
      name: `set${mute}`,
      args: { mute: true },
      sdk: onDevices(['setCurrentDeviceMute', type, true]),
      line: `set${mute} mute :1`,
    },
    {
      name: `get${mute}`,
      answers: { getCurrentDeviceMute: true },
      sdk: onDevices(['getCurrentDeviceMute', type]),
      line: `get${mute} mute:1`,
      returns: true,
    },
  ]),
  {
    name: 'startCameraDeviceTest',
    args: { callback() {} },
    sdk: onDevices(['startCameraDeviceTest', '#']),
    line: 'startCameraDeviceTest',
    early: true,
  },
  {
    name: 'startMicDeviceTest',
    args: { interval: 4e9 },
    sdk: onDevices(['startMicDeviceTest', 4e9]),
    line: 'startMicDeviceTest interval:4000000000',
  },
  {
    name: 'startSpeakerDeviceTest',
    args: { path: '' },
    sdk: onDevices(['startSpeakerDeviceTest', '']),
    line: 'startSpeakerDeviceTest path:',
  },
  ...Object.keys(KINDS)
    .map((kind) => `stop${kind}DeviceTest`)
    .map((name) => ({ name, sdk: onDevices([name]), line: name })),
];

checkMethods(fixture, [
  ...['stopLocalAudio', 'stopAudioRecording', 'stopSystemAudioLoopback', 'stopSpeedTest'].map((name) => ({
    name,
    line: name,
  })),
  { name: 'startLocalAudio', args: { quality: -1 }, line: 'startLocalAudio quality:-1' },
  { name: 'muteLocalAudio', args: { mute: true }, line: 'muteLocalAudio mute:1' },
  { name: 'muteRemoteAudio', args: { userId: 'bob', mute: true }, line: 'muteRemoteAudio userid:bob|mute:1' },
  { name: 'muteAllRemoteAudio', args: { mute: true }, line: 'muteAllRemoteAudio' },
  { name: 'setRemoteAudioVolume', args: { userId: 'bob', volume: -5 }, line: 'setRemoteAudioVolume:-5' },
  ...['AudioCaptureVolume', 'AudioPlayoutVolume'].flatMap((volume) => [
    { name: `set${volume}`, args: { volume: -5 }, line: `set${volume} volume:-5` },
    { name: `get${volume}`, answers: { [`get${volume}`]: -6 }, line: `get${volume} volume:-6`, returns: -6 },
  ]),
  {
    name: 'enableAudioVolumeEvaluation',
    args: { interval: 4e9 },
    line: 'enableAudioVolumeEvaluation interval:4000000000',
  },
  {
    name: 'startAudioRecording',
    args: { path: 'запись.wav', recordingContent: 2 },
    answers: { startAudioRecording: -1 },
    sdk: [['startAudioRecording', { filePath: 'запись.wav', recordingContent: 2 }]],
    line: 'startAudioRecording path:запись.wav recordingContent:2',
    returns: -1,
  },
  { name: 'startSystemAudioLoopback', args: { path: 'player.exe' }, line: 'startSystemAudioLoopback', unquoted: true },
  { name: 'startSystemAudioLoopback', args: { path: null }, line: 'startSystemAudioLoopback' },
  {
    name: 'setSystemAudioLoopbackVolume',
    args: { volume: 4e9 },
    line: 'setSystemAudioLoopbackVolume volume:4000000000',
  },
  {
    name: 'startSpeedTest',
    args: { appId: 7, ...speedTest },
    sdk: [['startSpeedTest', { sdkAppId: 7, ...speedTest }]],
    line: [speedLine(4e9, 2), info('startSpeedTest new way')],
  },
  ...[
    [0, 2],
    [2, 0],
  ].map(([up, down]) => ({
    name: 'startSpeedTest',
    args: { appId: 7, ...speedTest, expectedUpBandwidth: up, expectedDownBandwidth: down },
    sdk: [['startBasicSpeedTest', 7, 'ann', 'secret']],
    line: [speedLine(up, down), info('startSpeedTest old way')],
  })),
  ...deviceRows,
]);

test('without a device manager, every device method returns undefined', () => {
  sdk.answer('getDeviceManager', null);
  for (const { name, args = {} } of deviceRows) {
    assert.deepEqual([fixture.cloud[name](...Object.values(args)), sdk.calls()], [undefined, onDevices()], name);
  }
});

test('a null text in a list is empty; elsewhere null from the SDK gives undefined', () => {
  const { cloud } = fixture;
  sdk.answer('getCount', 2);
  sdk.answer('getDeviceName', null, 'second', null);
  sdk.answer('getDevicePID', 'first', null, 'id');
  assert.equal(
    JSON.stringify(cloud.getMicDevicesList()),
    '[{"deviceName":"","deviceId":"first"},{"deviceName":"second","deviceId":""}]',
  );
  assert.equal(cloud.getCurrentMicDevice(), undefined);
  assert.equal(fixture.lines().at(-1), info('getCurrentMicDevice deviceId:id|deviceName:(null)'));

  sdk.answer('getDevicesList', null);
  sdk.answer('getCurrentDevice', null);
  assert.deepEqual(
    [cloud.getMicDevicesList(), cloud.getCurrentMicDevice(), fixture.lines()],
    [undefined, undefined, []],
  );
});

test('the stand-in remembers volumes, and reports on its tests', async () => {
  const { cloud } = fixture;
  sdk.reset({ silent: false });
  cloud.setAudioCaptureVolume(7);
  cloud.setCurrentSpeakerVolume(8);
  cloud.setCurrentMicDeviceMute(true);
  assert.deepEqual(
    [
      cloud.getAudioCaptureVolume(),
      cloud.getCurrentSpeakerVolume(),
      cloud.getCurrentMicDeviceMute(),
      cloud.getCurrentSpeakerDeviceMute(),
    ],
    [7, 8, true, false],
  );

  const events = listener();
  cloud.setSpecialEventCallback(events);
  for (const name of ['onSpeedTest', 'onSpeedTestResult', 'onUserVoiceVolume']) cloud.onEvent(name, () => events(name));
  for (const [expected, start] of Object.entries({
    onSpeedTest: () => cloud.startSpeedTest(1, '', '', 0, 0),
    onSpeedTestResult: () => cloud.startSpeedTest(1, '', '', 1, 1),
    onUserVoiceVolume: () => cloud.enableAudioVolumeEvaluation(10),
    onTestMicVolume: () => cloud.startMicDeviceTest(10),
    onTestSpeakerVolume: () => cloud.startSpeakerDeviceTest('sound.wav'),
    onSnapshotComplete: () => cloud.snapshotVideo('', 0),
  })) {
    start();
    await events.until((name) => name === expected);
  }
});
