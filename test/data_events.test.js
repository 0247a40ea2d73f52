// The eight events that go to the functions of onEvent.
'use strict';

const { test } = require('node:test');
const { assert, listener, sdk } = require('./support');
const { useCloud } = require('./support/fixture');
const { speed, statistics } = require('./support/reports');

const fixture = useCloud();

const BIG = 4_000_000_000;
const volumes = [
  { userId: 'ann', volume: BIG },
  { userId: 'bob', volume: 2 },
];
const [ann, bob, eve] = ['ann', 'bob', 'eve'].map((userId, i) => ({ userId, quality: -i }));
const { ip, quality, upLostRate, downLostRate, rtt } = speed;
const noStreams = {
  localStatisticsArray: [],
  localStatisticsArraySize: 0,
  remoteStatisticsArray: [],
  remoteStatisticsArraySize: 0,
};
const DROPPED = undefined;

// A peer's try at writing a line of its own, and at steering the terminal.
const hostile = 'a\r\n2026-01-02 03:04:05.006|ERROR|vexa:1 \x1b[2J\x7f\u009b2J ©Û日\\';
const defused = 'a^M^J2026-01-02 03:04:05.006|ERROR|vexa:1 ^[[2J^?M-^[2J ©Û日\\';
const asMessage = (text) => [Buffer.from(text), Buffer.byteLength(text)];

// By event: [the SDK's arguments, JavaScript's arguments, the text of the line]
const CASES = {
  onUserVoiceVolume: [
    [
      [volumes, 2, BIG],
      [volumes, 2, BIG],
    ],
    [
      [[{ userId: null, volume: 1 }], 1, 0],
      [[{ userId: '', volume: 1 }], 1, 0],
    ],
    [
      [null, 5, 9],
      [[], 0, 9],
    ],
  ],
  onNetworkQuality: [
    [
      [ann, [bob, eve], 2],
      [ann, [bob, eve]],
    ],
    [
      [ann, null, 5],
      [ann, []],
    ],
    [[null, [bob], 1], DROPPED],
  ],
  onStatistics: [
    [[statistics], [statistics]],
    [
      [{ ...statistics, sentBytes: 2 ** 32 + 5, receivedBytes: 2 ** 33 - 1 }],
      [{ ...statistics, sentBytes: 5, receivedBytes: 2 ** 32 - 1 }],
    ],
    [[{ ...statistics, localStatisticsArray: null, remoteStatisticsArray: null }], [{ ...statistics, ...noStreams }]],
    [[null], DROPPED],
  ],
  onRecvCustomCmdMsg: [
    [['bob', -1, BIG, Buffer.from('é\0cdX'), 5], ['bob', -1, BIG, 'é\0cd'], 'é'],
    [[null, 1, 2, null, 9], ['', 1, 2, ''], ''],
    [['eve', 1, 2, ...asMessage(hostile)], ['eve', 1, 2, hostile], defused],
  ],
  onMissCustomCmdMsg: [
    [
      ['bob', -1, -2, -3],
      ['bob', -1, -2, -3],
    ],
  ],
  onRecvSEIMsg: [
    [['bob', Buffer.from('abcX'), 3], ['bob', 'abc'], 'abc'],
    [['bob', null, 9], ['bob', ''], ''],
    [['eve', ...asMessage(hostile)], ['eve', hostile], defused],
    [['eve', ...asMessage('\n'.repeat(3000))], ['eve', '\n'.repeat(3000)], ''], // too long to show
  ],
  onSpeedTest: [
    [
      [speed, 1, BIG],
      [{ ip, quality, upLostRate, downLostRate, rtt }, 1, BIG],
    ],
    [[null, 1, 2], DROPPED],
  ],
  onSpeedTestResult: [
    [[speed], [speed]],
    [[{ ...speed, success: false, ip: null, errMsg: null }], [{ ...speed, success: false, ip: '', errMsg: '' }]],
    [[null], DROPPED],
  ],
};

for (const [name, cases] of Object.entries(CASES)) {
  test(name, async () => {
    const script = cases.map(([args]) => sdk.step(name, ...args));
    const lines = cases.filter((row) => row.length > 2).map((row) => `INFO vexa_callback ${name}: message:${row[2]}`);
    const [own, others] = [listener(), listener()];
    fixture.cloud.setSpecialEventCallback(others);
    for (const other of Object.keys(CASES)) if (other !== name) fixture.cloud.onEvent(other, others);
    sdk.run(script);
    assert.deepEqual(fixture.lines(), lines);

    fixture.cloud.onEvent(name, own);
    sdk.run(script);
    // As JSON, so that the order of the properties counts.
    const expected = cases.map((row) => row[1]).filter((args) => args !== DROPPED);
    assert.equal(JSON.stringify(await own.take(), null, 1), JSON.stringify(expected, null, 1));
    assert.deepEqual([await others.take(), fixture.lines(), own.receiver], [[], lines, undefined]);
  });
}
