// Times each path and its floor in turns, and sends the medians to the parent.
'use strict';

const fs = require('node:fs');
const { faultyEnv, keptByAnother, load, log, movesOfLines, newFolder, startSteps } = require('../test/support');

const probe = load('bench_probe');
const cloud = new (load().NodeVexaCloud)();

let onCall = () => {};
const listen = () => onCall();

/** Runs `start`, and `end` inside the last of that many calls. */
const afterCalls = (count, start, end) =>
  new Promise((resolve) => {
    onCall = () => --count === 0 && resolve(end());
    start();
  });

const median = (times) => times.sort((a, b) => a - b)[times.length >> 1];

// Each way returns the nanoseconds that it took for `batch` repetitions. They are `path`, `floor`
// and, for a frame, the plain `copy`.
// `bound` is the most that the path may take for the floor's time, or [least, most].
async function compare(name, bound, { turns, batch = 1, ...ways }) {
  const runs = Object.entries(ways).map(([way, run]) => ({ way, run, times: [] }));
  const warmUp = Math.ceil(turns / 10);
  for (let turn = 0; turn < warmUp + turns; turn++) {
    for (const { run, times } of runs) times.push(await run(batch));
  }
  const medians = runs.map(({ way, times }) => [way, median(times.slice(warmUp)) / batch]);
  process.send({ name, bound, ...Object.fromEntries(medians) });
}

const timeCalls = (method) => (count) => {
  const start = process.hrtime.bigint();
  for (let i = 0; i < count; i++) method('alice', 0);
  return Number(process.hrtime.bigint() - start);
};

async function compareFrames(users) {
  const buffers = Array.from({ length: users }, (_, i) => {
    const buffer = Buffer.alloc(1920 * 1080 * 1.5, 1);
    cloud.setRemoteVideoBuffer(`a user with a long id, number ${i}`, buffer, 0, 1920, 1080, 1);
    cloud.addRemoteVideoRenderCallback(`a user with a long id, number ${i}`, listen, 1);
    return buffer;
  });
  // The three ways share one round through the buffers, so that none finds its buffer warmer.
  let taken = 0;
  const next = () => taken++ % users;
  await compare(`1080p frame on the SDK's thread, ${users} registered`, 1.15, {
    turns: 800,
    path: () => afterCalls(1, () => probe.renderFrame(`a user with a long id, number ${next()}`), probe.finish),
    floor: () => afterCalls(1, () => probe.copyAndPostFrame(buffers[next()]), probe.finish),
    copy: () => (probe.copyFrame(buffers[next()]), probe.finish()),
  });
}

/**
 * The nanoseconds that a full block waits for a day file that another program keeps, seen from
 * outside, since the clock inside may stand still. The day file is that of the date that the
 * process lives at.
 */
async function timeWaitForKeptDayFile(move, env) {
  const folder = newFolder();
  const day = log.dayPath(folder, env.time && log.dateOf(new Date(`${env.time}Z`)));
  fs.writeFileSync(day, '');
  const lines = (count) => ['lines', 'w0', count, 6];
  const steps = [['folder', folder], lines(move), ['pause'], lines(1), ['pause'], ['kill']];
  const child = startSteps(steps, { env: faultyEnv(env) });
  await child.paused();
  const keeper = await keptByAnother(day);
  const start = process.hrtime.bigint();
  child.proceed();
  await child.paused();
  const time = Number(process.hrtime.bigint() - start);
  await keeper.release();
  child.proceed();
  await child.ended;
  return time;
}

async function main() {
  const player = cloud.createVodPlayer('film.mp4', false);
  player.setVodPlayerRenderCallback({ onVodVideoFrame: listen });
  cloud.setSpecialEventCallback(listen);
  cloud.addLocalVideoRenderCallback(listen, 1);
  probe.setFrameFunction(listen);
  probe.stopTapping();

  await compare('`startRemoteView` with its log line', 1.5, {
    turns: 41,
    batch: 5000,
    path: timeCalls(cloud.startRemoteView),
    floor: timeCalls(probe.bareMethod),
  });
  const folder = newFolder();
  await compare('log line, built and stored', 1, {
    turns: 41,
    batch: 10_000,
    path: (count) => probe.logLines(count, folder),
    floor: probe.printLines,
  });
  const mover = newFolder();
  let held = 0;
  await compare('full block after another’s lock of 0.2–3 ms', 2, {
    turns: 61,
    path: () => probe.moveBlock(mover, 200 * (1 + (held++ % 15))),
    floor: () => probe.moveBlock(mover, 0),
  });
  if (process.platform === 'linux') {
    // libfaketime stops the clock, and only Linux preloads it. A wait that gave up at once would be
    // as far off as one that waited on.
    const [move] = await movesOfLines(1);
    await compare('wait for a kept day file, clock standing still', [0.5, 2], {
      turns: 11,
      path: () => timeWaitForKeptDayFile(move, { time: '2026-06-15 12:00:00', stillWaits: true }),
      floor: () => timeWaitForKeptDayFile(move, {}),
    });
  }
  await compare('special event, delivered', 1.5, {
    turns: 41,
    batch: 20_000,
    path: (count) => afterCalls(count, () => probe.sendEvents(count), probe.finishHere),
    floor: (count) => afterCalls(count, () => probe.sendBareEvents(count, listen), probe.finishHere),
  });
  await compareFrames(1);
  await compareFrames(16);
  await compare('1080p player frame, delivered', 1.25, {
    turns: 400,
    path: () => afterCalls(1, probe.playFrame, probe.finishHere),
    floor: probe.copyFrameTwice,
  });

  cloud.destroyVodPlayer(player.key);
  cloud.destroy();
}

main();
