// bench_probe.node: the floors, and an SDK thread that calls the module's sinks. Times are in
// nanoseconds. Errors of Node-API are not looked at: a floor does the least that works.
#include <node_api.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "base/log_line.h"
#include "base/mmap_log_appender.h"
#include "platform/platform.h"
#include "tap.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace standin;

constexpr vexa::SourceFile kUnit(R"(..\v2\vexa)");
// One I420 frame: 1920 * 1080 is 2,073,600 bytes of brightness, and half as much again for colour
// makes 3,110,400.
constexpr uint32_t kWidth = 1920, kHeight = 1080, kFrameBytes = kWidth * kHeight * 3 / 2;

// Picks up the sinks while they are registered.
struct Sinks final : Tap {
  // Looks at the type of each argument, not at the operation's name. A later registration of the
  // same kind replaces the pointer kept before, and so does a null one.
  bool onCall(const char* /*operation*/, std::span<const Argument> arguments,
              Result /*result*/) override {
    for (const Argument& argument : arguments) {
      if (const auto* sink = std::get_if<ICloudEventCallback*>(&argument)) events = *sink;
      if (const auto* sink = std::get_if<IVideoRenderCallback*>(&argument)) render = *sink;
      if (const auto* sink = std::get_if<IVodPlayerRenderCallback*>(&argument)) player = *sink;
    }
    return false;
  }
  bool wantsSilence() override { return true; }

  // All three are null until a call that carries such a sink has passed onCall. The exports that
  // use them don't check, so the script must register its callbacks first.
  ICloudEventCallback* events = nullptr;
  IVideoRenderCallback* render = nullptr;
  IVodPlayerRenderCallback* player = nullptr;
} g_sinks;

// Filling it with ones writes to every page, so no timed copy has to pay for the first touch of
// its source.
std::vector<uint8_t> g_pixels(kFrameBytes, 1);
// Borrows the storage of g_pixels, so it must be defined after it, and the vector must never be
// resized.
const SdkVideoFrame g_frame{
    .data = g_pixels.data(), .length = kFrameBytes, .width = kWidth, .height = kHeight};

// The SDK's thread: one for the whole run, like a real one, so that no time includes a thread's
// first steps. Whoever gave it a task waits for that before the next.
std::binary_semaphore g_given(0), g_done(0);
// These plain variables have no lock. The semaphores order the access: g_given hands over g_task,
// and g_done hands back g_start and g_end.
std::function<void()> g_task;
Clock::time_point g_start, g_end;

// The clock is read right beside the task, so that neither waking up nor signalling counts.
[[noreturn]] void runSdkThread() {
  for (;;) {
    g_given.acquire();
    g_start = Clock::now();
    g_task();
    g_end = Clock::now();
    g_done.release();
  }
}

// Returns at once. Each call needs exactly one g_done.acquire() after it and before the next call,
// or else the new task would overwrite one that may still run.
void onSdkThread(std::function<void()> task) {
  g_task = std::move(task);
  g_given.release();
}

// Holds up to two arguments. Node-API fills the places of those not given with undefined. The
// handles are valid only during the callback, so tasks capture converted values instead.
struct Args {
  Args(napi_env environment, napi_callback_info info) : env(environment) {
    size_t count = std::size(values);
    napi_get_cb_info(env, info, &count, values, nullptr, nullptr);
  }
  // The value stays 0 if the argument is not a number, so a count left out means no rounds and a
  // hold left out means no lock.
  int32_t number(size_t index) const {
    int32_t value = 0;
    napi_get_value_int32(env, values[index], &value);
    return value;
  }
  // Asks for the length first and then copies. The room is length + 1 because Node-API also writes
  // the final zero, which falls on the string's own terminator.
  std::string text(size_t index) const {
    size_t length = 0;
    napi_get_value_string_utf8(env, values[index], nullptr, 0, &length);
    std::string value(length, '\0');
    napi_get_value_string_utf8(env, values[index], value.data(), length + 1, nullptr);
    return value;
  }

  napi_env env;
  napi_value values[2] = {};
};

napi_value nanoseconds(napi_env env, Clock::duration time) {
  napi_value value = nullptr;
  napi_create_double(env, std::chrono::duration<double, std::nano>(time).count(), &value);
  return value;
}

