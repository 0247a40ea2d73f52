#pragma once

#include <morvun/reports.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "vexa_callback/event_id.h"

namespace vexa {

struct UserQuality {
  std::string userId;
  int32_t quality = 0;
  bool isLocal = false;
};

struct UserVolume {
  std::string id;
  uint32_t volume = 0;
};

using LocalStreamStatistics = morvun::SdkLocalStatistics;

struct RemoteStreamStatistics {
  std::string userId;
  morvun::SdkRemoteStatistics numbers;  // its own userId must not be followed
};

// One event on its way from an SDK thread to the JavaScript thread. It owns copies of all that the
// SDK passed, and refers to nothing else, so it may outlive the instance.
struct EventRecord {
  void copyBytes(const uint8_t* bytes, size_t size) {
    buff = std::make_unique_for_overwrite<uint8_t[]>(size);
    std::copy_n(bytes, size, buff.get());
  }

  std::unique_ptr<uint8_t[]> buff;  // the event says which number is its length
  EventId type{};
  int32_t param_32_1 = 0;
  int32_t param_32_2 = 0;
  int32_t param_32_3 = 0;
  uint32_t param_u32_1 = 0;
  uint32_t param_u32_2 = 0;
  std::string param_str_1;
  std::string param_str_2;
};

// That of a data-rich event. The others do without this bulk: a small record is far cheaper to
// free on another thread than the one that made it.
struct DataEventRecord : EventRecord {
  // Only the numbers of these copies may be read: their pointers are stale.
  std::variant<std::monostate, morvun::SdkStatistics, morvun::SdkSpeedTestResult> ext;
  std::vector<UserQuality> quality;
  std::vector<UserVolume> volumes;
  std::vector<LocalStreamStatistics> local_stats;
  std::vector<RemoteStreamStatistics> remote_stats;
};

}  // namespace vexa
