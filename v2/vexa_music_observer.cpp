/*
 * Turns the start, progress and completion reports of a music playback into calls of JavaScript
 * functions. An SDK call becomes a MusicPlayEvent, post() picks the function by the event's type
 * and queues a copy, and calljs() later unpacks that copy into arguments. The functions must be
 * added before handOver() gives the observer to the SDK. A replaced observer loses its functions
 * but stays in memory.
 */
#include "vexa_music_observer.h"

#include <iterator>
#include <utility>

#include "base/log_line.h"
#include "js/value.h"

namespace vexa {
namespace {

constexpr SourceFile kUnit(R"(..\v2\vexa_music_observer)");

template <class... Pieces>
void warnFailed(int line, const char* function, const Pieces&... expression) {
  LogLine warning(kUnit, line, LogLevel::WARN);
  warning.stream() << "[" << kUnit.path() << ".cpp:" << line << "] [" << function
                   << "] internal assert[";
  (warning.stream() << ... << expression) << " == napi_ok]";
}

}  // namespace

void calljs(napi_env env, napi_value js_cb, MusicPlayEvent& event) {
  const int32_t values[] = {event.param_32_1, event.param_32_2, event.param_32_3};
  // Progress has a third value. Playback 7 at 1500 of 60000 ms gives js_cb(7, 1500, 60000); its
  // start with code 0 gives js_cb(7, 0).
  const size_t count = event.type == MusicPlayEvent::kProgress ? 3 : 2;

  napi_value args[std::size(values)] = {};
  for (size_t i = 0; i < count; ++i) {
    args[i] = js::make(env, values[i]).value;
    if (args[i]) continue;
    warnFailed(__LINE__, __func__, "napi_create_int32(env, event_data->param_32_", i + 1,
               ", &args[", i, "])");
  }
  napi_value undefined = js::makeUndefined(env).value;
  if (!undefined) warnFailed(__LINE__, __func__, "napi_get_undefined(env, &undefined)");
  // A null napi_value can't be passed, so undefined stands in for a failed conversion and the
  // other arguments keep their places.
  for (napi_value& argument : args) argument = argument ? argument : undefined;

  if (napi_call_function(env, undefined, js_cb, count, args, nullptr) != napi_ok) {
    warnFailed(__LINE__, __func__, "napi_call_function(env, undefined, js_cb, ", count,
               ", args, NULL)");
  }
}

void VEXAMusicPlayObserver::addJsCallback(napi_env env, const std::string& key, napi_value func,
                                          napi_value name) {
  if (callbacks[key].set(env, func, name)) return;
  warnFailed(__LINE__, "VEXAMusicPlayObserver::addJsCallback",
             "napi_create_threadsafe_function(env, func, NULL, name, 0, 1, NULL, NULL, NULL, "
             "calljs, &callbacks[key])");
}

// The entries stay in the map, so an SDK thread that is searching it in post() meets no change of
// its structure.
void VEXAMusicPlayObserver::releaseJsCallbacks() {
  for (auto& [key, function] : callbacks) function.release();
}

void VEXAMusicPlayObserver::onStart(int32_t id, int32_t errCode) {
  post({MusicPlayEvent::kStart, id, errCode}, "VEXAMusicPlayObserver::onStart");
}

void VEXAMusicPlayObserver::onPlayProgress(int32_t id, int32_t curPtsMS, int32_t durationMS) {
  post({MusicPlayEvent::kProgress, id, curPtsMS, durationMS},
       "VEXAMusicPlayObserver::onPlayProgress");
}

void VEXAMusicPlayObserver::onComplete(int32_t id, int32_t errCode) {
  post({MusicPlayEvent::kComplete, id, errCode}, "VEXAMusicPlayObserver::onComplete");
}

// The default for `line` is taken where post() is called, so a warning points at the reporting
// method.
void VEXAMusicPlayObserver::post(const MusicPlayEvent& event, const char* operation, int line) {
  // The type is the index: kProgress is 1, which gives "onPlayProgressCb". A function added under
  // a key outside kKeys is never found.
  const auto entry = callbacks.find(kKeys[event.type]);
  if (entry == callbacks.end()) return;
  const js::PostResult result =
      entry->second.postNew([&](MusicPlayEvent& record) { record = event; });
  if (result.acquireFailed) warnFailed(line, operation, "napi_acquire_threadsafe_function(cb)");
  if (result.callFailed) {
    warnFailed(line, operation, "napi_call_threadsafe_function(cb, param, napi_tsfn_blocking)");
  }
}

void MusicObservers::handOver(morvun::MusicManager& manager, int32_t id,
                              std::unique_ptr<VEXAMusicPlayObserver> observer) {
  const auto added = observers_.emplace(id, std::move(observer));
  manager.setMusicObserver(id, added->second.get());
  // Equal ids keep their order of insertion, so the new observer comes last. With a third one for
  // id 5, lower_bound() gives the first and prev() the second, whose functions go now; the first
  // lost its own when the second came.
  if (added != observers_.lower_bound(id)) std::prev(added)->second->releaseJsCallbacks();
}

}  // namespace vexa
