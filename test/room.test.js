'use strict';

const { test } = require('node:test');
const { assert, listener, sdk } = require('./support');
const { checkMethods, useCloud } = require('./support/fixture');

const fixture = useCloud();

const room = {
  sdkAppId: 1400,
  roomId: 7,
  strRoomId: 'комната',
  userId: 'ann',
  userSig: 'secret',
  privateMapKey: 'key',
  businessInfo: 'business',
  role: -21,
  userDefineRecordId: 'record',
  streamId: 'stream',
};
const otherRoom = { roomId: 8, strRoomId: 'hall', userSig: 'secret', privateMapKey: 'key' };

checkMethods(fixture, [
  { name: 'getSDKVersion', answers: { getSDKVersion: '9.é' }, line: 'getSDKVersion version:9.é', returns: '9.é' },
  {
    name: 'enterRoom',
    args: { ...room, scene: -1 },
    sdk: [['enterRoom', room, 4294967295]],
    line: 'enterRoom appId:1400|roomId:7|userId:ann|role:-21|scene:4294967295',
  },
  { name: 'exitRoom', line: 'exitRoom' },
  { name: 'switchRoom', args: otherRoom, sdk: [['switchRoom', otherRoom]], line: 'switchRoom', early: true },
  { name: 'switchRole', args: { role: -2.9 }, sdk: [['switchRole', -2]], line: 'switchRole role:-2' },
  {
    name: 'connectOtherRoom',
    args: { params: '{"roomId":1}\0cut' },
    sdk: [['connectOtherRoom', '{"roomId":1}']],
    line: 'connectOtherRoom param:{"roomId":1}',
  },
  { name: 'disconnectOtherRoom', line: 'disconnectOtherRoom' },
  {
    name: 'setDefaultStreamRecvMode',
    args: { autoRecvAudio: true, autoRecvVideo: false },
    line: 'setDefaultStreamRecvMode autoRecvAudio:1|autoRecvVideo:0',
  },
]);

test('enterRoom passes null texts as empty ones, and an empty strRoomId as null', () => {
  const empty = { userId: '', privateMapKey: '', businessInfo: '', userDefineRecordId: '', streamId: '' };
  for (const [given, strRoomId] of [
    ['', null],
    ['\0a', ''],
  ]) {
    fixture.cloud.enterRoom(1400, 7, given, '', 'secret', null, null, -21, null, null, 0);
    assert.deepEqual(sdk.calls(), [['enterRoom', { ...room, ...empty, strRoomId }, 0]]);
  }
});

test('switchRoom passes empty texts as null', () => {
  fixture.cloud.switchRoom(8, '\0a', '', '');
  assert.deepEqual(sdk.calls(), [['switchRoom', { roomId: 8, strRoomId: null, userSig: null, privateMapKey: null }]]);
});

test('a null version is the empty text', () => {
  sdk.answer('getSDKVersion', null);
  assert.equal(fixture.cloud.getSDKVersion(), '');
});

test('the stand-in says what it is, and answers each request', async () => {
  const { cloud } = fixture;
  const events = listener();
  sdk.reset({ silent: false });
  assert.match(cloud.getSDKVersion(), /stand-in/);
  cloud.setSpecialEventCallback(events);
  cloud.enterRoom(...Object.values(room), 0);
  cloud.switchRole(21);
  cloud.switchRoom(...Object.values(otherRoom));
  cloud.connectOtherRoom('{}');
  cloud.disconnectOtherRoom();
  cloud.exitRoom();
  const heard = await events.until((name) => name === 'onExitRoom');
  assert.deepEqual(
    heard.map(([name]) => name),
    [
      'onEnterRoom',
      'onRemoteUserEnterRoom',
      'onUserVideoAvailable',
      'onSwitchRole',
      'onSwitchRoom',
      'onConnectOtherRoom',
      'onDisconnectOtherRoom',
      'onExitRoom',
    ],
  );
});
