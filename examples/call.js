// Enters a room, receives another user's video, and leaves again. The lines with a time stamp are
// the module's own log.
'use strict';

const { NodeVexaCloud } = require('..');

const ANCHOR = 20;
const VIDEO_CALL = 0;
const MAIN_STREAM = 0;
const RGBA = 5;

const cloud = new NodeVexaCloud('example', null);
console.log(`Media SDK: ${cloud.getSDKVersion()}`);

/** @param {string} userId */
function watch(userId) {
  let picture = { width: 0, height: 0, pixels: Buffer.alloc(0) };
  let isFresh = false;
  let drawn = 0;

  /** @param {number} width @param {number} height */
  function makeRoomFor(width, height) {
    if (width === picture.width && height === picture.height) return; // several calls may be queued
    picture = { width, height, pixels: Buffer.alloc(width * height * 4) };
    isFresh = false;
    cloud.setRemoteVideoBuffer(userId, picture.pixels, MAIN_STREAM, width, height, RGBA);
  }

  function draw() {
    if (!isFresh) return;
    isFresh = false;
    const { width, height, pixels } = picture;
    console.log(
      `Frame ${++drawn}: ${width}x${height}, first pixel #${pixels.toString('hex', 0, 3)}`,
    );
    if (drawn === 3) cloud.exitRoom();
  }

  // Frames are announced only while there is a buffer. The first one doesn't fit this one, and so
  // tells its size.
  makeRoomFor(1, 1);
  cloud.addRemoteVideoRenderCallback(
    userId,
    // Called for every frame, also when JavaScript is behind, so it leaves the drawing for later.
    (_userId, _streamType, width, height, _timestamp, _rotation, copied) => {
      if (!copied) return makeRoomFor(width, height);
      if (!isFresh) setImmediate(draw); // in a page: requestAnimationFrame
      isFresh = true;
    },
    RGBA,
  );
  cloud.startRemoteView(userId, MAIN_STREAM);
}

cloud.setSpecialEventCallback((event, number, _int2, _int3, _uint1, _uint2, text) => {
  switch (event) {
    case 'onEnterRoom':
      console.log(`Entered the room in ${number} ms`);
      break;
    case 'onUserVideoAvailable':
      if (number === 1) watch(text);
      break;
    case 'onExitRoom':
      console.log('Left the room');
      cloud.destroy(); // lets go of every callback, so that the process can end
      break;
  }
});

cloud.enterRoom(
  1400000000,
  42,
  '',
  'alice',
  'signature',
  null,
  null,
  ANCHOR,
  null,
  null,
  VIDEO_CALL,
);
