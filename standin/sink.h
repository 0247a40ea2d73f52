#pragma once

#include <mutex>

namespace standin {

// A callback that the stand-in was given. Once set() has returned, the one before it is not running
// and is never called again.
template <class Callback>
class Sink {
 public:
  void set(Callback* callback) {
    const std::lock_guard lock(mutex_);
    callback_ = callback;
  }

  // False if there is no callback.
  template <class Operation, class... Arguments>
  bool call(Operation operation, Arguments... arguments) {
    const std::lock_guard lock(mutex_);
    if (callback_) (callback_->*operation)(arguments...);
    return callback_ != nullptr;
  }

 private:
  std::mutex mutex_;
  Callback* callback_ = nullptr;
};

}  // namespace standin
