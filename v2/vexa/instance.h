// The process's one SDK instance, and the objects that come and go with it.
//
// They are all set, or all null. They change only under the instance mutex, on a JavaScript thread
// or on one that it waits for, so methods read them without a lock. The SDK's threads never read
// them: they reach the objects through the pointers that they were given.
#pragma once

#include <morvun/morvun.h>

#include <optional>
#include <string>

#include "base/global.h"
#include "js/call.h"
#include "plugin/vexa_plugin_manager.h"
#include "vexa_callback/camera_test_render_callback.h"
#include "vexa_callback/cloud_event_callback.h"
#include "vexa_callback/text_sinks.h"
#include "vexa_callback/video_render_callback.h"
#include "vexa_music_observer.h"

namespace vexa {

extern morvun::VexaCloud* g_vexaCloud;  // the SDK's, until destroyVEXAShareInstance
extern Global<CloudEventCallback> g_eventCallback;
extern Global<VideoRenderCallback> g_videoRender;
extern Global<LogCallback> g_logCallback;
extern Global<CameraTestRenderCallback> g_cameraTestRender;
extern Global<MusicObservers> g_musicObservers;
extern Global<PluginManager> g_pluginManager;
extern Global<PluginEventCallback> g_pluginCallback;

// How many instances have been destroyed. A method that runs JavaScript, if only a getter, compares
// it before and after: a new instance may well have the address of the old one.
extern uint64_t g_destroyedInstances;

// The constructor's work for the whole process: starts the log and creates the instance, where that
// is still to be done. A `componentNO` replaces the one kept from earlier calls. False, with an
// Error raised, if the SDK gives no instance.
bool ensureInstance(js::Call& call, const std::string& version,
                    const std::optional<std::string>& componentNO);

}  // namespace vexa
