#pragma once

#include <morvun/music.h>
#include <node_api.h>

#include <map>
#include <memory>
#include <string>

#include "js/thread_safe_function.h"

namespace vexa {

// One report of a playback, on its way to the JavaScript thread.
struct MusicPlayEvent {
  enum Type : uint32_t { kStart, kProgress, kComplete };

  Type type = kStart;
  int32_t param_32_1 = 0;  // the id
  int32_t param_32_2 = 0;  // the result code, or the position
  int32_t param_32_3 = 0;  // the duration
};

void calljs(napi_env env, napi_value js_cb, MusicPlayEvent& event);

// Carries the reports of one playback to its three JavaScript functions.
class VEXAMusicPlayObserver final : public morvun::IMusicPlayObserver {
 public:
  // The keys, by MusicPlayEvent::Type.
  static constexpr const char* kKeys[] = {"onStartCb", "onPlayProgressCb", "onCompleteCb"};

  // Only before the SDK is given the observer: its threads read the map without a lock.
  void addJsCallback(napi_env env, const std::string& key, napi_value func, napi_value name);
  void releaseJsCallbacks();

  void onStart(int32_t id, int32_t errCode) override;
  void onPlayProgress(int32_t id, int32_t curPtsMS, int32_t durationMS) override;
  void onComplete(int32_t id, int32_t errCode) override;

 private:
  void post(const MusicPlayEvent& event, const char* operation, int line = __builtin_LINE());

  std::map<std::string, js::ThreadSafeFunction<MusicPlayEvent, calljs>, std::less<>> callbacks;
};

// Owns the observers of one SDK instance, which may call any of them until it is destroyed. For the
// JavaScript thread.
class MusicObservers {
 public:
  // Gives the SDK the observer for that id, and lets go of the functions of the one before it.
  void handOver(morvun::MusicManager& manager, int32_t id,
                std::unique_ptr<VEXAMusicPlayObserver> observer);

 private:
  std::multimap<int32_t, std::unique_ptr<VEXAMusicPlayObserver>> observers_;  // an id's latest last
};

}  // namespace vexa
