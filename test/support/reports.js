// Records for the data-rich events. Every number differs, and each key stands where JavaScript
// should see it.
'use strict';

const numbered = (from, names) => Object.fromEntries(names.split(' ').map((name, i) => [name, from + i]));

const local = {
  ...numbered(4_000_000_000, 'width height frameRate videoBitrate audioSampleRate audioBitrate'),
  streamType: -1,
};
const remote = {
  userId: 'bob',
  ...numbered(3_000_000_000, 'finalLoss width height frameRate videoBitrate audioSampleRate audioBitrate'),
  ...numbered(20, 'jitterBufferDelay audioTotalBlockTime audioBlockRate videoTotalBlockTime videoBlockRate'),
  streamType: -2,
};
const statistics = {
  ...numbered(1, 'upLoss downLoss appCpu systemCpu rtt sentBytes receivedBytes'),
  localStatisticsArray: [local],
  localStatisticsArraySize: 1,
  remoteStatisticsArray: [remote, { ...remote, userId: 'eve' }],
  remoteStatisticsArraySize: 2,
};
const speed = {
  success: true,
  errMsg: 'fine',
  ip: '192.0.2.1',
  quality: -1,
  upLostRate: Math.fround(0.1),
  downLostRate: 0.25,
  ...numbered(-9, 'rtt availableUpBandwidth availableDownBandwidth'),
};

module.exports = { statistics, speed };
