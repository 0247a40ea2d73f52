// Sharing a screen or a window.
#include <cstdlib>

#include "vexa/forward.h"
#include "vexa/methods.h"
#include "vexa/shared_steps.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

// A window handle has 32 significant bits, and is widened with its sign. Null for a text that
// doesn't begin with such a number.
void* parseHandle(const std::string& text) {
  const long long number = std::strtoll(text.c_str(), nullptr, 10);
  const bool fits = number >= INT32_MIN && number <= INT32_MAX;
  return fits ? reinterpret_cast<void*>(static_cast<intptr_t>(number)) : nullptr;
}

}  // namespace

napi_value selectScreenCaptureTarget(Call& call, VexaCloud& cloud) {
  morvun::ScreenCaptureSourceInfo source;
  js::ShortText sourceId, sourceName;
  morvun::Rect rect;
  morvun::ScreenCaptureProperty property;
  if (!call.read({{"type", source.type},
                  {"sourceId", sourceId},
                  {"sourceName", sourceName},
                  {"isMinimizeWindow", source.isMinimizeWindow},
                  {"captureRect.left", rect.left},
                  {"captureRect.top", rect.top},
                  {"captureRect.right", rect.right},
                  {"captureRect.bottom", rect.bottom},
                  {"captureMouse", property.captureMouse},
                  {"highlightWindow", property.highlightWindow},
                  {"highPerformance", property.highPerformance},
                  {"highLightColor", property.highLightColor},
                  {"highLightWidth", property.highLightWidth},
                  {"captureChildWindow", property.captureChildWindow}})) {
    return nullptr;
  }
  if (source.type < 0 || source.type > 2) source.type = -1;  // the SDK's "unknown"
  source.sourceId = parseHandle(sourceId);
  source.sourceName = sourceName.c_str();
  LOG_INFO << "vexa_electron: selectScreenCaptureTarget sourceId:" << source.sourceId;
  cloud.selectScreenCaptureTarget(&source, &rect, &property);
  return nullptr;
}

napi_value startScreenCapture(Call& call, VexaCloud& cloud) {
  int32_t streamType = 0;
  morvun::VideoEncParam param;
  if (!call.expectEither(1, 7) || !call.next({{"streamType", streamType}})) return nullptr;
  if (call.fetch() == 1) {
    LOG_INFO << "vexa_electron: startScreenCapture";
    cloud.startScreenCapture(nullptr, streamType, nullptr);
  } else if (readEncoderParam(call, param)) {
    LOG_INFO << "vexa_electron: startScreenCapture " << param
             << "|enableAdjustRes:" << param.enableAdjustRes;
    cloud.startScreenCapture(nullptr, streamType, &param);
  }
  return nullptr;
}

napi_value pauseScreenCapture(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::pauseScreenCapture);
}

napi_value resumeScreenCapture(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::resumeScreenCapture);
}

napi_value stopScreenCapture(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopScreenCapture);
}

napi_value setSubStreamEncoderParam(Call& call, VexaCloud& cloud) {
  morvun::VideoEncParam param;
  if (!call.expect(6) || !readEncoderParam(call, param)) return nullptr;
  LOG_INFO << "vexa_electron: setSubStreamEncoderParam " << param;
  cloud.setSubStreamEncoderParam(&param);
  return nullptr;
}

napi_value setSubStreamMixVolume(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::setSubStreamMixVolume, "volume");
}

napi_value changeShareWindows(Call& call, VexaCloud& cloud, void (VexaCloud::*operation)(void*)) {
  js::ShortText text;
  if (!call.read({{"window", text}})) return nullptr;
  if (void* window = parseHandle(text)) {
    LOG_INFO << "vexa_electron: " << call.name() << " window:" << window;
    (cloud.*operation)(window);
  } else {
    LOG_ERROR << "vexa_electron: " << call.name() << " accross with wrong window ID:" << text;
  }
  return nullptr;
}

napi_value clearShareWindows(Call& call, VexaCloud& cloud, void (VexaCloud::*operation)()) {
  LOG_INFO << "vexa_electron: " << call.name() << ".";
  (cloud.*operation)();
  return nullptr;
}

}  // namespace vexa::methods
