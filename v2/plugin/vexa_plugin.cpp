#include "plugin/vexa_plugin.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "base/log_line.h"
#include "base/text.h"

namespace vexa {
namespace {

constexpr SourceFile kUnit(R"(..\v2\plugin\vexa_plugin)");

template <class Function>
std::string addressText(Function* function) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIXPTR, reinterpret_cast<uintptr_t>(function));
  return text;
}

}  // namespace

VEXAPlugin::VEXAPlugin(std::string id, const std::string& path, IPluginEventListener* listener)
    : id_(std::move(id)), path_(platform::utf8ToAnsi(path)), listener_(listener) {}

VEXAPlugin::~VEXAPlugin() {
  if (!plugin_) return;
  plugin_->stop();
  plugin_->uninit();
  destroy_(plugin_);
}

bool VEXAPlugin::Init() {
  if (!Load()) return false;

  const auto create = module_.find<decltype(createVEXAPlugin)>("createVEXAPlugin");
  const auto destroy = module_.find<decltype(destoryVEXAPlugin)>("destoryVEXAPlugin");
  if (!create || !destroy) {
    return fail(kPluginEntryMissing, concat("createPlugin or destoryPlugin is null, id=", id_,
                                            ",createPlugin=", addressText(create),
                                            ",destoryPlugin=", addressText(destroy)));
  }
  const std::string directory = platform::folderOfAnsiPath(path_);
  IVEXAPlugin* plugin = create();
  if (!plugin) return fail(kPluginCreateFailed, "createPlugin error, id=" + id_);

  plugin->hostContext = this;
  plugin->hostCallback = forwardPluginEvent;
  if (!plugin->init()) {
    destroy(plugin);
    return fail(kPluginInitFailed, "IVEXAPlugin::init Failed, id=" + id_);
  }
  if (!plugin->load(directory.c_str())) {
    plugin->uninit();
    destroy(plugin);
    return fail(kPluginLoadFailed, "IVEXAPlugin::load Failed, id=" + id_);
  }
  plugin_ = plugin;
  destroy_ = destroy;
  type_ = plugin->type();

  const std::string message = "VEXAPlugin succ, id=" + id_;
  LOG_INFO << message;
  forwardPluginEvent(kPluginLoaded, message.c_str(), this);
  return true;
}

bool VEXAPlugin::Load() {
  const uint32_t error = module_.open(path_);
  if (!module_.isOpen()) reportLibraryFailure(error);
  return module_.isOpen();
}

void VEXAPlugin::reportLibraryFailure(uint32_t error) {
  const std::string message =
      concat("load plugin error, id=", id_, ",Error=", std::to_string(error));
  forwardPluginEvent(kPluginLibraryFailed, message.c_str(), this);
  LOG_ERROR << message;
}

bool VEXAPlugin::fail(PluginEventCode code, const std::string& message, int line) {
  FreeModule();
  LogLine(kUnit, line, LogLevel::ERROR).stream() << message;
  forwardPluginEvent(code, message.c_str(), this);
  return false;
}

bool VEXAPlugin::Enable(bool enable) {
  if (!plugin_ || !plugin_->enable(enable)) return false;
  enabled_ = enable;
  return true;
}

void VEXAPlugin::setParameter(const std::string& text) {
  if (plugin_) plugin_->setParameter(text.c_str());
}

void VEXAPlugin::forwardPluginEvent(int32_t code, const char* message, void* context) {
  const auto* self = static_cast<const VEXAPlugin*>(context);
  if (self && self->listener_) self->listener_->onPluginEvent(self->id_.c_str(), code, message);
}

}  // namespace vexa
