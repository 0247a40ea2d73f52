// Asking for video frames, and registering the buffers that they are copied into.
#include <optional>
#include <utility>

#include "vexa/instance.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

struct BufferArguments {
  FrameBuffer buffer;
  uint32_t pixelFormat = 0;
};

// The steps of the four buffer methods, whose last three arguments are the same. Nothing after a
// TypeError or an ERROR line; the registration then stays as it was.
std::optional<BufferArguments> readBuffer(Call& call, size_t count, Call::Arguments leading,
                                          size_t bufferIndex) {
  BufferArguments read;
  if (!call.expect(count) || !call.next(leading) ||
      !call.next({{"width", read.buffer.width},
                  {"height", read.buffer.height},
                  {"pixelformat", read.pixelFormat}})) {
    return std::nullopt;
  }
  if (read.pixelFormat != 1 && read.pixelFormat != 3 && read.pixelFormat != 5) {
    LOG_ERROR << "vexa_electron: pixel format " << read.pixelFormat << " not supported.";
    return std::nullopt;
  }
  if (read.buffer.width == 0 || read.buffer.height == 0) return read;  // no buffer is meant

  std::optional<js::HeldBuffer> memory = js::HeldBuffer::of(call.env(), call[bufferIndex]);
  if (!memory) {
    LOG_ERROR << "vexa_electron: " << call.name() << " napi_get_buffer_info error";
    return std::nullopt;
  }
  read.buffer.memory = std::move(*memory);
  return read;
}

std::optional<BufferArguments> readOwnBuffer(Call& call) {
  napi_value buffer = nullptr;
  return readBuffer(call, 4, {{"buffer", buffer}}, 0);
}

napi_value setUserBuffer(Call& call, const char* label) {
  std::string userId;
  napi_value buffer = nullptr;
  int32_t streamType = 0;
  auto read =
      readBuffer(call, 6, {{"userId", userId}, {"buffer", buffer}, {"streamType", streamType}}, 1);
  if (!read) return nullptr;
  if (g_videoRender) g_videoRender->setJsRenderBuffer(std::move(read->buffer), userId, streamType);
  LOG_INFO << "vexa_electron: " << call.name() << label << userId;
  return nullptr;
}

}  // namespace

napi_value setRemoteVideoBuffer(Call& call) { return setUserBuffer(call, " userId"); }

napi_value setSubVideoBuffer(Call& call) { return setUserBuffer(call, " userId:"); }

napi_value setLocalVideoBuffer(Call& call) {
  auto read = readOwnBuffer(call);
  if (!read) return nullptr;
  if (g_videoRender) g_videoRender->setJsRenderBuffer(std::move(read->buffer), "", 0);
  LOG_INFO << "vexa_electron: setLocalVideoBuffer userId is local";
  return nullptr;
}

napi_value setCameraTestVideoBuffer(Call& call) {
  auto read = readOwnBuffer(call);
  if (!read) return nullptr;
  if (g_cameraTestRender) g_cameraTestRender->setJsRenderBuffer(std::move(read->buffer));
  LOG_INFO << "vexa_electron: setCameraTestVideoBuffer pixelFormat:" << read->pixelFormat;
  return nullptr;
}

napi_value addLocalVideoRenderCallback(Call& call, VexaCloud& cloud) {
  napi_value callback = nullptr;
  uint32_t pixelFormat = 0;
  if (!call.read({{"callback", callback}, {"pixelformate", pixelFormat}})) return nullptr;
  g_videoRender->addLocalVideoRenderCallback(call.env(), call.info());
  cloud.setLocalVideoRenderCallback(pixelFormat, 1, g_videoRender.get());
  return nullptr;
}

napi_value removeLocalVideoRenderCallback(Call& /*call*/, VexaCloud& cloud) {
  g_videoRender->removeVideoRenderCallback("");
  cloud.setLocalVideoRenderCallback(0, 0, nullptr);
  return nullptr;
}

napi_value addRemoteVideoRenderCallback(Call& call, VexaCloud& cloud) {
  std::string userId;
  napi_value callback = nullptr;
  uint32_t pixelFormat = 0;
  if (!call.read({{"userId", userId}, {"callback", callback}, {"pixelformate", pixelFormat}}))
    return nullptr;
  g_videoRender->addRemoteVideoRenderCallback(call.env(), userId, callback, call[0]);
  cloud.setRemoteVideoRenderCallback(userId.c_str(), pixelFormat, 1, g_videoRender.get());
  return nullptr;
}

napi_value removeRemoteVideoRenderCallback(Call& call, VexaCloud& cloud) {
  std::string userId;
  if (!call.read({{"userId", userId}})) return nullptr;
  g_videoRender->removeVideoRenderCallback(userId);
  cloud.setRemoteVideoRenderCallback(userId.c_str(), 0, 0, nullptr);
  return nullptr;
}

}  // namespace vexa::methods
