// The records that the SDK fills for its callbacks.
#pragma once

#include "abi.h"

namespace morvun {

// Handed over as a pointer and a count, so the size is also the step from one user to the next.
struct SdkVolumeInfo {
  const char* userId = nullptr;
  uint32_t volume = 0;
  // Fills bytes 12 to 31. Without it the size would drop to 16, and the second element of an array
  // would be looked for inside the first.
  uint8_t reserved12[20] = {};
};
MORVUN_PIN_SIZE(SdkVolumeInfo, 32);
MORVUN_PIN(SdkVolumeInfo, userId, 0);
MORVUN_PIN(SdkVolumeInfo, volume, 8);

// The members end at 12; the pointer's alignment rounds the size up to 16.
struct SdkQualityInfo {
  const char* userId = nullptr;
  int32_t quality = 0;
};
MORVUN_PIN_SIZE(SdkQualityInfo, 16);
MORVUN_PIN(SdkQualityInfo, userId, 0);
MORVUN_PIN(SdkQualityInfo, quality, 8);

struct SdkLocalStatistics {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t frameRate = 0;
  uint32_t videoBitrate = 0;
  uint32_t audioSampleRate = 0;
  uint32_t audioBitrate = 0;
  int32_t streamType = 0;
  // Brings the size from 28 to 32. With no pointer in the record, the compiler would not add these
  // four bytes itself.
  uint32_t reserved28 = 0;
};
MORVUN_PIN_SIZE(SdkLocalStatistics, 32);
MORVUN_PIN(SdkLocalStatistics, width, 0);
MORVUN_PIN(SdkLocalStatistics, height, 4);
MORVUN_PIN(SdkLocalStatistics, frameRate, 8);
MORVUN_PIN(SdkLocalStatistics, videoBitrate, 12);
MORVUN_PIN(SdkLocalStatistics, audioSampleRate, 16);
MORVUN_PIN(SdkLocalStatistics, audioBitrate, 20);
MORVUN_PIN(SdkLocalStatistics, streamType, 24);

struct SdkRemoteStatistics {
  const char* userId = nullptr;
  // Keeps width at 16; without these eight bytes it would follow userId at 8.
  uint8_t reserved8[8] = {};
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t frameRate = 0;
  uint32_t videoBitrate = 0;
  uint32_t audioSampleRate = 0;
  uint32_t audioBitrate = 0;
  uint32_t jitterBufferDelay = 0;
  uint32_t reserved44 = 0;
  uint32_t audioTotalBlockTime = 0;
  uint32_t audioBlockRate = 0;
  uint32_t videoTotalBlockTime = 0;
  uint32_t videoBlockRate = 0;
  uint32_t finalLoss = 0;
  // An array of bytes needs no alignment, so it can start at 68. A uint64_t would move to 72 and
  // push streamType from 76 to 80.
  uint8_t reserved68[8] = {};
  int32_t streamType = 0;
};
MORVUN_PIN_SIZE(SdkRemoteStatistics, 80);
MORVUN_PIN(SdkRemoteStatistics, userId, 0);
MORVUN_PIN(SdkRemoteStatistics, width, 16);
MORVUN_PIN(SdkRemoteStatistics, height, 20);
MORVUN_PIN(SdkRemoteStatistics, frameRate, 24);
MORVUN_PIN(SdkRemoteStatistics, videoBitrate, 28);
MORVUN_PIN(SdkRemoteStatistics, audioSampleRate, 32);
MORVUN_PIN(SdkRemoteStatistics, audioBitrate, 36);
MORVUN_PIN(SdkRemoteStatistics, jitterBufferDelay, 40);
MORVUN_PIN(SdkRemoteStatistics, audioTotalBlockTime, 48);
MORVUN_PIN(SdkRemoteStatistics, audioBlockRate, 52);
MORVUN_PIN(SdkRemoteStatistics, videoTotalBlockTime, 56);
MORVUN_PIN(SdkRemoteStatistics, videoBlockRate, 60);
MORVUN_PIN(SdkRemoteStatistics, finalLoss, 64);
MORVUN_PIN(SdkRemoteStatistics, streamType, 76);

// Five 4-byte values end at 20, so four bytes of padding come before sentBytes at 24. Each array
// pointer goes with the count behind it, and by default both lists are empty: null and 0. Let the
// count decide whether a pointer may be read.
struct SdkStatistics {
  uint32_t appCpu = 0;
  uint32_t systemCpu = 0;
  uint32_t upLoss = 0;
  uint32_t downLoss = 0;
  uint32_t rtt = 0;
  uint64_t sentBytes = 0;
  uint64_t receivedBytes = 0;
  const SdkLocalStatistics* localStatisticsArray = nullptr;
  uint32_t localStatisticsArraySize = 0;
  const SdkRemoteStatistics* remoteStatisticsArray = nullptr;
  uint32_t remoteStatisticsArraySize = 0;
};
MORVUN_PIN_SIZE(SdkStatistics, 72);
MORVUN_PIN(SdkStatistics, appCpu, 0);
MORVUN_PIN(SdkStatistics, systemCpu, 4);
MORVUN_PIN(SdkStatistics, upLoss, 8);
MORVUN_PIN(SdkStatistics, downLoss, 12);
MORVUN_PIN(SdkStatistics, rtt, 16);
MORVUN_PIN(SdkStatistics, sentBytes, 24);
MORVUN_PIN(SdkStatistics, receivedBytes, 32);
MORVUN_PIN(SdkStatistics, localStatisticsArray, 40);
MORVUN_PIN(SdkStatistics, localStatisticsArraySize, 48);
MORVUN_PIN(SdkStatistics, remoteStatisticsArray, 56);
MORVUN_PIN(SdkStatistics, remoteStatisticsArraySize, 64);

// The flag takes one byte, and seven bytes of padding bring errMsg to 8. Both strings are null by
// default, so check them before reading. The six 4-byte values from 24 on end at 48 exactly.
struct SdkSpeedTestResult {
  bool success = false;
  const char* errMsg = nullptr;
  const char* ip = nullptr;
  int32_t quality = 0;
  float upLostRate = 0;
  float downLostRate = 0;
  int32_t rtt = 0;
  int32_t availableUpBandwidth = 0;
  int32_t availableDownBandwidth = 0;
};
MORVUN_PIN_SIZE(SdkSpeedTestResult, 48);
MORVUN_PIN(SdkSpeedTestResult, success, 0);
MORVUN_PIN(SdkSpeedTestResult, errMsg, 8);
MORVUN_PIN(SdkSpeedTestResult, ip, 16);
MORVUN_PIN(SdkSpeedTestResult, quality, 24);
MORVUN_PIN(SdkSpeedTestResult, upLostRate, 28);
MORVUN_PIN(SdkSpeedTestResult, downLostRate, 32);
MORVUN_PIN(SdkSpeedTestResult, rtt, 36);
MORVUN_PIN(SdkSpeedTestResult, availableUpBandwidth, 40);
MORVUN_PIN(SdkSpeedTestResult, availableDownBandwidth, 44);

}  // namespace morvun
