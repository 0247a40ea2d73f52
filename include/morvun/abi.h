// What the SDK's headers have in common.
//
// The SDK is called by position in tables of virtual operations, so these headers are a contract:
//  - An interface that the SDK implements has no virtual destructor and no overloaded virtual name
//    (MSVC regroups overloads). Position N is then slot N under every compiler.
//  - An interface that the SDK calls begins with a virtual destructor: one slot under MSVC, two
//    under GCC. The SDK and its caller must therefore come from the same family of compilers.
//  - The headers are freestanding, so that any compiler can check them for any target.
//
// Texts are zero-terminated UTF-8. Whatever is passed by address, in either direction, is valid
// only during the call.
#pragma once

#include <stddef.h>
#include <stdint.h>

#if !defined(_WIN32)
#define MORVUN_API __attribute__((visibility("default")))
#elif defined(MORVUN_BUILDING)
#define MORVUN_API __declspec(dllexport)
#else
#define MORVUN_API __declspec(dllimport)
#endif

// Keeps the place of an operation that this module neither calls nor implements.
#define MORVUN_RESERVED(position) \
  virtual void reserved##position() {}

#define MORVUN_PIN_SIZE(Record, size) static_assert(sizeof(Record) == (size))
#define MORVUN_PIN(Record, field, offset) static_assert(offsetof(Record, field) == (offset))
