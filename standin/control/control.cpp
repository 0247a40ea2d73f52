// standin_control.node: lets tests watch and steer the stand-in. test/support/sdk.js wraps it.
//
// A script is an array of steps [sink, operation, arguments]; it always runs on a foreign thread.
#include <node_api.h>

#include <atomic>
#include <thread>

#include "control/recorder.h"
#include "platform/platform.h"

namespace standin {
namespace {

class Script {
 public:
  Script(napi_env env, napi_value steps) : from_(env) {
    for (uint32_t i = 0, count = from_.length(steps); i < count; ++i) {
      napi_value step = from_.element(steps, i);
      steps_.push_back({from_.as<const char*>(from_.element(step, 0)),
                        bindCallback(from_.as<const char*>(from_.element(step, 1)), from_,
                                     from_.element(step, 2))});
    }
  }

  // Returns the results as JSON, with false for a step whose sink is gone.
  std::string run(Recorder& recorder) const {
    std::string results;
    for (const auto& [sink, callback] : steps_) {
      results += (results.empty() ? "" : ",") + recorder.fire(sink, callback).value_or("false");
    }
    return "[" + results + "]";
  }

  void writeBack() const { from_.writeBack(); }

 private:
  FromJs from_;
  std::vector<std::pair<std::string, BoundCallback>> steps_;
};

struct Control {
  Recorder recorder;
  std::mutex threadsMutex;
  std::vector<std::thread> threads;
  std::atomic<bool> stopping = false;
};

// Never destroyed: its threads may outlive every environment.
Control& control() {
  static auto* const instance = new Control;
  return *instance;
}

// Each takes at most two arguments, and returns JSON.

std::string reset(napi_env env, const napi_value* args) {
  control().recorder.reset(FromJs(env).as<bool>(args[0]));
  return "null";
}

std::string takeCalls(napi_env /*env*/, const napi_value* /*args*/) {
  return control().recorder.takeCalls();
}

std::string setAnswers(napi_env env, const napi_value* args) {
  const auto from = std::make_shared<FromJs>(env);
  std::deque<Answer> answers(from->length(args[1]));
  for (uint32_t i = 0; i < answers.size(); ++i) {
    napi_value value = from->element(args[1], i);
    const napi_valuetype type = from->typeOf(value);
    if (type == napi_boolean) answers[i].number = from->as<bool>(value);
    if (type == napi_number) from->read(value, answers[i].number);
    if (type == napi_string) from->read(value, answers[i].text);
    if (type == napi_object) from->read(value, answers[i].source);
  }
  control().recorder.setAnswers(from->as<const char*>(args[0]), std::move(answers), from);
  return "null";
}

// Runs the script once, and waits for it.
std::string run(napi_env env, const napi_value* args) {
  const Script script(env, args[0]);
  std::string results;
  std::thread([&] { results = script.run(control().recorder); }).join();
  script.writeBack();
  return results;
}

// Runs the script in the background: once, or again and again until stop().
std::string start(napi_env env, const napi_value* args) {
  const auto script = std::make_shared<Script>(env, args[0]);
  const bool repeat = FromJs(env).as<bool>(args[1]);
  const std::lock_guard lock(control().threadsMutex);
  control().threads.emplace_back([script, repeat] {
    do {
      script->run(control().recorder);
      // Paced, or the queues would grow faster than JavaScript can empty them. On Windows a shorter
      // pause is none at all.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (repeat && !control().stopping);
  });
  return "null";
}

std::string stop(napi_env /*env*/, const napi_value* /*args*/) {
  const std::lock_guard lock(control().threadsMutex);
  control().stopping = true;
  for (std::thread& thread : control().threads) thread.join();
  control().threads.clear();
  control().stopping = false;
  return "null";
}

template <auto function>
napi_value entry(napi_env env, napi_callback_info info) {
  napi_value args[2];
  size_t count = std::size(args);
  napi_get_cb_info(env, info, &count, args, nullptr, nullptr);
  napi_value result = nullptr;
  try {
    const std::string json = function(env, args);
    napi_create_string_utf8(env, json.data(), json.size(), &result);
  } catch (const std::exception& exception) {
    napi_throw_error(env, nullptr, exception.what());
  }
  return result;
}

napi_value init(napi_env env, napi_value exports) {
  vexa::platform::keepModuleLoaded();
  setStandInTap(&control().recorder);
  const std::pair<const char*, napi_callback> functions[] = {
      {"reset", entry<reset>}, {"takeCalls", entry<takeCalls>}, {"setAnswers", entry<setAnswers>},
      {"run", entry<run>},     {"start", entry<start>},         {"stop", entry<stop>}};
  for (const auto& [name, callback] : functions) {
    napi_value function = nullptr;
    napi_create_function(env, name, NAPI_AUTO_LENGTH, callback, nullptr, &function);
    napi_set_named_property(env, exports, name, function);
  }
  return exports;
}

}  // namespace
}  // namespace standin

NAPI_MODULE(standin_control, standin::init)
