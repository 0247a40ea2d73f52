// The events of the room, its users and the connection.
#include "vexa_callback/cloud_event_callback.h"
#include "vexa_callback/unit.h"

namespace vexa {

// Logged as well as posted, so an error leaves a trace even if no JavaScript function receives it.
void CloudEventCallback::onError(int32_t code, const char* message) {
  LOG_ERROR << "onError|" << code << "|" << message;
  postOutcome(EventId::onError, code, message);
}

void CloudEventCallback::onWarning(int32_t code, const char* message) {
  // Warnings are logged at the ERROR level too; the onWarning prefix tells them from errors.
  LOG_ERROR << "onWarning|" << code << "|" << message;
  postOutcome(EventId::onWarning, code, message);
}

void CloudEventCallback::onEnterRoom(int32_t result) {
  LOG_INFO << "onEnterRoom|" << result;
  // Stored before the post, so the result is in place by the time JavaScript can react to the
  // event.
  enter_room_result = result;
  postSpecial({.type = EventId::onEnterRoom, .param_32_1 = result});
}

void CloudEventCallback::onExitRoom(int32_t reason) {
  LOG_INFO << "onExitRoom|" << reason;
  // Leaving resets the stored result, so that of an earlier entry does not outlast the stay. The
  // exit reason is only logged and posted.
  enter_room_result = 0;
  postSpecial({.type = EventId::onExitRoom, .param_32_1 = reason});
}

void CloudEventCallback::onSwitchRole(int32_t code, const char* message) {
  postOutcome(EventId::onSwitchRole, code, message);
}

void CloudEventCallback::onSwitchRoom(int32_t code, const char* message) {
  postOutcome(EventId::onSwitchRoom, code, message);
}

void CloudEventCallback::onConnectOtherRoom(const char* userId, int32_t code, const char* message) {
  // postOutcome takes no user id, so the fields are filled in here: the user in param_str_1 and
  // the message in param_str_2.
  postSpecial({.type = EventId::onConnectOtherRoom,
               .param_32_1 = code,
               .param_str_1 = userId,
               .param_str_2 = message});
}

void CloudEventCallback::onDisconnectOtherRoom(int32_t code, const char* message) {
  postOutcome(EventId::onDisconnectOtherRoom, code, message);
}

void CloudEventCallback::onRemoteUserEnterRoom(const char* userId) {
  LOG_INFO << "onRemoteUserEnterRoom|" << userId;
  // There is no number to pass, unlike on leaving, where the reason is the third argument.
  postAboutUser(EventId::onRemoteUserEnterRoom, userId);
}

void CloudEventCallback::onRemoteUserLeaveRoom(const char* userId, int32_t reason) {
  LOG_INFO << "onRemoteUserLeaveRoom|" << userId << "|" << reason;
  postAboutUser(EventId::onRemoteUserLeaveRoom, userId, reason);
}

void CloudEventCallback::onUserVideoAvailable(const char* userId, bool available) {
  LOG_INFO << "onUserVideoAvailable|" << userId << "|" << available;
  // The availability events put their flag where the leave events put a reason, so the number can
  // be read only together with the event type.
  postAboutUser(EventId::onUserVideoAvailable, userId, available);
}

void CloudEventCallback::onUserSubStreamAvailable(const char* userId, bool available) {
  LOG_INFO << "onUserSubStreamAvailable|" << userId << "|" << available;
  postAboutUser(EventId::onUserSubStreamAvailable, userId, available);
}

void CloudEventCallback::onUserAudioAvailable(const char* userId, bool available) {
  LOG_INFO << "onUserAudioAvailable|" << userId << "|" << available;
  postAboutUser(EventId::onUserAudioAvailable, userId, available);
}

void CloudEventCallback::onFirstVideoFrame(const char* userId, int32_t streamType, int32_t width,
                                           int32_t height) {
  // streamType takes the first signed field, so the size sits one field later than in
  // onSnapshotComplete. For a 1280x720 frame, callspecialjs passes param_32_2 = 1280 as args[2]
  // and param_32_3 = 720 as args[3]. Without a buffer, param_32_3 is not read as a length.
  postSpecial({.type = EventId::onFirstVideoFrame,
               .param_32_1 = streamType,
               .param_32_2 = width,
               .param_32_3 = height,
               .param_str_1 = userId});
}

void CloudEventCallback::onFirstAudioFrame(const char* userId) {
  postAboutUser(EventId::onFirstAudioFrame, userId);
}

void CloudEventCallback::onSendFirstLocalVideoFrame(int32_t streamType) {
  // The stream type has the same field as in onFirstVideoFrame, though no user id comes with it.
  postSpecial({.type = EventId::onSendFirstLocalVideoFrame, .param_32_1 = streamType});
}

void CloudEventCallback::onSendFirstLocalAudioFrame() {
  postSpecial({EventId::onSendFirstLocalAudioFrame});
}

void CloudEventCallback::onConnectionLost() { postSpecial({EventId::onConnectionLost}); }

void CloudEventCallback::onTryToReconnect() { postSpecial({EventId::onTryToReconnect}); }

void CloudEventCallback::onConnectionRecovery() { postSpecial({EventId::onConnectionRecovery}); }

// onUserEnter and onUserExit have event ids of their own, apart from those of
// onRemoteUserEnterRoom and onRemoteUserLeaveRoom.
void CloudEventCallback::onUserEnter(const char* userId) {
  LOG_INFO << "onUserEnter|" << userId;
  postAboutUser(EventId::onUserEnter, userId);
}

void CloudEventCallback::onUserExit(const char* userId, int32_t reason) {
  LOG_INFO << "onUserExit|" << userId << "|" << reason;
  postAboutUser(EventId::onUserExit, userId, reason);
}

}  // namespace vexa
