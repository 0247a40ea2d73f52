// The two ways in which an event record becomes a call of a JavaScript function.
#pragma once

#include <node_api.h>

#include "vexa_callback/event_record.h"

namespace vexa {

// A special event: its name, then the record's fields as they are. Always nine arguments.
void callspecialjs(napi_env env, napi_value js_cb, EventRecord& event);

// A data-rich event: arguments and objects of its own.
void calljs(napi_env env, napi_value js_cb, DataEventRecord& event);

}  // namespace vexa
