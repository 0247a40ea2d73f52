#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "control/callbacks.h"
#include "tap.h"

namespace standin {

// One result that a test chose. The operation takes the member that has its type.
struct Answer {
  int64_t number = 0;
  const char* text = nullptr;
  ScreenCaptureSourceInfo source;
};

// The tests' tap. It records the calls, hands out the chosen results and remembers the callbacks
// that the SDK was given, for as long as the SDK's promises allow them to be called. Thread-safe.
class Recorder final : public Tap {
 public:
  bool onCall(const char* operation, std::span<const Argument> arguments, Result result) override;
  bool wantsSilence() override;

  // Forgets the calls and the answers.
  void reset(bool silent);

  // The calls since the last time, as JSON: [[thread, operation, ...arguments], ...]. An object of
  // the SDK's or the module's appears as a name such as "#3".
  std::string takeCalls();

  // One for each call to come; the last one stays. `memory` is what they point to.
  void setAnswers(const std::string& operation, std::deque<Answer> answers,
                  std::shared_ptr<void> memory);

  // Runs the callback on a sink, which is named as in takeCalls(), or by the operation that was
  // last given it. Nothing if there is no such sink any more.
  std::optional<std::string> fire(const std::string& sink, const BoundCallback& callback);

 private:
  struct Sink {
    Argument object;
    const void* player;  // null for a sink of the shared instance
    std::string operation;
    int running = 0;
  };
  using Lock = std::unique_lock<std::mutex>;

  std::string describe(const Argument& argument, const void* player, const char* operation,
                       Lock& lock);
  bool takeAnswer(const char* operation, Result result);
  void retireSinks(Lock& lock, const std::function<bool(const Sink&)>& predicate);

  std::mutex mutex_;
  std::condition_variable sinkIdle_;
  bool silent_ = false;
  std::string calls_;
  std::map<std::string, std::deque<Answer>> answers_;
  std::vector<std::shared_ptr<void>> answerMemory_;
  std::map<const void*, std::string> names_;
  std::map<std::string, std::shared_ptr<Sink>> sinks_;
};

}  // namespace standin
