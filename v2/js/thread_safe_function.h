// The one way from another thread into JavaScript. No other code creates, posts to or releases a
// napi_threadsafe_function.
#pragma once

#include <node_api.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

namespace vexa::js {

// The Node-API steps of a post that failed, for the poster's log. Neither has failed when a record
// is dropped because no function is set.
struct PostResult {
  bool acquireFailed = false;
  bool callFailed = false;
};

// The half of ThreadSafeFunction that is the same for every kind of record.
class ThreadSafeFunctionBase {
 public:
  ThreadSafeFunctionBase(const ThreadSafeFunctionBase&) = delete;
  ThreadSafeFunctionBase& operator=(const ThreadSafeFunctionBase&) = delete;

  // Takes the function in place of the one held before. On failure, as for a value that is not a
  // function, the earlier one stays. Only on the thread of `env`.
  bool set(napi_env env, napi_value function, napi_value resourceName);

  // Lets go of the function, if one is held. False if Node-API objected; it is gone all the same.
  bool release();

  // May be out of date at once, so it only serves to skip the work for a record nobody wants.
  bool isSet() const { return slot_->handle.load(std::memory_order_relaxed) != nullptr; }

 protected:
  explicit ThreadSafeFunctionBase(napi_threadsafe_function_call_js deliver) : deliver_(deliver) {}
  ~ThreadSafeFunctionBase() { release(); }

  // Whether the queue took the record.
  bool enqueue(void* record, PostResult& result);

 private:
  // At the end of an environment Node frees its thread-safe functions, whoever still uses them. It
  // runs their finalizers first, which empty this slot; so a handle found here is valid for as long
  // as the mutex is held. No JavaScript runs, and no lock of the module's is taken, under it.
  struct Slot {
    std::mutex mutex;
    std::atomic<napi_threadsafe_function> handle = nullptr;
  };
  struct Registration;

  bool replace(napi_threadsafe_function handle);

  const napi_threadsafe_function_call_js deliver_;
  const std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();  // shared with the finalizers
};

// Holds at most one JavaScript function, and carries records to it in the order of their posts.
//
// Apart from set(), it may be used and destroyed on any thread at any time, also after the
// function's environment has ended. A held function keeps its event loop alive. One that has been
// let go still gets the records that were queued for it.
//
// `convert` runs on the JavaScript thread and makes the call; the record is disposed of after it.
// For records that are still queued when the environment ends, it gets a null `env`.
template <class Record, void (*convert)(napi_env env, napi_value function, Record& record),
          class Dispose = std::default_delete<Record>>
class ThreadSafeFunction final : public ThreadSafeFunctionBase {
 public:
  using Owned = std::unique_ptr<Record, Dispose>;

  ThreadSafeFunction() : ThreadSafeFunctionBase(deliver) {}

  // Never waits for JavaScript. A record that can't be queued is disposed of at once.
  PostResult post(Owned record) noexcept {
    PostResult result;
    if (enqueue(record.get(), result)) static_cast<void>(record.release());  // now deliver's
    return result;
  }

  // Posts a new record, filled by `fill(record)`, but makes none while no function is set. Never
  // throws into the SDK: without memory the record is lost.
  template <class Fill>
  PostResult postNew(Fill fill) noexcept {
    if (!isSet()) return {};
    try {
      auto record = std::make_unique<Record>();
      fill(*record);
      return post(std::move(record));
    } catch (...) {
      return {.callFailed = true};
    }
  }

 private:
  static void deliver(napi_env env, napi_value function, void* /*context*/, void* data) noexcept {
    const Owned record(static_cast<Record*>(data));
    try {
      convert(env, function, *record);
    } catch (...) {
      // Out of memory: this call is lost, and the host lives on.
    }
  }
};

}  // namespace vexa::js
