/*
 * Makes the synthetic test picture and converts it for receivers. The clock alone decides the
 * content: now() fills a full-size brightness plane and two quarter-size colour planes, in() turns
 * these into four bytes per pixel, and frame() lends a view of whichever buffer the picture holds.
 */
#include "picture.h"

#include <algorithm>

namespace standin {
namespace {

constexpr size_t kPixels = size_t{Picture::kWidth} * Picture::kHeight;

// Where the two colour samples of a pixel lie: one for every two by two pixels, in two planes.
size_t blueAt(size_t pixel) {
  // Pixel 645 is row 2, column 5, so its blue sample is at 57600 + 1 * 160 + 2 = 57762, and its
  // red one 14400 further on.
  return kPixels + pixel / Picture::kWidth / 2 * (Picture::kWidth / 2) +
         pixel % Picture::kWidth / 2;
}
size_t redAt(size_t pixel) { return blueAt(pixel) + kPixels / 4; }

uint8_t clamped(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

}  // namespace

Picture Picture::now() {
  const auto time = std::chrono::steady_clock::now().time_since_epoch();
  Picture picture;
  picture.timestamp_ = std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
  picture.pixels_.resize(kPixels * 3 / 2);
  // One brightness step every 8 ms; the cast to a byte below wraps it round, which keeps the
  // stripes moving.
  const auto shift = static_cast<size_t>(picture.timestamp_ / 8);
  for (size_t pixel = 0; pixel < kPixels; ++pixel) {
    const size_t x = pixel % kWidth;
    picture.pixels_[pixel] = static_cast<uint8_t>(x + pixel / kWidth + shift);
    picture.pixels_[blueAt(pixel)] = static_cast<uint8_t>(x / 40 * 32);
    picture.pixels_[redAt(pixel)] = static_cast<uint8_t>(255 - x / 40 * 32);
  }
  return picture;
}

Picture Picture::in(uint32_t pixelFormat) const {
  Picture converted = *this;
  if (pixelFormat != kBGRA && pixelFormat != kRGBA) return converted;

  // Filling with 255 also sets the fourth byte of each pixel, alpha, which the loop leaves alone.
  converted.pixels_.assign(kPixels * 4, 255);
  const size_t red = pixelFormat == kRGBA ? 0 : 2;
  for (size_t pixel = 0; pixel < kPixels; ++pixel) {
    const int y = pixels_[pixel], u = pixels_[blueAt(pixel)] - 128, v = pixels_[redAt(pixel)] - 128;
    uint8_t* out = &converted.pixels_[pixel * 4];
    // Fixed-point factors over 256, such as 359 / 256 = 1.40. With y = 100, u = -128 and v = 127,
    // red is 278 and blue -127 before clamping, which makes them 255 and 0.
    out[red] = clamped(y + v * 359 / 256);
    out[1] = clamped(y - (u * 88 + v * 183) / 256);
    out[2 - red] = clamped(y + u * 454 / 256);
  }
  return converted;
}

morvun::SdkVideoFrame Picture::frame() {
  return {.data = pixels_.data(),
          .length = static_cast<uint32_t>(pixels_.size()),
          .width = kWidth,
          .height = kHeight,
          .timestamp = timestamp_};
}

}  // namespace standin
