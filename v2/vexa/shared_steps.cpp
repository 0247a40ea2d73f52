#include "vexa/shared_steps.h"

namespace vexa::methods {

bool readEncoderParam(js::Call& call, morvun::VideoEncParam& param, int line) {
  return call.next({{"videoResolution", param.videoResolution},
                    {"resMode", param.resMode},
                    {"videoFps", param.videoFps},
                    {"videoBitrate", param.videoBitrate},
                    {"minVideoBitrate", param.minVideoBitrate},
                    {"enableAdjustRes", param.enableAdjustRes}},
                   line);
}

LogStream& operator<<(LogStream& stream, const morvun::VideoEncParam& param) {
  return stream << "resolution:" << param.videoResolution << "|resMode:" << param.resMode
                << "|fps:" << param.videoFps << "|bitrate:" << param.videoBitrate
                << "|minVideoBitrate:" << param.minVideoBitrate;
}

bool readPath(js::Call& call, std::string& path, int line) {
  const auto type = call.typeOf(call[0], js::Call::kTypeofFailed, line);
  if (type == napi_string) return call.next({{"path", path}}, line);
  call.raise("invalid arguments: expects args[0]/path to be string.", line);
  return false;
}

}  // namespace vexa::methods
