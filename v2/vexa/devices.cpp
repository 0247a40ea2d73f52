// Listing and choosing cameras, microphones and speakers. Each body serves several methods, one
// for each kind of device. Whatever the SDK gives as null makes the result undefined.
#include "base/text.h"
#include "vexa/methods.h"
#include "vexa/shared_steps.h"
#include "vexa/unit.h"

namespace vexa::methods {
namespace {

using morvun::DeviceManager;
using morvun::DeviceType;

// The last two parameters only decide what is raised if Node-API fails.
napi_value makeDevice(Call& call, std::string_view name, std::string_view id, const char* nameLabel,
                      bool nameFailsQuietly) {
  napi_env env = call.env();
  napi_value device = call.check(js::makeObject(env), "device");
  const js::Made madeName = js::make(env, name);
  if (!device || !call.check(madeName, nameLabel)) return nullptr;
  const bool named = nameFailsQuietly ? napi_set_named_property(env, device, "deviceName",
                                                                madeName.value) == napi_ok
                                      : call.set(device, "deviceName", madeName, nameLabel);
  return named && call.set(device, "deviceId", js::make(env, id), "pid") ? device : nullptr;
}

}  // namespace

napi_value getDevicesList(Call& call, VexaCloud& cloud, DeviceType type) {
  DeviceManager* manager = cloud.getDeviceManager();
  const SdkList<morvun::DeviceList> list(manager ? manager->getDevicesList(type) : nullptr);
  if (!list) return nullptr;
  const uint32_t count = list->getCount();
  LOG_INFO << "vexa_electron: " << call.name() << " size:" << count;

  napi_value devices = call.check(js::makeArray(call.env(), count), "js_dev_list");
  for (uint32_t i = 0; devices && i < list->getCount(); ++i) {
    // Copied, in case the list reuses one buffer for its texts.
    const std::string name(textOrEmpty(list->getDeviceName(i)));
    napi_value device = makeDevice(call, name, textOrEmpty(list->getDevicePID(i)), "device_name",
                                   /*nameFailsQuietly=*/type == DeviceType::kSpeaker);
    if (!device || !call.setElement(devices, i, device, "js_dev_list")) return nullptr;
  }
  return devices;
}

napi_value getCurrentDevice(Call& call, VexaCloud& cloud, DeviceType type) {
  DeviceManager* manager = cloud.getDeviceManager();
  morvun::DeviceInfo* info = manager ? manager->getCurrentDevice(type) : nullptr;
  if (!info) return nullptr;
  const char* id = info->getDevicePID();
  const char* name = info->getDeviceName();
  LOG_INFO << "vexa_electron: " << call.name() << " deviceId:" << id << "|deviceName:" << name;
  return id && name ? makeDevice(call, name, id, "dev_name", /*nameFailsQuietly=*/false) : nullptr;
}

napi_value setCurrentDevice(Call& call, VexaCloud& cloud, DeviceType type) {
  constexpr const char* kArgumentNames[] = {"micId", "speakerId", "deviceId"};  // by DeviceType
  js::ShortText id;
  if (!call.read({{kArgumentNames[static_cast<int32_t>(type)], id}})) return nullptr;
  LOG_INFO << "vexa_electron: " << call.name() << " deviceId:" << id;
  if (DeviceManager* manager = cloud.getDeviceManager())
    manager->setCurrentDevice(type, id.c_str());
  return nullptr;
}

napi_value getDeviceVolume(Call& call, VexaCloud& cloud, DeviceType type) {
  DeviceManager* manager = cloud.getDeviceManager();
  if (!manager) return nullptr;
  const uint32_t volume = manager->getCurrentDeviceVolume(type);
  LOG_INFO << "vexa_electron: " << call.name() << " volume:" << volume;
  return call.check(js::make(call.env(), volume), "js_volume");
}

napi_value setDeviceVolume(Call& call, VexaCloud& cloud, DeviceType type) {
  uint32_t volume = 0;
  if (!call.read({{"volume", volume}})) return nullptr;
  LOG_INFO << "vexa_electron: " << call.name() << " volume:" << volume;
  if (DeviceManager* manager = cloud.getDeviceManager())
    manager->setCurrentDeviceVolume(type, volume);
  return nullptr;
}

napi_value getDeviceMute(Call& call, VexaCloud& cloud, DeviceType type) {
  DeviceManager* manager = cloud.getDeviceManager();
  if (!manager) return nullptr;
  const bool mute = manager->getCurrentDeviceMute(type);
  LOG_INFO << "vexa_electron: " << call.name() << " mute:" << mute;
  return call.check(js::make(call.env(), mute));
}

napi_value setDeviceMute(Call& call, VexaCloud& cloud, DeviceType type) {
  bool mute = false;
  if (!call.read({{"mute", mute}})) return nullptr;
  LOG_INFO << "vexa_electron: " << call.name() << " mute :" << mute;
  if (DeviceManager* manager = cloud.getDeviceManager()) manager->setCurrentDeviceMute(type, mute);
  return nullptr;
}

}  // namespace vexa::methods