napi_value stopTapping(napi_env /*env*/, napi_callback_info /*info*/) {
  setStandInTap(nullptr);
  return nullptr;
}

// The time that the task took on its thread.
napi_value finish(napi_env env, napi_callback_info /*info*/) {
  // Must come before the subtraction: until the semaphore is taken, the other thread may still be
  // writing both times.
  g_done.acquire();
  return nanoseconds(env, g_end - g_start);
}

// The time from the start of the task until now.
napi_value finishHere(napi_env env, napi_callback_info /*info*/) {
  // Read before the wait, so that the wait does not count. g_start may be read only after it.
  const Clock::time_point now = Clock::now();
  g_done.acquire();
  return nanoseconds(env, now - g_start);
}

// A method call

napi_value bareMethod(napi_env env, napi_callback_info info) {
  const Args args(env, info);
  args.text(0);
  args.number(1);
  // A fixed text, so that the method's floor holds the two argument reads and one write, but no
  // formatting.
  vexa::platform::writeStandardOutput(
      "2026-01-02 03:04:05.006|INFO |vexa:46 vexa_electron: startRemoteView userId:alice "
      "streamType:0\n");
  return nullptr;
}

// A log line: (count, folder), and (count)

std::mutex g_logMutex;
std::optional<vexa::MmapLogAppender> g_appender;

napi_value logLines(napi_env env, napi_callback_info info) {
  const Args args(env, info);
  // Only the first call's folder counts. Later calls go on with the same appender.
  if (!g_appender) g_appender.emplace(args.text(1), "bench");
  // What LogWriter does, without the echo.
  vexa::LogLine::setOutput([](const char* data, int32_t len) {
    // Taken once for each line, so its cost is part of the result.
    const std::lock_guard lock(g_logMutex);
    g_appender->write(data, static_cast<size_t>(len));
  });
  const std::string userId = "alice";
  const Clock::time_point start = Clock::now();
  for (int32_t i = args.number(0); i > 0; --i) {
    LOG_INFO << "vexa_electron: startRemoteView userId:" << userId << " streamType:" << i;
  }
  return nanoseconds(env, Clock::now() - start);
}

// The floor for logLines: the same kind of line, formatted with snprintf into one buffer that each
// round overwrites, and written nowhere.
napi_value printLines(napi_env env, napi_callback_info info) {
  static char line[4000];
  const Clock::time_point start = Clock::now();
  for (int32_t i = Args(env, info).number(0); i > 0; --i) {
    // Whole milliseconds since the epoch. For example, 1767323045006 gives the second 1767323045
    // for localTime and the rest 6, which prints as 006.
    const auto now =
        std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    const std::tm t = vexa::platform::localTime(now / 1000);
    const int length = std::snprintf(line, sizeof line,
                                     "%04d-%02d-%02d %02d:%02d:%02d.%03d|INFO |vexa:%d "
                                     "vexa_electron: startRemoteView userId:%s streamType:%d\n",
                                     t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                                     t.tm_sec, static_cast<int>(now % 1000), __LINE__, "alice", i);
    if (length <= 0) return nullptr;
  }
  return nanoseconds(env, Clock::now() - start);
}

// A full block's move: (folder, microseconds). Another open of the day file keeps its lock for
// that long, if it is not 0, while the call runs into it. The time is from the release, or else
// from the call's start, to the call's end.

struct Mover {
  // The first writeUntilMove only reaches a block's boundary, and its count is dropped, since the
  // block may have been partly full. The second starts at a boundary, so it counts a whole block.
  explicit Mover(const std::string& folder) : appender(folder, "vexa_electron") {
    dayFile = folder + vexa::platform::kSeparator + appender.dayFileName();
    writeUntilMove();
    linesInBlock = writeUntilMove();
  }

  static uint64_t sizeOf(const std::string& path) {
    const auto status = vexa::platform::fileStatus(path);
    // A file that does not exist yet counts as empty, so the move that creates it shows as a
    // change of size too.
    return status ? status->size : 0;
  }
  // The line that moves the block opens the next one.
  size_t writeUntilMove() {
    // A move shows as a new size of the day file. The count includes the line that caused it: if
    // the third line changes the size, the loop body has run twice and the result is 3.
    const uint64_t before = sizeOf(dayFile);
    size_t count = 1;
    for (writeLine(); sizeOf(dayFile) == before; writeLine()) ++count;
    return count;
  }
  void writeLine() { appender.write(kLine.data(), kLine.size()); }

