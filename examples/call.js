// Enters a room, and leaves it again. The lines with a time stamp are the module's own log.
'use strict';

const { NodeVexaCloud } = require('..');

const ANCHOR = 20;
const VIDEO_CALL = 0;

const cloud = new NodeVexaCloud('example', null);
console.log(`Media SDK: ${cloud.getSDKVersion()}`);

cloud.setSpecialEventCallback((event, number, _number2, _number3, _unsigned1, _unsigned2, text) => {
  switch (event) {
    case 'onEnterRoom':
      console.log(`Entered the room in ${number} ms`);
      break;
    case 'onRemoteUserEnterRoom':
      console.log(`"${text}" is here too`);
      cloud.exitRoom();
      break;
    case 'onExitRoom':
      console.log('Left the room');
      cloud.destroy(); // lets go of every callback, so that the process can end
      break;
  }
});

cloud.enterRoom(1400000000, 42, '', 'alice', 'signature', null, null, ANCHOR, null, null, VIDEO_CALL);
