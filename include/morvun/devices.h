#pragma once

#include "callbacks.h"

namespace morvun {

enum class DeviceType : int32_t { kMicrophone = 0, kSpeaker = 1, kCamera = 2 };

// The caller releases the list once. Its texts live until then.
class DeviceList {
 public:
  // clang-format off
  MORVUN_RESERVED(0)
  virtual uint32_t getCount() = 0;
  virtual const char* getDeviceName(uint32_t index) = 0;
  virtual const char* getDevicePID(uint32_t index) = 0;
  MORVUN_RESERVED(4)
  virtual void release() = 0;
  // clang-format on

 protected:
  ~DeviceList() = default;
};

// Stays the SDK's: the caller never releases it.
class DeviceInfo {
 public:
  // clang-format off
  MORVUN_RESERVED(0) MORVUN_RESERVED(1)
  virtual const char* getDevicePID() = 0;
  virtual const char* getDeviceName() = 0;
  // clang-format on

 protected:
  ~DeviceInfo() = default;
};

// Cameras, microphones and speakers, and their tests.
class DeviceManager {
 public:
  // clang-format off
  MORVUN_RESERVED(0)
  virtual DeviceList* getDevicesList(DeviceType type) = 0;
  virtual void setCurrentDevice(DeviceType type, const char* deviceId) = 0;
  virtual DeviceInfo* getCurrentDevice(DeviceType type) = 0;
  virtual void setCurrentDeviceVolume(DeviceType type, uint32_t volume) = 0;
  virtual uint32_t getCurrentDeviceVolume(DeviceType type) = 0;
  virtual void setCurrentDeviceMute(DeviceType type, bool mute) = 0;
  virtual bool getCurrentDeviceMute(DeviceType type) = 0;
  MORVUN_RESERVED(8)
  virtual void startCameraDeviceTest(IVideoRenderCallback* callback) = 0;
  MORVUN_RESERVED(10)
  virtual void stopCameraDeviceTest() = 0;
  MORVUN_RESERVED(12)
  virtual void startMicDeviceTest(uint32_t interval) = 0;
  virtual void stopMicDeviceTest() = 0;
  virtual void startSpeakerDeviceTest(const char* path) = 0;
  virtual void stopSpeakerDeviceTest() = 0;
  // clang-format on

 protected:
  ~DeviceManager() = default;
};

}  // namespace morvun