  // Every line has the same length, so the count found in the constructor also holds for later
  // blocks.
  static constexpr std::string_view kLine =
      "2026-01-02 03:04:05.006|INFO |vexa:46 vexa_electron: startRemoteView userId:alice "
      "streamType:0\n";
  vexa::MmapLogAppender appender;
  std::string dayFile;
  size_t linesInBlock;
};
std::optional<Mover> g_mover;

napi_value moveBlock(napi_env env, napi_callback_info info) {
  const Args args(env, info);
  if (!g_mover) g_mover.emplace(args.text(0));
  // Stops one line short of the move. With 100 lines in a block, 99 are written here, and the
  // timed call below writes the 100th.
  for (size_t i = 1; i < g_mover->linesInBlock; ++i) g_mover->writeLine();
  const auto hold = std::chrono::microseconds(args.number(1));
  std::binary_semaphore locked(0);
  Clock::time_point start;
  std::thread holder;
  if (hold.count() > 0) {
    holder = std::thread([&] {
      vexa::platform::File file;
      file.open(g_mover->dayFile, vexa::platform::OpenMode::kAppend);
      // Only now may the caller write: the file is open, so the call is sure to run into it.
      locked.release();
      std::this_thread::sleep_for(hold);
      // Read just before the close, so that the time held on purpose is left out.
      start = Clock::now();
      file.close();
    });
    locked.acquire();
  } else {
    start = Clock::now();
  }
  g_mover->writeLine();
  const Clock::time_point end = Clock::now();
  // Needed before `start` is read, because the holder writes it, and before the locals that it
  // captured by reference go away.
  if (holder.joinable()) holder.join();
  return nanoseconds(env, end - start);
}

// Special events: (count), and (count, function)

napi_value sendEvents(napi_env env, napi_callback_info info) {
  // The count is read here, on the JavaScript thread, because env must not be used on another one.
  onSdkThread([count = Args(env, info).number(0)] {
    for (int32_t i = 0; i < count; ++i) g_sinks.events->onFirstVideoFrame("alice", i, 640, 360);
  });
  return nullptr;
}

// The numbers that an event does not use stay 0, as the last two do for {i, 640, 360}.
struct BareEvent {
  int32_t numbers[5];
  std::string texts[2];
};

void deliverBareEvent(napi_env env, napi_value function, void* /*context*/, void* data) {
  // Takes over the event that sendBareEvents allocated, and frees it once the function has been
  // called.
  const std::unique_ptr<BareEvent> event(static_cast<BareEvent*>(data));
  napi_value args[9];
  napi_create_string_utf8(env, "onFirstVideoFrame", NAPI_AUTO_LENGTH, &args[0]);
  for (size_t i = 0; i < 5; ++i) napi_create_int32(env, event->numbers[i], &args[1 + i]);
  for (size_t i = 0; i < 2; ++i) {
    napi_create_string_utf8(env, event->texts[i].data(), event->texts[i].size(), &args[6 + i]);
  }
  // The ninth argument, after the name, five numbers and two texts. It also serves as `this`.
  napi_get_undefined(env, &args[8]);
  napi_call_function(env, args[8], function, 9, args, nullptr);
}

napi_value sendBareEvents(napi_env env, napi_callback_info info) {
  const Args args(env, info);
  napi_value name = nullptr;
  napi_threadsafe_function function = nullptr;
  napi_create_string_utf8(env, "bare", NAPI_AUTO_LENGTH, &name);
  // The 0 leaves the queue without a limit, so the blocking calls below never wait. With a limit
  // they could wait for the JavaScript thread while that waits in finish. The 1 stands for the SDK
  // thread, the only user.
  napi_create_threadsafe_function(env, args.values[1], nullptr, name, 0, 1, nullptr, nullptr,
                                  nullptr, deliverBareEvent, &function);
  onSdkThread([function, count = args.number(0)] {
    for (int32_t i = 0; i < count; ++i) {
      napi_call_threadsafe_function(function, new BareEvent{{i, 640, 360}, {"alice", ""}},
                                    napi_tsfn_blocking);
    }
    // Gives up the one use. Events already in the queue are still delivered before the function
    // goes away.
    napi_release_threadsafe_function(function, napi_tsfn_release);
  });
  return nullptr;
}

