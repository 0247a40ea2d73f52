// The arguments and objects of the data-rich events. Properties are set in the order listed.
#include <utility>

#include "vexa_callback/delivery.h"
#include "vexa_callback/delivery_steps.h"
#include "vexa_callback/unit.h"

// A property that is named after its member.
#define FIELD(record, name) \
  Field { #name, (record).name }

namespace vexa {
namespace {

Field firstText(const DataEventRecord& event, const char* name, const char* variable) {
  return {name, event.param_str_1, variable, "event_data->param_str_1"};
}

napi_value sender(DeliverySteps& steps, const DataEventRecord& event) {
  return steps.argument(firstText(event, "param_str_1", "args[0]"));
}

// The bytes are taken by length, so a zero byte inside does not end the text. `size` must not
// exceed what buff holds; the caller picks the field that has it, param_u32_2 for custom commands
// and param_u32_1 for SEI messages.
napi_value message(napi_env env, const DataEventRecord& event, uint32_t size, const char* rest) {
  const std::string_view text(reinterpret_cast<const char*>(event.buff.get()), size);
  return checked(js::make(env, text), {"env, (const char *)event_data->buff, event_data->", rest});
}

// The events that end in the record's two unsigned numbers.
void callWithCounts(DeliverySteps& steps, napi_value first, const DataEventRecord& event) {
  steps.call({first, steps.argument({"param_u32_1", event.param_u32_1, "args[1]"}),
              steps.argument({"param_u32_2", event.param_u32_2, "args[2]"})});
}

// Builds an array of {userId, volume} objects as the first argument, ahead of the two unsigned
// numbers.
void deliverVolumes(DeliverySteps& steps, const DataEventRecord& event) {
  napi_value users = steps.array(event.volumes.size(), "count", "args[0]");
  uint32_t index = 0;
  for (const UserVolume& info : event.volumes) {
    napi_value item = steps.object("item");
    // Each Field is copied because the elements of the list are const, while make() stores its
    // result in the Field.
    for (Field field : {Field{"userId", info.id, "id", "info.id"}, FIELD(info, volume)}) {
      napi_set_named_property(steps.env, item, field.name, steps.make(field, "info."));
    }
    // An element that cannot be stored ends the delivery, so JavaScript gets no call rather than a
    // partial list.
    if (napi_set_element(steps.env, users, index++, item) != napi_ok) return;
  }
  callWithCounts(steps, users, event);
}

// Splits one list into a local object and an array of the others. For the entries remote a, local
// b, remote c, `local` is b and `remote` holds a at 0 and c at 1, because the index advances for
// remote entries alone.
void deliverQuality(DeliverySteps& steps, const DataEventRecord& event) {
  napi_env env = steps.env;
  // Stays null if no entry is local; of several, the last one wins.
  napi_value local = nullptr;
  napi_value remote = steps.array(event.param_u32_1, "event_data->param_u32_1", "args[1]");
  uint32_t index = 0;
  for (const UserQuality& info : event.quality) {
    napi_value item = steps.object(info.isLocal ? "args[0]" : "quality_item");
    napi_value userId =
        checked(js::make(env, info.userId), {"env, str_id.c_str(), str_id.size(), &user_id"});
    Field quality{"quality", info.quality, "quality_data"};
    steps.make(quality, "event_data->quality[i].");
    // A user id that could not be made drops the whole event, since napi_set_named_property
    // refuses a null value. A missing quality only leaves out that property.
    if (napi_set_named_property(env, item, "userId", userId) != napi_ok) return;
    napi_set_named_property(env, item, quality.name, quality.made);
    if (info.isLocal) {
      local = item;
    } else {
      napi_set_element(env, remote, index++, item);
    }
  }
  steps.call({local, remote});
}

napi_value streamObject(DeliverySteps& steps, const LocalStreamStatistics& info) {
  Field fields[] = {
      FIELD(info, width),        FIELD(info, height),          FIELD(info, frameRate),
      FIELD(info, videoBitrate), FIELD(info, audioSampleRate), FIELD(info, audioBitrate),
      FIELD(info, streamType),
  };
  return steps.object("item", "info.", fields);
}

napi_value streamObject(DeliverySteps& steps, const RemoteStreamStatistics& stream) {
  // The numbers sit in the SDK's record, but userId belongs to the struct around it, so its entry
  // is written out instead of using FIELD.
  const morvun::SdkRemoteStatistics& info = stream.numbers;
  Field fields[] = {
      {"userId", stream.userId, "userId", "info.userId"},
      FIELD(info, finalLoss),
      FIELD(info, width),
      FIELD(info, height),
      FIELD(info, frameRate),
      FIELD(info, videoBitrate),
      FIELD(info, audioSampleRate),
      FIELD(info, audioBitrate),
      FIELD(info, jitterBufferDelay),
      FIELD(info, audioTotalBlockTime),
      FIELD(info, audioBlockRate),
      FIELD(info, videoTotalBlockTime),
      FIELD(info, videoBlockRate),
      FIELD(info, streamType),
  };
  return steps.object("item", "info.", fields);
}

// The two properties of one list of streams, and their names in the WARN texts.
struct StreamList {
  // `array` and `size` are the property names that JavaScript sees; the other three serve the WARN
  // texts.
  const char *array, *arrayVariable, *size, *sizeVariable, *count;
};
constexpr StreamList kLocalList{"localStatisticsArray", "args[0]", "localStatisticsArraySize",
                                "args[1]", "localCount"};
constexpr StreamList kRemoteList{"remoteStatisticsArray", "args[2]", "remoteStatisticsArraySize",
                                 "args[3]", "remoteCount"};

// False if the array lacks a stream.
template <class Stream>
bool setStreams(DeliverySteps& steps, napi_value output, const StreamList& list,
                const std::vector<Stream>& streams) {
  const auto count = static_cast<uint32_t>(streams.size());
  napi_value array = steps.array(count, list.count, list.arrayVariable);
  uint32_t index = 0;
  // Stops at the first stream that cannot be stored. With 3 streams and a failure at index 1, only
  // element 0 is filled and 1 == 3 makes the result false; an empty list ends with 0 == 0, which
  // is true.
  while (index < count && napi_set_element(steps.env, array, index,
                                           streamObject(steps, streams[index])) == napi_ok) {
    ++index;
  }
  // The value slot is empty because the array is already made and travels in the last slot. Array
  // and size are set even if the loop stopped early.
  steps.set(output, "output", {list.array, {}, list.arrayVariable, nullptr, array});
  napi_value size =
      checked(js::make(steps.env, count), {"env, ", list.count, ", &", list.sizeVariable});
  steps.set(output, "output", {list.size, {}, list.sizeVariable, nullptr, size});
  return index == count;
}

void deliverStatistics(DeliverySteps& steps, const DataEventRecord& event) {
  // The event type decides what ext holds; with another alternative in it, std::get would throw
  // std::bad_variant_access.
  const auto& stat = std::get<morvun::SdkStatistics>(event.ext);
  // The byte totals keep their low 32 bits: 4,294,967,300 is delivered as 4.
  Field fields[] = {
      FIELD(stat, upLoss),
      FIELD(stat, downLoss),
      FIELD(stat, appCpu),
      FIELD(stat, systemCpu),
      FIELD(stat, rtt),
      // Applications know these two as 32-bit counters that wrap.
      {"sentBytes", static_cast<uint32_t>(stat.sentBytes)},
      {"receivedBytes", static_cast<uint32_t>(stat.receivedBytes)},
  };
  napi_value output = steps.object("output", "stat->", fields);
  // Both lists are attached before either result is tested, so a failure in the first does not
  // hide the warnings of the second.
  const bool local = setStreams(steps, output, kLocalList, event.local_stats);
  const bool remote = setStreams(steps, output, kRemoteList, event.remote_stats);
  if (local && remote) steps.call({output}, "&output");
}

void deliverSpeedTest(DeliverySteps& steps, const DataEventRecord& event) {
  const auto& ret = std::get<morvun::SdkSpeedTestResult>(event.ext);
  Field fields[] = {
      firstText(event, "ip", "ip"),
      FIELD(ret, quality),
      {"upLostRate", double{ret.upLostRate}, "uplost"},
      {"downLostRate", double{ret.downLostRate}, "downlost"},
      FIELD(ret, rtt),
  };
  napi_value result = steps.object("args[0]");
  // All values are made before the first is set, so warnings about conversions precede those about
  // properties.
  for (Field& field : fields) steps.make(field, "ret->");
  for (const Field& field : fields) steps.set(result, "args[0]", field);
  callWithCounts(steps, result, event);
}

void deliverSpeedTestResult(DeliverySteps& steps, const DataEventRecord& event) {
  const auto& ret = std::get<morvun::SdkSpeedTestResult>(event.ext);
  Field fields[] = {
      FIELD(ret, success),
      firstText(event, "ip", "ip"),
      {"errMsg", event.param_str_2, "errMsg", "event_data->param_str_2"},
      FIELD(ret, quality),
      {"upLostRate", double{ret.upLostRate}, "uplost"},
      {"downLostRate", double{ret.downLostRate}, "downlost"},
      FIELD(ret, rtt),
      FIELD(ret, availableUpBandwidth),
      FIELD(ret, availableDownBandwidth),
  };
  napi_value result = steps.object("args[0]");
  for (Field& field : fields) steps.make(field, "ret->");
  // The values were made with ip first, so the swap changes only the order in which properties are
  // added: success, ip, errMsg becomes success, errMsg, ip. The indexes are positions in the table
  // above and must follow any change to it.
  std::swap(fields[1], fields[2]);  // JavaScript sees errMsg before ip
  for (const Field& field : fields) steps.set(result, "args[0]", field);
  steps.call({result});
}

}  // namespace

// Chooses the argument layout by event type. The same field means different things in different
// branches, so whoever fills the record must match the branch. A type that is not listed makes no
// call and logs nothing.
void calljs(napi_env env, napi_value js_cb, DataEventRecord& event) {
  DeliverySteps steps(env, js_cb);
  switch (event.type) {
    case EventId::onUserVoiceVolume:
      return deliverVolumes(steps, event);
    case EventId::onNetworkQuality:
      return deliverQuality(steps, event);
    case EventId::onStatistics:
      return deliverStatistics(steps, event);
    case EventId::onSpeedTest:
      return deliverSpeedTest(steps, event);
    case EventId::onSpeedTestResult:
      return deliverSpeedTestResult(steps, event);
    case EventId::onRecvCustomCmdMsg:
      // param_u32_2 is not an argument of its own here; it gives the length of the message.
      return steps.call({sender(steps, event),
                         steps.argument({"param_32_1", event.param_32_1, "args[1]"}),
                         steps.argument({"param_u32_1", event.param_u32_1, "args[2]"}),
                         message(env, event, event.param_u32_2, "param_u32_2, &args[3]")});
    case EventId::onMissCustomCmdMsg:
      return steps.call({sender(steps, event),
                         steps.argument({"param_32_1", event.param_32_1, "args[1]"}),
                         steps.argument({"param_32_2", event.param_32_2, "args[2]"}),
                         steps.argument({"param_32_3", event.param_32_3, "args[3]"})});
    case EventId::onRecvSEIMsg:
      return steps.call(
          {sender(steps, event), message(env, event, event.param_u32_1, "param_u32_1, &args[1]")});
    default:
      return;
  }
}

}  // namespace vexa
