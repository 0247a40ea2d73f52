#pragma once

#include <exception>
#include <thread>

namespace vexa {

// Runs the task on a new thread and waits for it. What the task throws is thrown here.
template <class Task>
void runOnOwnThread(Task task) {
  std::exception_ptr failure;
  std::thread([&] {
    try {
      task();
    } catch (...) {
      failure = std::current_exception();
    }
  }).join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace vexa
