// The list of the screens and windows that can be shared.
#include <algorithm>
#include <span>
#include <utility>

#include "base/text.h"
#include "vexa/methods.h"
#include "vexa/shared_steps.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

// The pixels as red, green, blue, alpha. An image without a buffer gives zeros.
js::Made makePixels(napi_env env, const morvun::ImageBuffer& image) {
  std::span<uint8_t> pixels;
  const js::Made made = js::makeZeroedArrayBuffer(env, image.length, pixels);
  if (image.buffer) std::copy_n(image.buffer, pixels.size(), pixels.data());
  for (size_t i = 0; i + 2 < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
  return made;
}

bool setImage(Call& call, napi_value source, const char* label, const morvun::ImageBuffer& image) {
  napi_env env = call.env();
  const js::Made made = js::makeObject(env);
  const auto set = [&](const char* name, js::Made value) {
    return call.set(made.value, name, value, concat(label, "_", name));
  };
  return call.check(made, label) && set("width", js::make(env, image.width)) &&
         set("height", js::make(env, image.height)) && set("length", js::make(env, image.length)) &&
         set("buffer", makePixels(env, image)) &&
         call.set(source, concat(label, "BGRA").c_str(), made, label);
}

napi_value makeSource(Call& call, const morvun::ScreenCaptureSourceInfo& info) {
  napi_env env = call.env();
  const auto id = static_cast<int32_t>(reinterpret_cast<intptr_t>(info.sourceId));
  napi_value source = call.check(js::makeObject(env), "source_item");
  const bool complete =
      source && call.set(source, "type", js::make(env, info.type), "source_type") &&
      call.set(source, "isMinimizeWindow", js::make(env, info.isMinimizeWindow),
               "isMinimizeWindow") &&
      call.set(source, "sourceId", js::make(env, std::to_string(id)), "source_id") &&
      call.set(source, "sourceName", js::make(env, textOrEmpty(info.sourceName)), "source_name") &&
      setImage(call, source, "thumb", info.thumbBGRA) &&
      setImage(call, source, "icon", info.iconBGRA);
  return complete ? source : nullptr;
}

}  // namespace

napi_value getScreenCaptureSources(Call& call, VexaCloud& cloud) {
  int64_t thumbWidth = 0, thumbHeight = 0, iconWidth = 0, iconHeight = 0;
  if (!call.read({{"thumbWidth", thumbWidth},
                  {"thumbHeight", thumbHeight},
                  {"iconWidth", iconWidth},
                  {"iconHeight", iconHeight}})) {
    return nullptr;
  }
  const morvun::Size thumb{static_cast<int32_t>(thumbWidth), static_cast<int32_t>(thumbHeight)};
  const morvun::Size icon{static_cast<int32_t>(iconWidth), static_cast<int32_t>(iconHeight)};
  const SdkList<morvun::ScreenCaptureSourceList> list(cloud.getScreenCaptureSources(&thumb, &icon));
  const uint32_t count = list ? list->getCount() : 0;
  LOG_INFO << "vexa_electron: getScreenCaptureSources size:" << count;

  napi_value sources = call.check(js::makeArray(call.env(), count), "js_source_list");
  for (uint32_t i = 0; sources && i < count; ++i) {
    napi_value source = makeSource(call, list->getSourceInfo(i));
    if (!source || !call.setElement(sources, i, source, "source_item")) return nullptr;
  }
  return sources;
}

}  // namespace vexa::methods
