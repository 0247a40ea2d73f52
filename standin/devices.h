#pragma once

#include "events.h"
#include "video.h"

namespace standin {

// One microphone, one speaker and one camera.
class Devices final : public DeviceManager {
 public:
  Devices(Events& events, Video& video) : events_(events), video_(video) {}

  DeviceList* getDevicesList(DeviceType type) override;
  void setCurrentDevice(DeviceType type, const char* deviceId) override;
  DeviceInfo* getCurrentDevice(DeviceType type) override;
  void setCurrentDeviceVolume(DeviceType type, uint32_t volume) override;
  uint32_t getCurrentDeviceVolume(DeviceType type) override;
  void setCurrentDeviceMute(DeviceType type, bool mute) override;
  bool getCurrentDeviceMute(DeviceType type) override;
  void startCameraDeviceTest(IVideoRenderCallback* callback) override;
  void stopCameraDeviceTest() override;
  void startMicDeviceTest(uint32_t interval) override;
  void stopMicDeviceTest() override;
  void startSpeakerDeviceTest(const char* path) override;
  void stopSpeakerDeviceTest() override;

 private:
  struct Device final : DeviceInfo {
    Device(const char* deviceId, const char* deviceName) : id(deviceId), name(deviceName) {}
    const char* getDevicePID() override { return answer(id, __func__); }
    const char* getDeviceName() override { return answer(name, __func__); }

    const char* id;
    const char* name;
    uint32_t volume = 100;
    bool mute = false;
  };

  Device& device(DeviceType type) { return devices_.at(static_cast<size_t>(type)); }

  Events& events_;
  Video& video_;
  std::array<Device, 3> devices_{{{"standin-mic", "Stand-in microphone"},
                                  {"standin-speaker", "Stand-in speaker"},
                                  {"standin-camera", "Stand-in camera"}}};
};

}  // namespace standin
