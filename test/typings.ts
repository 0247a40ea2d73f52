// Only compiled, and without the types of Node.js, as in an application's renderer.
import type { MixUser, NodeVexaCloud } from 'vexa_electron_sdk';

declare const cloud: NodeVexaCloud;
declare const users: readonly MixUser[];

cloud.setLocalVideoBuffer(new Uint8Array(4), 1, 1, 5);
cloud.setMixTranscodingConfig(1, 0, 0, 640, 360, 0, 15, 2, 48000, 64, 1, 0, '', '', users);
cloud.startPlayMusic(1, 'song.mp3', 0, false, false, 0, 0, undefined, null, undefined);
