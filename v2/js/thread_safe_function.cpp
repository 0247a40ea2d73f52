#include "js/thread_safe_function.h"

namespace vexa::js {

// What the finalizer of one handle needs to take it out of the slot.
struct ThreadSafeFunctionBase::Registration {
  std::shared_ptr<Slot> slot;
  napi_threadsafe_function handle = nullptr;

  static void finalize(napi_env /*env*/, void* data, void* /*hint*/) {
    const std::unique_ptr<Registration> self(static_cast<Registration*>(data));
    const std::lock_guard lock(self->slot->mutex);
    if (self->slot->handle == self->handle) self->slot->handle = nullptr;
  }
};

bool ThreadSafeFunctionBase::set(napi_env env, napi_value function, napi_value resourceName) {
  if (!function) return false;  // Node-API would take it to mean that `convert` needs none

  auto registration = std::make_unique<Registration>(Registration{slot_});
  if (napi_create_threadsafe_function(env, function, nullptr, resourceName, /*max_queue_size=*/0,
                                      /*initial_thread_count=*/1, registration.get(),
                                      Registration::finalize, nullptr, deliver_,
                                      &registration->handle) != napi_ok) {
    return false;
  }
  replace(registration.release()->handle);
  return true;
}

bool ThreadSafeFunctionBase::release() { return replace(nullptr); }

bool ThreadSafeFunctionBase::replace(napi_threadsafe_function handle) {
  const std::lock_guard lock(slot_->mutex);
  napi_threadsafe_function earlier = slot_->handle.exchange(handle);
  return !earlier || napi_release_threadsafe_function(earlier, napi_tsfn_release) == napi_ok;
}

bool ThreadSafeFunctionBase::enqueue(void* record, PostResult& result) {
  const std::lock_guard lock(slot_->mutex);
  napi_threadsafe_function handle = slot_->handle;
  if (!handle) return false;

  result.acquireFailed = napi_acquire_threadsafe_function(handle) != napi_ok;
  const napi_status status = napi_call_threadsafe_function(handle, record, napi_tsfn_blocking);
  result.callFailed = status != napi_ok;

  // A call that answers napi_closing has itself given up one count: the post's, or failing that
  // the slot's.
  if (status == napi_closing) {
    if (result.acquireFailed) slot_->handle = nullptr;
  } else if (!result.acquireFailed) {
    napi_release_threadsafe_function(handle, napi_tsfn_release);
  }
  return status == napi_ok;
}

}  // namespace vexa::js
