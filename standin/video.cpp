/*
 * Produces the pictures for three outputs, each from its own keyed task on a shared timeline, and
 * a fixed list of capture sources. Each tick makes a fresh picture, converts it to the format its
 * output asks for at that moment, and hands it to the output's sink. Starting an output again
 * replaces its task.
 */
#include "video.h"

#include <algorithm>

namespace standin {
namespace {

void render(Video::Output& output, const char* userId, int32_t streamType, const Picture& picture) {
  // A named copy, because the frame below points into it during the callback.
  Picture converted = picture.in(output.pixelFormat);
  const SdkVideoFrame frame = converted.frame();
  output.sink.call(&IVideoRenderCallback::onRenderVideoFrame, userId, streamType, &frame);
}

// All of one colour, and no larger than the test picture.
class PlainImage {
 public:
  // Negative sizes become 0 and large ones shrink: 500 by -1 gives 320 by 0, an image without
  // bytes.
  explicit PlainImage(Size size)
      : width_(static_cast<uint32_t>(std::clamp<int32_t>(size.width, 0, Picture::kWidth))),
        height_(static_cast<uint32_t>(std::clamp<int32_t>(size.height, 0, Picture::kHeight))) {
    for (uint32_t i = 0; i < width_ * height_; ++i)
      bytes_.insert(bytes_.end(), {200, 120, 40, 255});
  }

  // Points into this object, so the buffer is valid only while the image lives.
  ImageBuffer buffer() const {
    return {bytes_.data(), static_cast<uint32_t>(bytes_.size()), width_, height_};
  }

 private:
  uint32_t width_, height_;
  std::vector<uint8_t> bytes_;
};

class SourceList final : public ScreenCaptureSourceList {
 public:
  SourceList(Size thumbSize, Size iconSize) : thumb_(thumbSize), icon_(iconSize) {}

  uint32_t getCount() override { return answer(2U, __func__); }

  // Index 0 is the screen and any other index the window. The image buffers belong to the list, so
  // they are gone after release().
  ScreenCaptureSourceInfo getSourceInfo(uint32_t index) override {
    const bool screen = index == 0;
    // The id is the index plus one, so that the first source doesn't get a null id.
    return answer(
        ScreenCaptureSourceInfo{.type = screen ? 1 : 0,
                                .sourceId = reinterpret_cast<void*>(uintptr_t{index} + 1),
                                .sourceName = screen ? "Stand-in screen" : "Stand-in window",
                                .thumbBGRA = thumb_.buffer(),
                                .iconBGRA = icon_.buffer()},
        __func__, index);
  }

  void release() override {
    tap(__func__);
    // The list has to come from new, as it does in newSourceList().
    delete this;
  }

 private:
  PlainImage thumb_, icon_;
};

}  // namespace

void Video::startLocalPreview() {
  timeline_.every("local", Picture::kInterval, [this] {
    Picture captured = Picture::now();
    // The destination starts as a copy of the source, so without a process callback the preview
    // shows the picture unchanged.
    Picture processed = captured;
    SdkVideoFrame source = captured.frame();
    SdkVideoFrame destination = processed.frame();
    process.call(&ILocalVideoProcessCallback::processVideoFrame, &source, &destination);
    // The callback wrote through destination into the pixels of processed, so those are what is
    // rendered.
    render(local, "", 0, processed);
  });
}

void Video::startGuestView(int32_t streamType) {
  timeline_.every("guest", Picture::kInterval,
                  [=, this] { render(guest, kGuest, streamType, Picture::now()); });
}

void Video::startCameraTest(IVideoRenderCallback* callback) {
  // Set before the task starts, so the first tick already finds the callback and its format.
  cameraTest_.set(kBGRA, callback);
  timeline_.every("camera", Picture::kInterval,
                  [this] { render(cameraTest_, "", 0, Picture::now()); });
}

void Video::stopCameraTest() {
  timeline_.cancel("camera");
  // Cancelling lets a running tick finish, but this waits for a callback in progress, and later
  // ticks find none. After the return the caller may destroy the callback.
  cameraTest_.sink.set(nullptr);
}

ScreenCaptureSourceList* newSourceList(Size thumbSize, Size iconSize) {
  return new SourceList(thumbSize, iconSize);  // until its release()
}

}  // namespace standin
