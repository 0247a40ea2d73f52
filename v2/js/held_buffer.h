#pragma once

#include <node_api.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

namespace vexa::js {

// Keeps a JavaScript buffer alive, so that another thread can write into it.
//
// It may be used and destroyed on any thread, also after the buffer's environment has ended, from
// when on it has no bytes. Only the environment's own thread can let go of the buffer: if this is
// destroyed on another, the buffer gets no more bytes but lives until its environment ends.
class HeldBuffer {
 public:
  // The bytes, which stay valid for as long as this lives. Their data() is null if there are none.
  struct Access {
    std::unique_lock<std::mutex> lock;
    std::span<uint8_t> bytes;
  };

  HeldBuffer() = default;
  HeldBuffer(HeldBuffer&&) = default;
  // The buffer held so far goes with `other`.
  HeldBuffer& operator=(HeldBuffer&& other) noexcept {
    hold_.swap(other.hold_);
    return *this;
  }
  ~HeldBuffer();

  // Nothing if the value is not a buffer.
  static std::optional<HeldBuffer> of(napi_env env, napi_value value);

  Access access() const;
  bool hasBytes() const { return access().bytes.data() != nullptr; }

 private:
  struct Hold;

  std::shared_ptr<Hold> hold_;
};

}  // namespace vexa::js
