#include "control/recorder.h"

#include <algorithm>
#include <string_view>
#include <thread>
#include <utility>

#include "control/to_json.h"

namespace standin {

bool Recorder::onCall(const char* operation, std::span<const Argument> arguments, Result result) {
  const auto* first = arguments.empty() ? nullptr : std::get_if<IKRVodPlayer*>(arguments.data());
  const void* player = first ? *first : nullptr;

  Lock lock(mutex_);
  const size_t thread = std::hash<std::thread::id>()(std::this_thread::get_id());
  std::string call = "[\"" + std::to_string(thread) + "\"," + toJson(operation);
  for (const Argument& argument : arguments)
    call += "," + describe(argument, player, operation, lock);
  calls_ += (calls_.empty() ? "" : ",") + call + "]";

  if (std::string_view(operation) == "destroyVEXAShareInstance") {
    retireSinks(lock, [](const Sink& sink) { return !sink.player; });
  }
  return takeAnswer(operation, result);
}

std::string Recorder::describe(const Argument& argument, const void* player, const char* operation,
                               Lock& lock) {
  const auto describeOne = [&]<class T>(const T& value) -> std::string {
    using Object = std::remove_pointer_t<T>;
    if constexpr (!std::is_polymorphic_v<Object>) {
      return toJson(value);
    } else if (!value) {
      if (player) {
        retireSinks(lock, [&](const Sink& sink) {
          return sink.player == player && sink.operation == operation;
        });
      }
      return "null";
    } else {
      const std::string& name =
          names_.try_emplace(value, "#" + std::to_string(names_.size())).first->second;
      // Only callbacks have a virtual destructor. One that is known may be running.
      if constexpr (std::has_virtual_destructor_v<Object>) {
        std::shared_ptr<Sink>& sink = sinks_[name];
        if (!sink) sink = std::make_shared<Sink>(Sink{argument, player, operation});
        sinks_[operation] = sink;
      }
      return toJson(name.c_str());
    }
  };
  return std::visit(describeOne, argument);
}

void Recorder::retireSinks(Lock& lock, const std::function<bool(const Sink&)>& predicate) {
  std::vector<std::shared_ptr<Sink>> retired;
  std::erase_if(sinks_, [&](const auto& entry) {
    if (!predicate(*entry.second)) return false;
    retired.push_back(entry.second);
    return true;
  });
  for (const auto& sink : retired) sinkIdle_.wait(lock, [&] { return sink->running == 0; });
}

bool Recorder::takeAnswer(const char* operation, Result result) {
  const auto found = answers_.find(operation);
  if (found == answers_.end() || found->second.empty()) return false;
  const Answer answer = found->second.front();
  if (found->second.size() > 1) found->second.pop_front();

  const auto give = [&answer]<class T>(T target) {
    if constexpr (std::is_same_v<T, const char**>) {
      *target = answer.text;
    } else if constexpr (std::is_same_v<T, ScreenCaptureSourceInfo*>) {
      *target = answer.source;
    } else if constexpr (std::is_pointer_v<T>) {
      *target = static_cast<std::remove_pointer_t<T>>(answer.number);
    }
  };
  std::visit(give, result);
  return true;
}

bool Recorder::wantsSilence() {
  const Lock lock(mutex_);
  return silent_;
}

void Recorder::reset(bool silent) {
  const Lock lock(mutex_);
  silent_ = silent;
  calls_.clear();
  answers_.clear();
  answerMemory_.clear();
}

std::string Recorder::takeCalls() {
  const Lock lock(mutex_);
  return "[" + std::exchange(calls_, {}) + "]";
}

void Recorder::setAnswers(const std::string& operation, std::deque<Answer> answers,
                          std::shared_ptr<void> memory) {
  const Lock lock(mutex_);
  answers_[operation] = std::move(answers);
  answerMemory_.push_back(std::move(memory));
}

std::optional<std::string> Recorder::fire(const std::string& sink, const BoundCallback& callback) {
  Lock lock(mutex_);
  const auto found = sinks_.find(sink);
  if (found == sinks_.end()) return std::nullopt;
  const std::shared_ptr<Sink> target = found->second;

  ++target->running;
  lock.unlock();
  std::string result = callback(target->object);
  lock.lock();
  if (--target->running == 0) sinkIdle_.notify_all();
  return result;
}

}  // namespace standin
