#include "devices.h"

namespace standin {
namespace {

constexpr uint32_t kTestVolume = 60;

class ListOfOne final : public DeviceList {
 public:
  ListOfOne(const char* id, const char* name) : id_(id), name_(name) {}

  uint32_t getCount() override { return answer(1U, __func__); }
  const char* getDeviceName(uint32_t index) override { return answer(name_, __func__, index); }
  const char* getDevicePID(uint32_t index) override { return answer(id_, __func__, index); }

  void release() override {
    tap(__func__);
    delete this;
  }

 private:
  const char* id_;
  const char* name_;
};

}  // namespace

DeviceList* Devices::getDevicesList(DeviceType type) {
  if (tap(__func__, type)) return nullptr;
  return new ListOfOne(device(type).id, device(type).name);  // until its release()
}

void Devices::setCurrentDevice(DeviceType type, const char* deviceId) {
  tap(__func__, type, deviceId);
}

DeviceInfo* Devices::getCurrentDevice(DeviceType type) {
  return tap(__func__, type) ? nullptr : &device(type);
}

void Devices::setCurrentDeviceVolume(DeviceType type, uint32_t volume) {
  tap(__func__, type, volume);
  device(type).volume = volume;
}

uint32_t Devices::getCurrentDeviceVolume(DeviceType type) {
  return answer(device(type).volume, __func__, type);
}

void Devices::setCurrentDeviceMute(DeviceType type, bool mute) {
  tap(__func__, type, mute);
  device(type).mute = mute;
}

bool Devices::getCurrentDeviceMute(DeviceType type) {
  return answer(device(type).mute, __func__, type);
}

void Devices::startCameraDeviceTest(IVideoRenderCallback* callback) {
  tap(__func__, callback);
  video_.startCameraTest(callback);
}

void Devices::stopCameraDeviceTest() {
  tap(__func__);
  video_.stopCameraTest();
}

void Devices::startMicDeviceTest(uint32_t interval) {
  tap(__func__, interval);
  events_.repeat("mic", Timeline::Interval(interval), &Event::onTestMicVolume, kTestVolume);
}

void Devices::stopMicDeviceTest() {
  tap(__func__);
  events_.timeline.cancel("mic");
}

void Devices::startSpeakerDeviceTest(const char* path) {
  tap(__func__, path);
  events_.repeat("speaker", Timeline::Interval(100), &Event::onTestSpeakerVolume, kTestVolume);
}

void Devices::stopSpeakerDeviceTest() {
  tap(__func__);
  events_.timeline.cancel("speaker");
}

}  // namespace standin
