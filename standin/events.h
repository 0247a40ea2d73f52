#pragma once

#include "sink.h"
#include "tap.h"
#include "timeline.h"

namespace standin {

// The one other user in every room.
inline constexpr const char* kGuest = "guest";

using Event = ICloudEventCallback;

// The instance's event callback, and the thread that calls it.
struct Events {
  // Reports the event soon. Texts must be literals.
  template <class Operation, class... Arguments>
  void post(Operation event, Arguments... arguments) {
    timeline.post([=, this] { sink.call(event, arguments...); });
  }

  // Reports it again and again, until the timeline cancels the key.
  template <class Operation, class... Arguments>
  void repeat(const char* key, Timeline::Interval interval, Operation event,
              Arguments... arguments) {
    timeline.every(key, interval, [=, this] { sink.call(event, arguments...); });
  }

  // The answer to a request that always succeeds here.
  void succeed(void (Event::*event)(int32_t, const char*)) { post(event, 0, "OK"); }

  Sink<Event> sink;
  Timeline timeline;  // last, so that its thread ends first
};

}  // namespace standin