// A rendered frame: (userId), and twice (that user's buffer)

napi_value renderFrame(napi_env env, napi_callback_info info) {
  // The task owns a copy of the text, since it may run after this callback has returned.
  onSdkThread([userId = Args(env, info).text(0)] {
    g_sinks.render->onRenderVideoFrame(userId.c_str(), 0, &g_frame);
  });
  return nullptr;
}

napi_value copyFrame(napi_env env, napi_callback_info info) {
  void* data = nullptr;
  // The task gets a bare address. The caller must keep the buffer alive until finish, and it must
  // hold at least kFrameBytes.
  napi_get_buffer_info(env, Args(env, info).values[0], &data, nullptr);
  onSdkThread([data] { std::memcpy(data, g_pixels.data(), kFrameBytes); });
  return nullptr;
}

napi_threadsafe_function g_frameFunction = nullptr;

// (function), for copyAndPostFrame. It doesn't keep the process alive.
napi_value setFrameFunction(napi_env env, napi_callback_info info) {
  napi_value name = nullptr;
  napi_create_string_utf8(env, "bare", NAPI_AUTO_LENGTH, &name);
  // Without a delivery callback, Node-API calls the function itself, with no arguments. It stays
  // for the whole run, and copyAndPostFrame needs it to be set first.
  napi_create_threadsafe_function(env, Args(env, info).values[0], nullptr, name, 0, 1, nullptr,
                                  nullptr, nullptr, nullptr, &g_frameFunction);
  napi_unref_threadsafe_function(env, g_frameFunction);
  return nullptr;
}

napi_value copyAndPostFrame(napi_env env, napi_callback_info info) {
  void* data = nullptr;
  napi_get_buffer_info(env, Args(env, info).values[0], &data, nullptr);
  onSdkThread([data] {
    std::memcpy(data, g_pixels.data(), kFrameBytes);
    // Posted after the copy, so that the function finds the whole frame in the buffer.
    napi_call_threadsafe_function(g_frameFunction, nullptr, napi_tsfn_blocking);
  });
  return nullptr;
}

// A player's frame

napi_value playFrame(napi_env /*env*/, napi_callback_info /*info*/) {
  onSdkThread([] { g_sinks.player->onVodVideoFrame(&g_frame); });
  return nullptr;
}

// The floor for a frame that passes through a buffer in between: one copy on the SDK thread and
// one here into a new ArrayBuffer. The result adds both times and leaves out the handover. It
// takes g_done itself, so a finish after it would wait forever.
napi_value copyFrameTwice(napi_env env, napi_callback_info /*info*/) {
  // Made and zeroed at the first call, before any clock is read.
  static std::vector<uint8_t> between(kFrameBytes);
  onSdkThread([] { std::memcpy(between.data(), g_pixels.data(), kFrameBytes); });
  g_done.acquire();
  const Clock::time_point start = Clock::now();
  void* data = nullptr;
  napi_value buffer = nullptr;
  napi_create_arraybuffer(env, kFrameBytes, &data, &buffer);
  std::memcpy(data, between.data(), kFrameBytes);
  return nanoseconds(env, (g_end - g_start) + (Clock::now() - start));
}

napi_value init(napi_env env, napi_value exports) {
  setStandInTap(&g_sinks);
  // Detached because the thread never ends, and destroying a joinable std::thread would terminate
  // the process.
  std::thread(runSdkThread).detach();
// Exports each function under its own C++ name, so renaming one also changes what scripts must
// call.
#define EXPORT(function) \
  { #function, nullptr, function, nullptr, nullptr, nullptr, napi_default, nullptr }
  const napi_property_descriptor functions[] = {
      EXPORT(stopTapping), EXPORT(finish),           EXPORT(finishHere),
      EXPORT(bareMethod),  EXPORT(logLines),         EXPORT(printLines),
      EXPORT(sendEvents),  EXPORT(sendBareEvents),   EXPORT(renderFrame),
      EXPORT(copyFrame),   EXPORT(setFrameFunction), EXPORT(copyAndPostFrame),
      EXPORT(playFrame),   EXPORT(copyFrameTwice),   EXPORT(moveBlock)};
  napi_define_properties(env, exports, std::size(functions), functions);
  return exports;
}

}  // namespace

NAPI_MODULE(bench_probe, init)
