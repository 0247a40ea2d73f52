#include "vexa_callback/event_id.h"

#include <algorithm>

namespace vexa {

std::string_view eventName(EventId id) {
  switch (id) {
#define NAME_CASE(name, id) \
  case EventId::name:       \
    return #name;
    VEXA_SPECIAL_EVENTS(NAME_CASE)
    VEXA_DATA_EVENTS(NAME_CASE)
  }
  return {};
}

bool isSpecialEventName(std::string_view name) {
#define NAME(name, id) #name,
  static constexpr std::string_view special_names[] = {VEXA_SPECIAL_EVENTS(NAME)};
  return std::find(std::begin(special_names), std::end(special_names), name) !=
         std::end(special_names);
}

}  // namespace vexa
