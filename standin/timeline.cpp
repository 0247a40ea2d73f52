/*
 * Runs tasks on one thread in order of their due times. Callers add or erase entries under the
 * mutex and the loop sleeps until the first is due; a keyed entry is queued again each time it
 * runs, a post runs once.
 */
#include "timeline.h"

#include <algorithm>
#include <utility>

#include "tap.h"

namespace standin {

Timeline::Timeline() : thread_([this] { run(); }) {}

Timeline::~Timeline() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void Timeline::post(std::function<void()> task) { add({{}, {}, std::move(task)}); }

void Timeline::every(const std::string& key, Interval interval, std::function<void()> task) {
  // At least 1 ms, since a repeating task that is always due would keep later entries waiting.
  add({key, std::max(interval, Interval(1)), std::move(task)});
}

void Timeline::cancel(const std::string& keyPrefix) {
  const std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const auto& due) { return due.second.key.starts_with(keyPrefix); });
}

void Timeline::add(Entry entry) {
  // A silent tap drops the task here, so nothing is queued.
  if (Tap* listener = currentTap(); listener && listener->wantsSilence()) return;
  const std::lock_guard lock(mutex_);
  if (!entry.key.empty()) {
    std::erase_if(entries_, [&](const auto& due) { return due.second.key == entry.key; });
  }
  // Entries with equal times keep their order of insertion in the multimap, which keeps posts in
  // order.
  const Clock::time_point due = Clock::now() + entry.interval;
  entries_.emplace(due, std::move(entry));
  changed_.notify_one();
}

void Timeline::run() {
  std::unique_lock lock(mutex_);
  while (!ending_) {
    if (entries_.empty()) {
      changed_.wait(lock);
    } else if (const Clock::time_point due = entries_.begin()->first; due > Clock::now()) {
      changed_.wait_until(lock, due);
    } else {
      const Entry entry = std::move(entries_.extract(entries_.begin()).mapped());
      // Queued again before the task runs, so that the task can cancel its own key. Time is
      // counted from now, so missed runs aren't made up.
      if (!entry.key.empty()) entries_.emplace(Clock::now() + entry.interval, entry);
      lock.unlock();
      entry.task();
      lock.lock();
    }
  }
}

}  // namespace standin
