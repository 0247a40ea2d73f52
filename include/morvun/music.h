/*
 * Starts, steers and mixes music by a number that the caller chooses, and reports each piece's
 * start, progress and end to the observer set for that number. As in the other tables, the order
 * of the declarations fixes the positions.
 */
#pragma once

#include "parameters.h"

namespace morvun {

// Called on the SDK's threads, until the shared instance is destroyed.
class IMusicPlayObserver {
 public:
  virtual ~IMusicPlayObserver() = default;
  virtual void onStart(int32_t id, int32_t errCode) = 0;
  virtual void onPlayProgress(int32_t id, int32_t curPtsMS, int32_t durationMS) = 0;
  virtual void onComplete(int32_t id, int32_t errCode) = 0;
};

// Plays music files into the room.
class MusicManager {
 public:
  // clang-format off
  MORVUN_RESERVED(0) MORVUN_RESERVED(1) MORVUN_RESERVED(2) MORVUN_RESERVED(3)
  MORVUN_RESERVED(4)
  virtual void setMusicObserver(int32_t id, IMusicPlayObserver* observer) = 0;
  // The parameter goes by value, so its size and layout are part of the contract too.
  virtual void startPlayMusic(AudioMusicParam param) = 0;
  virtual void stopPlayMusic(int32_t id) = 0;
  virtual void pausePlayMusic(int32_t id) = 0;
  virtual void resumePlayMusic(int32_t id) = 0;
  virtual void setAllMusicVolume(uint32_t volume) = 0;
  // The id is unsigned here but signed in stopPlayMusic, so convert it explicitly.
  virtual void setMusicPublishVolume(uint32_t id, uint32_t volume) = 0;
  virtual void setMusicPlayoutVolume(uint32_t id, uint32_t volume) = 0;
  MORVUN_RESERVED(13) MORVUN_RESERVED(14) MORVUN_RESERVED(15)
  virtual uint32_t getMusicDurationInMS(const char* path) = 0;
  virtual void seekMusicToPosInTime(uint32_t id, uint32_t position) = 0;
  // clang-format on

 protected:
  ~MusicManager() = default;
};

}  // namespace morvun
