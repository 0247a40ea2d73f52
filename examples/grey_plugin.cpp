// A plugin that turns the local picture grey. `npm run build` makes build/Release/grey_plugin.*:
//
//   cloud.initializePluginManager();
//   cloud.registerPlugin('grey', pathOfTheLibrary, 1);
//   cloud.enablePlugin('grey', true);
#include <vexa/plugin.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

class GreyPlugin final : public IVideoFramePlugin {
 public:
  bool init() override { return true; }
  void uninit() override {}
  bool load(const char* /*directory*/) override { return true; }
  void stop() override {}
  bool enable(bool /*enable*/) override { return true; }
  void setParameter(const char* /*text*/) override {}
  PluginType type() override { return kVideoFramePlugin; }

  // The frames are I420: the brightness of every pixel, and then the colour, where 128 is none.
  void processFrame(SdkVideoFrame* source, SdkVideoFrame* destination) override {
    const bool fits = destination->length == 0 || destination->length >= source->length;
    if (!source->data || !destination->data || !fits) return;
    const size_t brightness =
        std::min<size_t>(size_t{source->width} * source->height, source->length);
    std::memmove(destination->data, source->data, brightness);
    std::memset(destination->data + brightness, 128, source->length - brightness);
  }
};

}  // namespace

IVEXAPlugin* createVEXAPlugin() { return new (std::nothrow) GreyPlugin; }

void destoryVEXAPlugin(IVEXAPlugin* plugin) { delete plugin; }
