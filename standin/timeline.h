#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace standin {

// A thread that runs tasks when they are due. Any thread may add or cancel them, its own included.
class Timeline {
 public:
  using Interval = std::chrono::milliseconds;

  Timeline();
  // Waits for the running task, and drops the rest.
  ~Timeline();

  // As soon as possible, in the order of the posts.
  void post(std::function<void()> task);

  // After each interval, until the key is cancelled or given another task.
  void every(const std::string& key, Interval interval, std::function<void()> task);

  // Cancels the tasks whose keys begin with the prefix. One that is running finishes.
  void cancel(const std::string& keyPrefix);

 private:
  using Clock = std::chrono::steady_clock;

  struct Entry {
    std::string key;    // empty for a post
    Interval interval;  // zero for a post
    std::function<void()> task;
  };

  void add(Entry entry);
  void run();

  std::mutex mutex_;  // guards the two members below; never held while a task runs
  std::multimap<Clock::time_point, Entry> entries_;
  bool ending_ = false;
  std::condition_variable changed_;
  std::thread thread_;
};

}  // namespace standin
