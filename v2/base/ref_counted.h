#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace vexa {

// Shared ownership with the count inside the object. Unlike a std::shared_ptr, a reference fits
// through a queue of plain pointers without an allocation.
template <class T>
class RefCounted {
 public:
  struct Unref {
    void operator()(T* object) const {
      if (--object->references_ == 0) delete object;
    }
  };
  using Ref = std::unique_ptr<T, Unref>;

  template <class... Arguments>
  static Ref create(Arguments&&... arguments) {
    return Ref(new T(std::forward<Arguments>(arguments)...));
  }

  Ref newRef() {
    ++references_;
    return Ref(static_cast<T*>(this));
  }

 private:
  std::atomic<uint32_t> references_ = 1;
};

}  // namespace vexa
