// Mixing the streams of several users into one. The outcome arrives as an event.
#include <deque>
#include <vector>

#include "base/text.h"
#include "js/handle_scope.h"
#include "vexa/instance.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

constexpr int32_t kStopMixing = -1;

// The mixed users, with the texts that they point to. A deque never moves its elements.
struct MixUsers {
  std::vector<morvun::MixUser> entries;
  std::deque<std::string> texts;
};

bool readUser(Call& call, napi_value element, MixUsers& users) {
  napi_value mix[6] = {};
  napi_value rect[4] = {};
  const auto fetch = [&call](napi_value object, const char* name, const char* list,
                             napi_value* values, size_t index, int line = __builtin_LINE()) {
    values[index] = js::getProperty(call.env(), object, name);
    if (values[index]) return true;
    call.raiseNamed(
        concat("napi_get_named_property ", name, " ", list, "[", std::to_string(index), "] error."),
        line);
    return false;
  };
  const auto fetchMix = [&](size_t i, const char* name) {
    return fetch(element, name, "args_mix", mix, i);
  };
  const auto fetchRect = [&](size_t i, const char* name) {
    return fetch(mix[2], name, "args_rect", rect, i);
  };
  const auto readMix = [&](size_t i, js::Argument into) {
    return call.convert(mix[i], "args_mix", i, into);
  };
  const auto readRect = [&](size_t i, js::Argument into) {
    return call.convert(rect[i], "args_rect", i, into);
  };

  morvun::MixUser& user = users.entries.emplace_back();
  std::string& userId = users.texts.emplace_back();
  std::string& roomId = users.texts.emplace_back();
  // The order decides which of several faults JavaScript hears of.
  // clang-format off
  const bool complete =
      fetchMix(0, "userId") && readMix(0, {"argx_mix[0]", userId}) &&
      fetchMix(1, "roomId") && readMix(1, {"args_mix[1]", roomId}) &&
      fetchMix(2, "rect") &&
      fetchRect(0, "left") && fetchRect(1, "top") &&
      fetchRect(2, "right") && fetchRect(3, "bottom") &&
      fetchMix(3, "zOrder") && fetchMix(4, "pureAudio") && fetchMix(5, "streamType") &&
      readRect(0, {"left", user.rect.left}) && readRect(1, {"top", user.rect.top}) &&
      readRect(2, {"right", user.rect.right}) && readRect(3, {"bottom", user.rect.bottom}) &&
      readMix(3, {"zOrder", user.zOrder}) && readMix(4, {"pureAudio", user.pureAudio}) &&
      readMix(5, {"streamType", user.streamType});
  // clang-format on
  user.userId = userId.c_str();
  user.roomId = nullIfEmpty(roomId);
  return complete;
}

void logUser(uint32_t index, const morvun::MixUser& user) {
  LOG_INFO << "vexa_electron: setMixTranscodingConfig mixUsers|" << index
           << "|userId:" << user.userId << "|roomId:" << (user.roomId ? user.roomId : "null")
           << "|streamType:" << user.streamType << "|rect:" << user.rect.left << ","
           << user.rect.top << "," << user.rect.right << "," << user.rect.bottom;
}

// False after a TypeError, and also if a getter has destroyed the instance.
bool readUsers(Call& call, napi_value array, MixUsers& users) {
  const uint64_t destroyedBefore = g_destroyedInstances;
  uint32_t length = 0;  // stays 0 for anything but an array
  napi_get_array_length(call.env(), array, &length);

  // Not `length`, which a sparse array can claim to be anything; but the SDK never gets null.
  users.entries.reserve(1);
  for (uint32_t i = 0; i < length; ++i) {
    js::HandleScope scope(call.env());
    napi_value element = nullptr;
    if (!scope.isOpen()) {
      call.raiseNamed("napi_open_handle_scope scope error.");
    } else if (napi_get_element(call.env(), array, i, &element) != napi_ok) {
      call.raiseNamed("napi_get_element result error.");
    }
    if (!element || !readUser(call, element, users)) return false;
    if (g_destroyedInstances != destroyedBefore) return false;
    logUser(i, users.entries.back());
    if (!scope.close()) break;
  }
  users.entries.resize(length);
  return true;
}

}  // namespace

napi_value setMixTranscodingConfig(Call& call, VexaCloud& cloud) {
  morvun::TranscodingConfig config;
  if (!call.expectEither(1, 15) || !call.next({{"mode", config.mode}})) return nullptr;
  if (config.mode == kStopMixing) {
    LOG_INFO << "vexa_electron: setMixTranscodingConfig null";
    cloud.setMixTranscodingConfig(nullptr);
    return nullptr;
  }

  std::string backgroundImage, streamId;
  napi_value array = nullptr;
  MixUsers users;
  if (!call.next({{"appId", config.appId},
                  {"bizId", config.bizId},
                  {"videoWidth", config.videoWidth},
                  {"videoHeight", config.videoHeight},
                  {"videoBitrate", config.videoBitrate},
                  {"videoFramerate", config.videoFramerate},
                  {"videoGOP", config.videoGOP},
                  {"audioSampleRate", config.audioSampleRate},
                  {"audioBitrate", config.audioBitrate},
                  {"audioChannels", config.audioChannels},
                  {"backgroundColor", config.backgroundColor},
                  {"backgroundImage", backgroundImage},
                  {"streamId", streamId},
                  {"mixUsers", array}}) ||
      !readUsers(call, array, users)) {
    return nullptr;
  }
  config.backgroundImage = backgroundImage.c_str();
  config.streamId = streamId.c_str();
  config.mixUsersArray = users.entries.data();
  config.mixUsersArraySize = static_cast<uint32_t>(users.entries.size());
  LOG_INFO << "vexa_electron: setMixTranscodingConfig|mode:" << config.mode
           << "|streamId:" << streamId;
  cloud.setMixTranscodingConfig(&config);
  return nullptr;
}

}  // namespace vexa::methods
