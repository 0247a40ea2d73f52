// Every plugin of the tests; the definition of KIND chooses its fault. It reports each call that it
// gets as an event with the code 100, and takes orders through setParameter.
#include <vexa/plugin.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace {

constexpr bool is(std::string_view kind) { return kind == KIND; }

// Shared by the plugins of one library, and gone when that is unloaded.
int g_initialised = 0;
std::mutex g_mutex;
std::condition_variable g_released;
bool g_holding = false;

#ifdef KIND_NO_FRAMES
using Base = IVEXAPlugin;
#else
using Base = IVideoFramePlugin;
#endif

class TestPlugin final : public Base {
 public:
  ~TestPlugin() override { report("destroy"); }

  bool init() override {
    report("init " + std::to_string(++g_initialised));
    return !is("bad_init");
  }

  bool load(const char* directory) override {
    report(std::string("load ") + directory);
    return !is("bad_load");
  }

  PluginType type() override {
    report("type");
    return is("other_type") ? 2 : kVideoFramePlugin;
  }

  void uninit() override { report("uninit"); }

  void stop() override {
    if (thread_.joinable()) thread_.join();
    report("stop");
  }

  bool enable(bool enable) override {
    report(enable ? "enable" : "disable");
    return !refusing_;
  }

  void setParameter(const char* text) override {
    const std::string order = text;
    report("parameter " + order);
    refusing_ = order == "refuse";
    if (order == "thread" && !thread_.joinable()) {
      thread_ = std::thread([this] {
        hostCallback(1, "ignored", nullptr);
        hostCallback(-7, nullptr, hostContext);
        hostCallback(8, "from a thread", hostContext);
      });
    }
    if (order == "hold" || order == "release") {
      const std::lock_guard lock(g_mutex);
      g_holding = order == "hold";
      g_released.notify_all();
    }
  }

#ifndef KIND_NO_FRAMES
  // Adds the source's first byte to the destination's.
  void processFrame(SdkVideoFrame* source, SdkVideoFrame* destination) override {
    report("frame");
    std::unique_lock lock(g_mutex);
    g_released.wait(lock, [] { return !g_holding; });
    destination->data[0] = static_cast<uint8_t>(destination->data[0] + source->data[0]);
    destination->width = 999;
  }
#endif

 private:
  void report(const std::string& call) { hostCallback(100, call.c_str(), hostContext); }

  bool refusing_ = false;
  std::thread thread_;
};

}  // namespace

IVEXAPlugin* createVEXAPlugin() { return is("no_object") ? nullptr : new TestPlugin; }

#ifndef KIND_NO_DESTROY
void destoryVEXAPlugin(IVEXAPlugin* plugin) { delete plugin; }
#endif
