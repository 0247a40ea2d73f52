/*
 * Advances each started playback by a clock and reads no audio. Starting an id creates its entry
 * and (re)arms one repeating timeline task; on each tick that task moves the entries that have an
 * observer and aren't paused, reporting start, progress and completion on the timeline's thread.
 * Callers reach the same entries under mutex_, so once a stop has returned, that id gets no
 * further report.
 */
#include "music.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

constexpr int32_t kDurationMS = 300;
constexpr int32_t kStepMS = 50;

}  // namespace

template <class Change>
void Music::change(int32_t id, Change apply) {
  const std::lock_guard lock(mutex_);
  // An unknown or already stopped id is ignored.
  if (const auto found = playbacks_.find(id); found != playbacks_.end()) apply(found->second);
}

void Music::startPlayMusic(AudioMusicParam param) {
  tap(__func__, static_cast<const AudioMusicParam*>(&param));
  const std::lock_guard lock(mutex_);
  // Starting an id again resets it whole, observer included, so the observer must be set after
  // each start.
  playbacks_[param.id] = {};
  // The shared key replaces the earlier task, so several playbacks still advance once per step.
  timeline_.every("music", Timeline::Interval(kStepMS), [this] { advance(); });
}

void Music::setMusicObserver(int32_t id, IMusicPlayObserver* observer) {
  tap(__func__, id, observer);
  change(id, [=](Playback& playback) { playback.observer = observer; });
}

void Music::stopPlayMusic(int32_t id) {
  tap(__func__, id);
  const std::lock_guard lock(mutex_);
  playbacks_.erase(id);
}

void Music::pausePlayMusic(int32_t id) {
  tap(__func__, id);
  change(id, [](Playback& playback) { playback.paused = true; });
}

void Music::resumePlayMusic(int32_t id) {
  tap(__func__, id);
  change(id, [](Playback& playback) { playback.paused = false; });
}

void Music::seekMusicToPosInTime(uint32_t id, uint32_t position) {
  tap(__func__, id, position);
  // The minimum is taken unsigned, before the cast: 4000000000 becomes 300, where casting first
  // would make it negative.
  const auto within = static_cast<int32_t>(std::min<uint32_t>(position, kDurationMS));
  change(static_cast<int32_t>(id), [=](Playback& playback) { playback.position = within; });
}

uint32_t Music::getMusicDurationInMS(const char* path) {
  return answer(uint32_t{kDurationMS}, __func__, path);
}

void Music::advance() {
  const std::lock_guard lock(mutex_);
  for (auto& [id, playback] : playbacks_) {
    if (!playback.observer || playback.paused) continue;
    if (!std::exchange(playback.announced, true)) playback.observer->onStart(id, 0);
    // After a seek to 280 this gives 300, not 330, so the equality below is sure to be met.
    playback.position = std::min(playback.position + kStepMS, kDurationMS);
    playback.observer->onPlayProgress(id, playback.position, kDurationMS);
    // The observer is cleared before the last call, which leaves the entry idle instead of
    // completing again on the next tick.
    if (playback.position == kDurationMS)
      std::exchange(playback.observer, nullptr)->onComplete(id, 0);
  }
}

}  // namespace standin
