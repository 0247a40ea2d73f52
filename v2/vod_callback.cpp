/*
 * Carries a video player's events and frames from the player's threads to JavaScript. Each event
 * travels in a record of its own, while frames overwrite one shared record to which every queued
 * call refers. The two callJs functions later turn a record into arguments and call the JavaScript
 * function. Failures logs what goes wrong on either side and, through any(), stops a call whose
 * arguments are incomplete.
 */
#include "vod_callback.h"

#include <new>
#include <span>

#include "base/log_line.h"
#include "js/value.h"

namespace vexa {
namespace {

constexpr SourceFile kUnit(R"(..\v2\vod_callback)");
constexpr std::chrono::milliseconds kProgressInterval(100);

// By VodEventRecord::Type.
constexpr struct {
  const char* name;
  const char* number;  // its name in the log; null if the event has none
} kEvents[] = {
    {"onVodPlayerStarted", "msLength"}, {"onVodPlayerProgress", "msPos"},
    {"onVodPlayerPaused", nullptr},     {"onVodPlayerResumed", nullptr},
    {"onVodPlayerStoped", "reason"},    {"onVodPlayerError", "error"},
};

// Writes the ERROR lines of one operation: "[unit:line][IKRVodPlayer::operation] call error...".
class Failures {
 public:
  explicit Failures(const char* operation) : operation_(operation) {}

  // The default for `line` is the caller's line. The check() methods take it the same way and pass
  // it on, so the log shows where the failed call was made and not a line in this class.
  void report(const char* call, std::initializer_list<const char*> ending = {},
              int line = __builtin_LINE()) {
    // Never reset, so one failure counts for as long as the object lives. Use a new object for
    // each operation.
    any_ = true;
    LogLine error(kUnit, line, LogLevel::ERROR);
    error.stream() << "[" << kUnit.path() << ":" << line << "][IKRVodPlayer::" << operation_ << "] "
                   << call << " error";
    for (const char* piece : ending) error.stream() << piece;
  }

  napi_value check(js::Made made, std::initializer_list<const char*> ending = {},
                   int line = __builtin_LINE()) {
    if (!made.value) report(made.call, ending, line);
    return made.value;
  }

  void check(js::PostResult result, const char* ending, int line = __builtin_LINE()) {
    if (result.acquireFailed) report("napi_acquire_threadsafe_function", {ending}, line);
    if (result.callFailed) report("napi_call_threadsafe_function", {ending}, line);
  }

  bool any() const { return any_; }

