#pragma once

#include <utility>

namespace vexa {

// Owns a process-wide object, like a std::unique_ptr without a destructor: process.exit() runs
// static destructors while the SDK's threads are still calling into these objects.
template <class T>
class Global {
 public:
  constexpr Global() = default;
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

  void create() { delete std::exchange(object_, new T); }
  void reset() { delete std::exchange(object_, nullptr); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

}  // namespace vexa
