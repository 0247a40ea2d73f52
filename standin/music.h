#pragma once

#include <map>
#include <mutex>

#include "tap.h"
#include "timeline.h"

namespace standin {

// Opens no file: every one of them is a short silence.
class Music final : public MusicManager {
 public:
  void setMusicObserver(int32_t id, IMusicPlayObserver* observer) override;
  void startPlayMusic(AudioMusicParam param) override;
  void stopPlayMusic(int32_t id) override;
  void pausePlayMusic(int32_t id) override;
  void resumePlayMusic(int32_t id) override;
  void seekMusicToPosInTime(uint32_t id, uint32_t position) override;
  uint32_t getMusicDurationInMS(const char* path) override;
  void setAllMusicVolume(uint32_t volume) override { tap(__func__, volume); }
  void setMusicPublishVolume(uint32_t id, uint32_t volume) override { tap(__func__, id, volume); }
  void setMusicPlayoutVolume(uint32_t id, uint32_t volume) override { tap(__func__, id, volume); }

 private:
  // It stands still until it has an observer, which arrives after the start: no report is lost.
  struct Playback {
    IMusicPlayObserver* observer = nullptr;
    int32_t position = 0;
    bool announced = false;
    bool paused = false;
  };

  template <class Change>
  void change(int32_t id, Change apply);
  void advance();

  std::mutex mutex_;  // guards playbacks_, and is held while an observer is called
  std::map<int32_t, Playback> playbacks_;
  Timeline timeline_;  // last, so that its thread ends first
};

}  // namespace standin
