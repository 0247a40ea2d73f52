// The data-rich events. A null record drops the event; a null array or message counts as empty.
#include <span>

#include "base/text.h"
#include "vexa_callback/cloud_event_callback.h"
#include "vexa_callback/unit.h"

namespace vexa {
namespace {

template <class T>
std::span<const T> elements(const T* array, uint32_t count) {
  return {array, array ? count : 0};
}

// What the log shows of a message: its bytes up to the first zero. A peer chose them, so control
// characters, which could start a line or steer a terminal, appear in caret notation: "^J".
class Printable {
 public:
  explicit Printable(std::span<const uint8_t> message) {
    for (size_t i = 0; i < message.size() && message[i] != 0; ++i) {
      uint8_t byte = message[i];
      if (byte == 0xC2 && i + 1 < message.size() && (message[i + 1] & 0xE0) == 0x80) {
        shown_ << "M-";  // U+0080 to U+009F
        byte = message[++i] & 0x1F;
      }
      if (byte < 0x20 || byte == 0x7F) {
        shown_ << '^';
        byte ^= 0x40;
      }
      shown_ << static_cast<char>(byte);
    }
  }

  std::string_view text() const { return shown_.text(); }

 private:
  LogStream shown_;  // needs no allocation, and what overflows it is too long for a line anyway
};

std::string copyOf(const char* text) { return std::string(textOrEmpty(text)); }

}  // namespace

template <class Fill>
void CloudEventCallback::postData(EventId type, Fill fill, int line) {
  std::unique_lock lock(callbacks_mutex);
  const auto entry = callbacks.find(eventName(type));
  if (entry == callbacks.end()) return;
  DataFunction& function = entry->second;
  lock.unlock();

  const js::PostResult result = function.postNew([&](DataEventRecord& record) {
    record.type = type;
    fill(record);
  });
  warnFailedPost(result, "cb", "param", line);
}

void CloudEventCallback::onNetworkQuality(const morvun::SdkQualityInfo* localQuality,
                                          const morvun::SdkQualityInfo* remoteQuality,
                                          uint32_t remoteQualityCount) {
  if (!localQuality) return;
  postData(EventId::onNetworkQuality, [&](DataEventRecord& record) {
    record.quality.push_back({copyOf(localQuality->userId), localQuality->quality, true});
    for (const auto& remote : elements(remoteQuality, remoteQualityCount)) {
      record.quality.push_back({copyOf(remote.userId), remote.quality, false});
    }
    record.param_u32_1 = static_cast<uint32_t>(record.quality.size() - 1);
  });
}

void CloudEventCallback::onStatistics(const morvun::SdkStatistics* statistics) {
  if (!statistics) return;
  postData(EventId::onStatistics, [&all = *statistics](DataEventRecord& record) {
    record.ext = all;
    const auto local = elements(all.localStatisticsArray, all.localStatisticsArraySize);
    record.local_stats.assign(local.begin(), local.end());
    for (const auto& remote : elements(all.remoteStatisticsArray, all.remoteStatisticsArraySize)) {
      record.remote_stats.push_back({copyOf(remote.userId), remote});
    }
  });
}

void CloudEventCallback::onUserVoiceVolume(const morvun::SdkVolumeInfo* userVolumes,
                                           uint32_t userVolumesCount, uint32_t totalVolume) {
  postData(EventId::onUserVoiceVolume, [&](DataEventRecord& record) {
    for (const auto& user : elements(userVolumes, userVolumesCount)) {
      record.volumes.push_back({copyOf(user.userId), user.volume});
    }
    record.param_u32_1 = static_cast<uint32_t>(record.volumes.size());
    record.param_u32_2 = totalVolume;
  });
}

void CloudEventCallback::onSpeedTestResult(const morvun::SdkSpeedTestResult* result) {
  if (!result) return;
  postData(EventId::onSpeedTestResult, [&](DataEventRecord& record) {
    record.ext = *result;
    record.param_str_1 = textOrEmpty(result->ip);
    record.param_str_2 = textOrEmpty(result->errMsg);
  });
}

void CloudEventCallback::onSpeedTest(const morvun::SdkSpeedTestResult* result,
                                     uint32_t finishedCount, uint32_t totalCount) {
  if (!result) return;
  postData(EventId::onSpeedTest, [&](DataEventRecord& record) {
    record.ext = *result;
    record.param_str_1 = textOrEmpty(result->ip);
    record.param_u32_1 = finishedCount;
    record.param_u32_2 = totalCount;
  });
}

void CloudEventCallback::onRecvCustomCmdMsg(const char* userId, int32_t cmdId, uint32_t opaque,
                                            const uint8_t* message, uint32_t messageSize) {
  const auto bytes = elements(message, messageSize);
  LOG_INFO << "onRecvCustomCmdMsg: message:" << Printable(bytes).text();
  postData(EventId::onRecvCustomCmdMsg, [&](DataEventRecord& record) {
    record.param_str_1 = textOrEmpty(userId);
    record.param_32_1 = cmdId;
    record.param_u32_1 = opaque;
    record.copyBytes(bytes.data(), bytes.size());
    record.param_u32_2 = static_cast<uint32_t>(bytes.size());
  });
}

void CloudEventCallback::onMissCustomCmdMsg(const char* userId, int32_t cmdId, int32_t opaque1,
                                            int32_t opaque2) {
  postData(EventId::onMissCustomCmdMsg, [&](DataEventRecord& record) {
    record.param_str_1 = textOrEmpty(userId);
    record.param_32_1 = cmdId;
    record.param_32_2 = opaque1;
    record.param_32_3 = opaque2;
  });
}

void CloudEventCallback::onRecvSEIMsg(const char* userId, const uint8_t* message,
                                      uint32_t messageSize) {
  const auto bytes = elements(message, messageSize);
  LOG_INFO << "onRecvSEIMsg: message:" << Printable(bytes).text();
  postData(EventId::onRecvSEIMsg, [&](DataEventRecord& record) {
    record.param_str_1 = textOrEmpty(userId);
    record.copyBytes(bytes.data(), bytes.size());
    record.param_u32_1 = static_cast<uint32_t>(bytes.size());
  });
}

}  // namespace vexa
