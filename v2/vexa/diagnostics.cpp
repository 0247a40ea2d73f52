// The tests of the devices and of the network. Their results arrive as events or frames.
#include "vexa/forward.h"
#include "vexa/instance.h"
#include "vexa/methods.h"
#include "vexa/unit.h"

namespace vexa::methods {

napi_value startCameraDeviceTest(Call& call, VexaCloud& cloud) {
  LOG_INFO << "vexa_electron: startCameraDeviceTest";
  if (!call.expect(1)) return nullptr;
  g_cameraTestRender->setJsCallback(call.env(), call.info());
  if (auto* manager = cloud.getDeviceManager())
    manager->startCameraDeviceTest(g_cameraTestRender.get());
  return nullptr;
}

napi_value stopCameraDeviceTest(Call& call, VexaCloud& cloud) {
  forward(call, cloud, &morvun::DeviceManager::stopCameraDeviceTest);
  g_cameraTestRender->releaseJsCallback();
  return nullptr;
}

napi_value startMicDeviceTest(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &morvun::DeviceManager::startMicDeviceTest, "interval");
}

napi_value stopMicDeviceTest(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &morvun::DeviceManager::stopMicDeviceTest);
}

napi_value startSpeakerDeviceTest(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &morvun::DeviceManager::startSpeakerDeviceTest, "path");
}

napi_value stopSpeakerDeviceTest(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &morvun::DeviceManager::stopSpeakerDeviceTest);
}

napi_value startSpeedTest(Call& call, VexaCloud& cloud) {
  morvun::SpeedTestParams params;
  std::string userId, userSig;
  if (!call.read({{"appId", params.sdkAppId},
                  {"userId", userId},
                  {"userSig", userSig},
                  {"expectedUpBandwidth", params.expectedUpBandwidth},
                  {"expectedDownBandwidth", params.expectedDownBandwidth}})) {
    return nullptr;
  }
  params.userId = userId.c_str();
  params.userSig = userSig.c_str();
  LOG_INFO << "vexa_electron: startSpeedTest appid:" << params.sdkAppId << "|userId:" << userId
           << "|expectedUpBandwidth:" << params.expectedUpBandwidth
           << "|expectedDownBandwidth:" << params.expectedDownBandwidth;
  if (params.expectedUpBandwidth != 0 && params.expectedDownBandwidth != 0) {
    LOG_INFO << "vexa_electron: startSpeedTest new way";
    cloud.startSpeedTest(&params);
  } else {
    LOG_INFO << "vexa_electron: startSpeedTest old way";
    cloud.startBasicSpeedTest(params.sdkAppId, params.userId, params.userSig);
  }
  return nullptr;
}

napi_value stopSpeedTest(Call& call, VexaCloud& cloud) {
  return forward(call, cloud, &VexaCloud::stopSpeedTest);
}

}  // namespace vexa::methods
