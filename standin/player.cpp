// A player that decodes nothing: every file is a second of the test picture.
#include <algorithm>
#include <atomic>
#include <utility>

#include "picture.h"
#include "sink.h"
#include "tap.h"
#include "timeline.h"

namespace standin {
namespace {

constexpr int32_t kDurationMS = 1000;

// Control calls come on the caller's thread, while events and frames go out on the timeline's. The
// two meet in position_, which is atomic, and in the sinks, which lock for themselves.
class Player final : public IKRVodPlayer {
 public:
  explicit Player(bool repeat) : repeat_(repeat) {}

  void setVodEventCallback(IVodPlayerEventCallback* callback) override {
    tap(__func__, self(), callback);
    events_.set(callback);
  }
  void setVodPlayerRenderCallback(IVodPlayerRenderCallback* callback) override {
    tap(__func__, self(), callback);
    frames_.set(callback);
  }

  void start() override {
    tap(__func__, self());
    position_ = 0;
    // The event is due at once and the first frame one interval later, so the start is reported
    // before any frame of this run.
    report(&Event::onVodPlayerStarted, int64_t{kDurationMS});
    play();
  }
  void stop() override {
    tap(__func__, self());
    // The argument tells the two ends apart: 0 for a stop on request, 1 for a file that ran out.
    halt(&Event::onVodPlayerStoped, 0);
  }
  void pause() override {
    tap(__func__, self());
    halt(&Event::onVodPlayerPaused);
  }
  void resume() override {
    tap(__func__, self());
    report(&Event::onVodPlayerResumed);
    play();
  }
  void seek(int64_t msPos) override {
    tap(__func__, self(), msPos);
    // Seeking to the end doesn't stop by itself: the next tick goes past the duration and takes
    // the branch for the end.
    position_ = std::clamp<int64_t>(msPos, 0, kDurationMS);
  }

  int32_t getDuration() override { return answer(kDurationMS, __func__, self()); }
  int32_t getWidth() override { return answer(int32_t{Picture::kWidth}, __func__, self()); }
  int32_t getHeight() override { return answer(int32_t{Picture::kHeight}, __func__, self()); }
  void mute(bool mute) override { tap(__func__, self(), mute); }
  void setVolume(int32_t volume) override { tap(__func__, self(), volume); }
  void setRate(float rate) override { tap(__func__, self(), rate); }
  void attachVEXA(VexaCloud* cloud) override { tap(__func__, self(), cloud); }
  void detachVEXA() override { tap(__func__, self()); }
  void publishVideo() override { tap(__func__, self()); }
  void publishAudio() override { tap(__func__, self()); }
  void unpublishVideo() override { tap(__func__, self()); }
  void unpublishAudio() override { tap(__func__, self()); }

 private:
  using Event = IVodPlayerEventCallback;

  // There are several players, so the tap hears which one is meant.
  IKRVodPlayer* self() { return this; }

  template <class... Call>
  void report(Call... call) {
    // The arguments are copied into the task, but the callback is looked up when it runs, so an
    // event goes to whichever callback is set by then.
    timeline_.post([=, this] { events_.call(call...); });
  }

  template <class... Call>
  void halt(Call... call) {
    // Posts have an empty key and survive this, so events already queued still arrive. A tick in
    // progress finishes first, and the event posted next follows it on the same thread.
    timeline_.cancel("play");
    report(call...);
  }

  void play() {
    // Starting or resuming while already playing replaces the task, so the speed doesn't double.
    timeline_.every("play", Picture::kInterval, [this] {
      Picture picture = Picture::now();
      // The frame points into the picture, which therefore has to outlive the call below.
      const SdkVideoFrame frame = picture.frame();
      frames_.call(&IVodPlayerRenderCallback::onVodVideoFrame, &frame);

      // From 0 the ticks give 33, 66 and so on: the 30th reports 990, and the 31st reaches 1023
      // and ends the second.
      const int64_t position = position_ += Picture::kInterval.count();
      if (position < kDurationMS) {
        events_.call(&Event::onVodPlayerProgress, position);
      } else if (repeat_) {
        // A repeat starts over without any event.
        position_ = 0;
      } else {
        // This runs inside the "play" task, whose next run is already queued; cancelling removes
        // that one.
        halt(&Event::onVodPlayerStoped, 1);
      }
    });
  }

  const bool repeat_;
  std::atomic<int64_t> position_ = 0;
  Sink<Event> events_;
  Sink<IVodPlayerRenderCallback> frames_;
  Timeline timeline_;  // last, so that its thread ends first
};

}  // namespace
}  // namespace standin

morvun::IKRVodPlayer* createKRVodPlayer(const char* mediaFilePath, bool repeat) {
  return standin::tap(__func__, mediaFilePath, repeat) ? nullptr : new standin::Player(repeat);
}

void destroyKRVodPlayer(morvun::IKRVodPlayer** player) {
  standin::tap(__func__, *player);
  // The caller's pointer is cleared before the delete, which joins the timeline's thread, so this
  // must not be called from one of the player's own callbacks.
  delete static_cast<standin::Player*>(std::exchange(*player, nullptr));
}
