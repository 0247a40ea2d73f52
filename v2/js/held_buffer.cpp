#include "js/held_buffer.h"

#include <thread>

namespace vexa::js {

struct HeldBuffer::Hold {
  // On the environment's thread: by its cleanup hook, or earlier in the hook's place.
  static void letGo(napi_async_cleanup_hook_handle hook, void* data) {
    Hold& hold = *static_cast<Hold*>(data);
    std::shared_ptr<Hold> last;  // outlives the lock
    const std::lock_guard lock(hold.mutex);
    hold.bytes = {};
    napi_delete_reference(hold.env, hold.reference);
    napi_remove_async_cleanup_hook(hook);  // which is also how a running hook says that it is done
    last.swap(hold.self);
  }

  napi_env env = nullptr;
  napi_ref reference = nullptr;
  // Of the asynchronous kind for the sake of its handle. Environments can share a thread, and a
  // plain hook is looked for in the one that is running, which need not be `env`.
  napi_async_cleanup_hook_handle hook = nullptr;
  const std::thread::id thread = std::this_thread::get_id();

  std::mutex mutex;  // guards the two members below, and is held while the bytes are used
  std::span<uint8_t> bytes;
  std::shared_ptr<Hold> self;  // the hook's share, until letGo
};

std::optional<HeldBuffer> HeldBuffer::of(napi_env env, napi_value value) {
  bool isBuffer = false;  // asked first: some hosts abort in napi_get_buffer_info otherwise
  void* data = nullptr;
  size_t size = 0;
  const auto hold = std::make_shared<Hold>();
  if (napi_is_buffer(env, value, &isBuffer) != napi_ok || !isBuffer ||
      napi_get_buffer_info(env, value, &data, &size) != napi_ok ||
      napi_create_reference(env, value, 1, &hold->reference) != napi_ok) {
    return std::nullopt;
  }
  hold->env = env;
  hold->bytes = {static_cast<uint8_t*>(data), size};
  hold->self = hold;
  // Newer than any hook that frees the buffer's memory, so it runs before that one.
  napi_add_async_cleanup_hook(env, Hold::letGo, hold.get(), &hold->hook);

  HeldBuffer held;
  held.hold_ = hold;
  return held;
}

HeldBuffer::~HeldBuffer() {
  if (!hold_) return;
  {
    const std::lock_guard lock(hold_->mutex);
    hold_->bytes = {};
    if (!hold_->self || hold_->thread != std::this_thread::get_id()) return;
  }
  Hold::letGo(hold_->hook, hold_.get());
}

HeldBuffer::Access HeldBuffer::access() const {
  if (!hold_) return {};
  return {std::unique_lock(hold_->mutex), hold_->bytes};
}

}  // namespace vexa::js
