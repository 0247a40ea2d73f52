#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vexa {

// Lets threads wait until it has been counted down to zero.
class CountDownLatch {
 public:
  explicit CountDownLatch(int32_t initialCount) : count(initialCount) {}

  void countDown() {
    const std::lock_guard lock(mutex_);
    if (--count == 0) reachedZero_.notify_all();
  }

  int32_t getCount() const {
    const std::lock_guard lock(mutex_);
    return count;
  }

  void wait() {
    std::unique_lock lock(mutex_);
    reachedZero_.wait(lock, [this] { return count <= 0; });
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable reachedZero_;
  int32_t count;
};

}  // namespace vexa