 private:
  const char* operation_;
  bool any_ = false;
};

void setFunction(Failures& failures, js::ThreadSafeFunctionBase& target, napi_env env,
                 napi_value function, std::string_view resourceName) {
  napi_value name = failures.check(js::make(env, resourceName), {"!"});
  if (!target.set(env, function, name)) failures.report("napi_create_threadsafe_function", {"!"});
}

void releaseFunction(js::ThreadSafeFunctionBase& target, const char* operation) {
  if (!target.release()) Failures(operation).report("napi_release_threadsafe_function", {"!"});
}

// Unless a value is missing.
void callFunction(Failures& failures, napi_env env, napi_value function,
                  std::span<const napi_value> args) {
  napi_value receiver = failures.check(js::makeUndefined(env));
  // Asked only after the receiver is made, so that this one test covers the receiver and all the
  // arguments converted before it with the same Failures.
  if (failures.any()) return;
  if (napi_call_function(env, receiver, function, args.size(), args.data(), nullptr) != napi_ok) {
    failures.report("napi_call_function");
  }
}

}  // namespace

void callJsVodEvent(napi_env env, napi_value jsFunction, VodEventRecord& record) {
  // Node passes a null env when the function is torn down with calls still queued. No value can be
  // made then.
  if (!env) return;
  const auto& event = kEvents[record.type];
  Failures failures(event.name);

  napi_value args[2] = {};
  if (event.number) {
    // Relies on the order of the enum: kStarted and kProgress come first and carry a time in
    // param_64, while a stop or an error has its number in param_32. Position 61500 becomes
    // ("onVodPlayerProgress", 61500).
    const bool isTime = record.type <= VodEventRecord::kProgress;
    const int32_t number = isTime ? static_cast<int32_t>(record.param_64) : record.param_32;
    args[1] = failures.check(js::make(env, number), {" by ", event.number, "!"});
  }
  args[0] = failures.check(js::make(env, std::string_view(event.name)), {"!"});
  // An event without a number, such as a pause, passes the name alone, so the empty second slot
  // never reaches JavaScript.
  callFunction(failures, env, jsFunction, {args, event.number ? 2U : 1U});
}

void VodEventCallback::setEventCallback(napi_env env, napi_value function) {
  Failures failures("setEventCallback");
  setFunction(failures, event_callback_, env, function, "vod event callback");
}

void VodEventCallback::release() { releaseFunction(event_callback_, "setEventCallback"); }

void VodEventCallback::onVodPlayerProgress(int64_t msPos) {
  // Leaves before the clock is touched, so a report that nobody hears can't hold back the first
  // one after a function is set.
  if (!event_callback_.isSet()) return;
  {
    const std::lock_guard lock(event_mutex_);
    const Clock::time_point now = Clock::now();
    // Measured from the last report that was passed on, not the last that came in. After one at 0
    // ms, those at 60 and 100 are dropped and one at 101 passes. The very first passes because
    // there is no tick yet.
    if (last_progress_tick_ && now - *last_progress_tick_ <= kProgressInterval) return;
    last_progress_tick_ = now;
  }
  post({VodEventRecord::kProgress, 0, msPos});
}

void VodEventCallback::post(const VodEventRecord& event) {
  Failures(kEvents[event.type].name)
      .check(event_callback_.postNew([&](VodEventRecord& record) { record = event; }), "!");
}

void callJsVodVideoFrame(napi_env env, napi_value jsFunction, VodFrameRecord& record) {
  if (!env) return;
  Failures failures("onVodVideoFrame");
  const auto number = [&](auto value, const char* name) {
    return failures.check(js::make(env, static_cast<int32_t>(value)), {" ", name});
  };

  // Held until all five values are made, so that they belong to the same frame even if a player
  // thread is bringing the next one.
  std::unique_lock lock(record.mutex);
  const napi_value args[] = {
      number(record.width, "width"),
      number(record.height, "height"),
      number(record.timestamp, "timestamp"),
      number(record.rotation, "rotation"),
      // The bytes must be copied anyway, so they go straight into memory that every host accepts.
      failures.check(
          {"napi_create_external_arraybuffer", js::copyToArrayBuffer(env, record.bytes)}),
  };
  // Given up before JavaScript runs; otherwise copyFrame() would block the player's thread for as
  // long as the function takes.
  lock.unlock();
  callFunction(failures, env, jsFunction, args);
}

void VodRenderCallback::setVodPlayerRenderCallback(napi_env env, napi_value object) {
  Failures failures("setVodPlayerRenderCallback");
  napi_value function = js::getProperty(env, object, "onVodVideoFrame");
  if (!function) failures.report("napi_get_named_property", {"!"});
  setFunction(failures, frame_callback_, env, function, "vod local video callback");
}

void VodRenderCallback::release() {
  releaseFunction(frame_callback_, "setVodPlayerRenderCallback");
}

// The try covers the whole body, so a failed allocation in copyFrame() ends here and doesn't
// travel into the SDK's thread.
int32_t VodRenderCallback::onVodVideoFrame(const morvun::SdkVideoFrame* frame) try {
  if (frame_callback_.isSet()) {
    copyFrame(*frame_record_, *frame);
    // Each queued call holds its own reference, so the record lives until the last of them is
    // done, even if this object goes first.
    Failures("onVodVideoFrame").check(frame_callback_.post(frame_record_->newRef()), "");
  }
  return 0;
} catch (const std::bad_alloc&) {
  return 0;  // a frame that there is no room for is skipped
}

// A frame without data leaves the one before it, which is then delivered once more.
void VodRenderCallback::copyFrame(VodFrameRecord& record, const morvun::SdkVideoFrame& frame) {
  if (!frame.data) return;
  const std::lock_guard lock(record.mutex);
  // Copied because the JavaScript call reads the bytes later. The vector keeps its memory, so a
  // frame no longer than an earlier one needs no allocation.
  record.bytes.assign(frame.data, frame.data + frame.length);
  record.width = frame.width;
  record.height = frame.height;
  record.timestamp = frame.timestamp;
  record.rotation = frame.rotation;
}

}  // namespace vexa
