// Playing music files into the room. Without the SDK's music manager, nothing happens.
#include <iterator>
#include <memory>
#include <utility>

#include "base/text.h"
#include "vexa/forward.h"
#include "vexa/instance.h"
#include "vexa/methods.h"
#include "vexa/shared_steps.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

using morvun::MusicManager;

// With the three arguments from `first` on as its functions. One that is no function is left out.
std::unique_ptr<VEXAMusicPlayObserver> makeObserver(Call& call, size_t first) {
  auto observer = std::make_unique<VEXAMusicPlayObserver>();
  for (size_t i = 0; i < std::size(VEXAMusicPlayObserver::kKeys); ++i) {
    const std::string key = VEXAMusicPlayObserver::kKeys[i];
    napi_value name = js::make(call.env(), key).value;
    if (!name)
      return call.raise(concat("napi_create_string_utf8 ", i == 0 ? "startCb" : key, " error."));
    observer->addJsCallback(call.env(), key, call[first + i], name);
  }
  return observer;
}

napi_value setVolume(Call& call, VexaCloud& cloud,
                     void (MusicManager::*operation)(uint32_t, uint32_t)) {
  uint32_t id = 0, volume = 0;
  if (!call.read({{"id", id}, {"volume", volume}})) return nullptr;
  LOG_INFO << "vexa_electron: " << call.name() << " id:" << id << " volume:" << volume;
  if (MusicManager* manager = cloud.getMusicManager()) (manager->*operation)(id, volume);
  return nullptr;
}

}  // namespace

napi_value startPlayMusic(Call& call, VexaCloud& cloud) {
  morvun::AudioMusicParam param(0, nullptr);
  std::string path;
  int64_t startTimeMS = 0, endTimeMS = 0;
  if (!call.expect(10) || !call.next({{"id", param.id},
                                      {"path", path},
                                      {"loopCount", param.loopCount},
                                      {"publish", param.publish},
                                      {"isShortFile", param.isShortFile},
                                      {"startTimeMS", startTimeMS},
                                      {"endTimeMS", endTimeMS}})) {
    return nullptr;
  }
  param.path = path.c_str();
  param.startTimeMS = static_cast<int32_t>(startTimeMS);
  param.endTimeMS = static_cast<int32_t>(endTimeMS);
  LOG_INFO << "vexa_electron: startPlayMusic path:" << path;

  // The SDK is used to this order: first the start, then the observer.
  MusicManager* manager = cloud.getMusicManager();
  if (!manager) return nullptr;
  manager->startPlayMusic(param);

  auto observer = makeObserver(call, 7);
  manager = observer ? cloud.getMusicManager() : nullptr;
  if (manager) g_musicObservers->handOver(*manager, param.id, std::move(observer));
  return nullptr;
}

napi_value stopPlayMusic(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &MusicManager::stopPlayMusic, "id");
}

napi_value pausePlayMusic(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &MusicManager::pausePlayMusic, "id");
}

napi_value resumePlayMusic(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &MusicManager::resumePlayMusic, "id");
}

napi_value getMusicDurationInMS(Call& call, VexaCloud& cloud) {
  std::string path;
  if (!call.expect(1) || !readPath(call, path)) return nullptr;
  MusicManager* manager = cloud.getMusicManager();
  if (!manager) return nullptr;
  const uint32_t duration = manager->getMusicDurationInMS(path.c_str());
  LOG_INFO << "vexa_electron: getMusicDurationInMS duration:" << duration;
  return call.check(js::make(call.env(), duration));
}

napi_value seekMusicToPosInTime(Call& call, VexaCloud& cloud) {
  uint32_t id = 0, position = 0;
  if (!call.read({{"id", id}, {"position", position}})) return nullptr;
  LOG_INFO << "vexa_electron: seekMusicToPosInTime id:" << id << " position: " << position;
  if (MusicManager* manager = cloud.getMusicManager()) manager->seekMusicToPosInTime(id, position);
  return nullptr;
}

napi_value setAllMusicVolume(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &MusicManager::setAllMusicVolume, "volume");
}

napi_value setMusicPlayoutVolume(Call& call, VexaCloud& cloud) {
  return setVolume(call, cloud, &MusicManager::setMusicPlayoutVolume);
}

napi_value setMusicPublishVolume(Call& call, VexaCloud& cloud) {
  return setVolume(call, cloud, &MusicManager::setMusicPublishVolume);
}

}  // namespace vexa::methods
