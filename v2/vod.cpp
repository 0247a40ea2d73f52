#include "vod.h"

#include <morvun/morvun.h>

#include <map>
#include <memory>
#include <type_traits>

#include "base/own_thread.h"
#include "base/text.h"
#include "js/method.h"
#include "vod_callback.h"

namespace vexa {
namespace {

using js::Call;
using morvun::IKRVodPlayer;

constexpr SourceFile kUnit(R"(..\v2\vod)");
constexpr const char* kScope = "IKRVodPlayer::";
constexpr size_t kMostPlayers = 10;

struct VodPlayerEntry {
  IKRVodPlayer* player = nullptr;  // stays null if the SDK made none; it is then never called
  VodEventCallback events;
  VodRenderCallback frames;
};

// Entries are shared with the method that is running, in case a getter destroys the player.
using VodPlayerTable = std::map<uint32_t, std::shared_ptr<VodPlayerEntry>>;

// Never destroyed: the players' threads go on calling in while the process exits.
VodPlayerTable& players() {
  static auto* const table = new VodPlayerTable;
  return *table;
}

uint32_t g_vodPlayerKey = 0;

// Null, with an Error raised, for a key that is not in the table.
std::shared_ptr<VodPlayerEntry> findPlayer(Call& call, uint32_t key) {
  if (const auto entry = players().find(key); entry != players().end()) return entry->second;
  napi_throw_error(call.env(), nullptr, concat("[", kScope, call.name(), "] key == null").c_str());
  return nullptr;
}

// The player object's methods. Each finds its player by the `key` of whatever it is called on.

std::shared_ptr<VodPlayerEntry> receiverOf(Call& call, bool takesArgument) {
  call.reportAs(kUnit, kScope);
  if (!takesArgument) {
    call.fetch();
  } else if (!call.expect(1)) {
    return nullptr;
  }
  if (!call.receiver()) return call.raiseNamed("status != napi_ok");

  napi_value property = js::getProperty(call.env(), call.receiver(), "key");
  uint32_t key = 0;
  if (!property) return call.raiseNamed("napi_get_named_property error!");
  if (!call.tryRead(property, &key)) {
    return call.raise("invalid arguments: expects key/kKey to be number.");
  }
  return findPlayer(call, key);
}

IKRVodPlayer* playerOf(Call& call) {
  const auto entry = receiverOf(call, false);
  return entry ? entry->player : nullptr;
}

template <void (IKRVodPlayer::*operation)()>
napi_value command(Call& call) {
  if (IKRVodPlayer* player = playerOf(call)) (player->*operation)();
  return nullptr;
}

napi_value attachVEXA(Call& call) {
  if (IKRVodPlayer* player = playerOf(call)) player->attachVEXA(getVEXAShareInstance());
  return nullptr;
}

napi_value result(Call& call, js::Made made) {
  return made.value ? made.value : call.raiseNamed(concat(made.call, " error!"));
}

napi_value getDuration(Call& call) {
  IKRVodPlayer* player = playerOf(call);
  return player ? result(call, js::makeBigInt(call.env(), player->getDuration())) : nullptr;
}

template <int32_t (IKRVodPlayer::*operation)()>
napi_value query(Call& call) {
  IKRVodPlayer* player = playerOf(call);
  return player ? result(call, js::make(call.env(), (player->*operation)())) : nullptr;
}

template <class Parameter>
napi_value setValue(Call& call, void (IKRVodPlayer::*operation)(Parameter), const char* name) {
  const auto entry = receiverOf(call, true);
  const auto type = entry ? call.typeOf(call[0]) : std::nullopt;
  if (!type) return nullptr;

  constexpr bool kIsBoolean = std::is_same_v<Parameter, bool>;
  if (*type != (kIsBoolean ? napi_boolean : napi_number)) {
    call.raiseNamed(concat(name, " parameter not is ", kIsBoolean ? "boolean" : "number"));
    return nullptr;  // in a template, clang-cl doesn't take that call's result for a null pointer
  }
  std::conditional_t<std::is_same_v<Parameter, float>, double, Parameter> value{};
  if (call.next({{name, value}}) && entry->player)
    (entry->player->*operation)(static_cast<Parameter>(value));
  return nullptr;
}

napi_value seek(Call& call) { return setValue(call, &IKRVodPlayer::seek, "msPos"); }
napi_value mute(Call& call) { return setValue(call, &IKRVodPlayer::mute, "mute"); }
napi_value setVolume(Call& call) { return setValue(call, &IKRVodPlayer::setVolume, "volume"); }
napi_value setRate(Call& call) { return setValue(call, &IKRVodPlayer::setRate, "rate"); }

// In these two, the function is in place for as long as the player has the callback object.

napi_value setVodEventCallback(Call& call) {
  const auto entry = receiverOf(call, true);
  const auto type = entry ? call.typeOf(call[0]) : std::nullopt;
  if (type == napi_function) {
    entry->events.setEventCallback(call.env(), call[0]);
    if (entry->player) entry->player->setVodEventCallback(&entry->events);
  } else if (type == napi_null) {
    if (entry->player) entry->player->setVodEventCallback(nullptr);
    entry->events.release();
  }
  return nullptr;
}

napi_value setVodPlayerRenderCallback(Call& call) {
  const auto entry = receiverOf(call, true);
  const auto type = entry ? call.typeOf(call[0]) : std::nullopt;
  if (type == napi_object) {
    entry->frames.setVodPlayerRenderCallback(call.env(), call[0]);
    // Null by now if that ran a getter which destroyed the player.
    if (entry->player) entry->player->setVodPlayerRenderCallback(&entry->frames);
  } else if (type == napi_null) {
    if (entry->player) entry->player->setVodPlayerRenderCallback(nullptr);
    entry->frames.release();
  }
  return nullptr;
}

// JavaScript sees the properties in this order.
constexpr js::Method kPlayerMethods[] = {
    {"start", command<&IKRVodPlayer::start>},
    {"stop", command<&IKRVodPlayer::stop>},
    {"resume", command<&IKRVodPlayer::resume>},
    {"seek", seek},
    {"getDuration", getDuration},
    {"getWidth", query<&IKRVodPlayer::getWidth>},
    {"getHeight", query<&IKRVodPlayer::getHeight>},
    {"mute", mute},
    {"pause", command<&IKRVodPlayer::pause>},
    {"setVolume", setVolume},
    {"setRate", setRate},
    {"attachVEXA", attachVEXA},
    {"detachVEXA", command<&IKRVodPlayer::detachVEXA>},
    {"publishVideo", command<&IKRVodPlayer::publishVideo>},
    {"publishAudio", command<&IKRVodPlayer::publishAudio>},
    {"unpublishVideo", command<&IKRVodPlayer::unpublishVideo>},
    {"unpublishAudio", command<&IKRVodPlayer::unpublishAudio>},
    {"setVodPlayerRenderCallback", setVodPlayerRenderCallback},
    {"setVodEventCallback", setVodEventCallback},
};

// Creation

// The two arguments are told apart by their types, so they may come in either order.
napi_value readCreationArgument(Call& call, size_t index, std::string& path, bool& repeat) {
  napi_value value = call[index];
  const std::string wrongType = concat("napi_typeof args[", std::to_string(index), "] error.");
  const auto type = call.typeOf(value, wrongType);
  if (type == napi_boolean) {
    return call.tryRead(value, &repeat)
               ? value
               : call.raise(R"(invalid arguments: expects args[i]/"repeat" to be boolean.)");
  }
  if (type == napi_string) {
    return call.tryRead(value, &path)
               ? value
               : call.raise(R"(invalid arguments: expects args[i]/"mediaFilePath" to be string.)");
  }
  return call.raiseNamed(wrongType);
}

napi_value makePlayerObject(Call& call, uint32_t key) {
  napi_value object = call.check(js::makeObject(call.env()));
  if (!object) return nullptr;
  napi_value number = js::make(call.env(), static_cast<int32_t>(key)).value;
  if (!number) return call.raiseNamed("napi_create_int32() error!");
  if (napi_set_named_property(call.env(), object, "key", number) != napi_ok) {
    return call.raiseNamed("napi_set_named_property() error!");
  }
  return js::defineMethods<kUnit, kPlayerMethods>(call, object) ? object : nullptr;
}

void createVodPlayerWorker(uint32_t key, const std::string& mediaFilePath, bool repeat) {
  // The entry first, so that a player is never made without a place to keep it.
  const auto& entry = players()[key] = std::make_shared<VodPlayerEntry>();
  entry->player = createKRVodPlayer(mediaFilePath.c_str(), repeat);
}

}  // namespace

napi_value methods::createVodPlayer(Call& call) {
  call.reportAs(kUnit, kScope);
  std::string path;
  bool repeat = false;
  if (!call.expect(2) || !readCreationArgument(call, 0, path, repeat) ||
      !readCreationArgument(call, 1, path, repeat)) {
    return nullptr;
  }
  if (players().size() >= kMostPlayers) {
    LOG_ERROR << "[IKRVodPlayer::createVodPlayer] [IKRVodPlayer::createVodPlayer] A maximum of 10 "
                 "createVodPlayer can be created.";
    return nullptr;
  }

  do {
    ++g_vodPlayerKey;
  } while (g_vodPlayerKey == 0 || players().contains(g_vodPlayerKey));  // once it has wrapped
  const uint32_t key = g_vodPlayerKey;

  // The object first: without it, nobody could ever destroy the player.
  napi_value object = makePlayerObject(call, key);
  if (object) runOnOwnThread([&] { createVodPlayerWorker(key, path, repeat); });
  return object;
}

napi_value methods::destroyVodPlayer(Call& call) {
  call.reportAs(kUnit, kScope);
  const auto type =
      call.expect(1) ? call.typeOf(call[0], "napi_typeof args[0] error.") : std::nullopt;
  uint32_t key = 0;
  if (!type) return nullptr;
  if (*type != napi_number) return call.raiseNamed("parameter type error!");
  if (!call.tryRead(call[0], &key)) {
    return call.raise("invalid arguments: expects args[0]/kKey to be number.");
  }
  const auto entry = findPlayer(call, key);
  if (!entry) return nullptr;

  if (entry->player) {
    entry->player->setVodPlayerRenderCallback(nullptr);
    entry->player->setVodEventCallback(nullptr);
    destroyKRVodPlayer(&entry->player);
    entry->player = nullptr;
  }
  players().erase(key);
  return nullptr;
}

}  // namespace vexa
