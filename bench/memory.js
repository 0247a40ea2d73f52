// Sends the parent the resident memory after 200 and after 2,000 lives of an instance.
'use strict';

const { load, registerEverything, settle } = require('../test/support');

// Left alone, V8 grows its heap to several times what these rounds keep alive. Collecting now and
// then shows what is left without that.
const COLLECT_EVERY = 50;

async function residentAfter(rounds) {
  for (let round = 1; round <= rounds; round++) {
    const cloud = new (load().NodeVexaCloud)();
    cloud.destroyVodPlayer(registerEverything(cloud).key);
    cloud.destroy();
    await settle();
    if (round % COLLECT_EVERY === 0) globalThis.gc();
  }
  globalThis.gc();
  await settle();
  return process.memoryUsage.rss() / 2 ** 20;
}

async function main() {
  process.send({ early: await residentAfter(200), late: await residentAfter(1800) });
}

main();
