#pragma once

#include <node_api.h>

#include <utility>

namespace vexa::js {

// Frees the JavaScript values made during its life, so that a long loop doesn't pile them up.
class HandleScope {
 public:
  explicit HandleScope(napi_env env) : env_(env) { napi_open_handle_scope(env, &scope_); }
  HandleScope(const HandleScope&) = delete;
  HandleScope& operator=(const HandleScope&) = delete;
  ~HandleScope() { close(); }

  bool isOpen() const { return scope_ != nullptr; }
  bool close() {
    return !scope_ || napi_close_handle_scope(env_, std::exchange(scope_, nullptr)) == napi_ok;
  }

 private:
  napi_env env_;
  napi_handle_scope scope_ = nullptr;
};

}  // namespace vexa::js
