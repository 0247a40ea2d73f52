/*
 * Copies video frames into a buffer that JavaScript supplied, then tells JavaScript about the
 * latest one. take() fills the buffer and the report under the record's mutex; callJsVideo later
 * reads that report and passes it on. They share one record, so two queued posts may both report
 * the newer frame.
 */
#include "vexa_callback/render_frame.h"

#include <algorithm>
#include <iterator>

#include "vexa_callback/unit.h"

namespace vexa {

void RenderFrame::setBuffer(FrameBuffer buffer) {
  const std::lock_guard lock(mutex_);
  buffer_ = std::move(buffer);
  bufferIsNew_ = true;
}

bool RenderFrame::take(const morvun::SdkVideoFrame& frame) {
  const std::lock_guard lock(mutex_);
  const js::HeldBuffer::Access memory = buffer_.memory.access();
  if (!memory.bytes.data()) return false;

  bufferIsNew_ = false;
  report_.width = static_cast<int32_t>(frame.width);
  report_.height = static_cast<int32_t>(frame.height);
  // A frame of another size is reported but not copied: 1280x720 for a 640x360 buffer gives width
  // 1280, height 720 and copied 0, beside the timestamp of the last copied frame.
  report_.copied = isSameVideoSize(frame) && frame.length <= memory.bytes.size();
  if (report_.copied) copyVideoFrame(frame, memory.bytes.data());
  return true;
}

std::optional<RenderFrame::Report> RenderFrame::report() const {
  const std::lock_guard lock(mutex_);
  // With copied at 0 the report stands even for a new buffer, since it promises no pixels.
  if (!buffer_.memory.hasBytes() || (report_.copied && bufferIsNew_)) return std::nullopt;
  return report_;
}

bool RenderFrame::isSameVideoSize(const morvun::SdkVideoFrame& frame) const {
  // std::cmp_equal compares by value across signedness, so a width of -1 cannot match 4294967295.
  return std::cmp_equal(frame.width, buffer_.width) && std::cmp_equal(frame.height, buffer_.height);
}

void RenderFrame::copyVideoFrame(const morvun::SdkVideoFrame& frame, uint8_t* destination) {
  std::copy_n(frame.data, frame.length, destination);
  report_.timestamp = frame.timestamp;
  report_.rotation = frame.rotation;
}

void callJsVideo(napi_env env, napi_value js_cb, RenderFrame& record) {
  const std::optional<RenderFrame::Report> frame = record.report();
  if (!env || !frame) return;

  const js::Made made[] = {
      js::make(env, record.userId),    js::make(env, record.streamType),
      js::make(env, frame->width),     js::make(env, frame->height),
      js::make(env, frame->timestamp), js::make(env, frame->rotation),
      js::make(env, frame->copied),
  };
  napi_value args[std::size(made)];
  if (!collectArguments("callJsVideo", made, args)) return;

  if (!record.report()) {  // the buffer was another environment's, which has just ended
    LOG_ERROR << "callJsVideo frame data nullptr";
  } else if (napi_value receiver = js::makeUndefined(env).value) {
    napi_call_function(env, receiver, js_cb, std::size(args), args, nullptr);
  } else {
    LOG_ERROR << "napi_get_undefined error";
  }
}

}  // namespace vexa
