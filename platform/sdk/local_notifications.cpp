/*
 * Turns a notification schedule into indented JSON text and back. Writing puts the next id, the
 * channels and the entries under fixed keys; reading looks up the same keys through two small
 * helpers that tolerate missing or mistyped values, so a key renamed on one side must be renamed
 * on the other. Reading judges channels and entries one by one, then settles the next id against
 * the ids it kept.
 */
#include "platform/sdk/local_notifications.h"

#include <algorithm>
#include <climits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace platform::sdk {
namespace {

using Json = nlohmann::ordered_json;

// A missing key and a value of another type both give an empty string, so callers cannot tell
// either from text that is really empty.
std::string Text(const Json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// On failure `out` keeps its value, so callers preset it with their default. A number written as
// 3.0 is parsed as floating point and refused.
bool WholeNumber(const Json& o, const char* key, int64_t& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_number_integer()) return false;
  out = it->get<int64_t>();
  return true;
}

}  // namespace

// ordered_json keeps insertion order, so the order of these assignments is the order of the keys
// in the text.
std::string NotificationSchedule::ToJsonText() const {
  Json root;
  root["next_id"] = nextId;
  root["channels"] = Json::array();
  for (const auto& c : channels)
    root["channels"].push_back({{"id", c.id},
                                {"name", c.name},
                                {"importance", static_cast<int>(c.importance)},
                                {"description", c.description}});
  root["scheduled"] = Json::array();
  for (const auto& e : scheduled) {
    const auto& n = e.notification;
    root["scheduled"].push_back({{"id", n.id},
                                 {"channel", e.channel},
                                 {"title", n.title},
                                 {"text", n.text},
                                 {"fire_time", n.fireTime.ToIsoString()},
                                 {"repeat_seconds", n.repeatIntervalSeconds},
                                 {"small_icon", n.smallIcon},
                                 {"large_icon", n.largeIcon},
                                 {"intent_data", n.intentData}});
  }
  // Invalid UTF-8 in a title or text is replaced; the default handler would throw.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

NotificationSchedule NotificationSchedule::FromJsonText(const std::string& text, const std::string& origin) {
  NotificationSchedule schedule;
  // With exceptions off, a syntax error comes back as a discarded value, tested below.
  Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Warn("notifications: ", origin, " is not a JSON object; starting with an empty schedule");
    return schedule;
  }
  if (auto it = root.find("channels"); it != root.end() && it->is_array()) {
    for (const auto& c : *it) {
      int64_t importance = 3;
      if (!c.is_object() || Text(c, "id").empty()) {
        Log::Warn("notifications: ", origin, ": a channel without an id; skipped");
        continue;
      }
      WholeNumber(c, "importance", importance);
      // Keeps the cast below within the named levels: 9 becomes 4 (High), -2 becomes 0 (None).
      importance = std::clamp<int64_t>(importance, 0, 4);
      schedule.channels.push_back(
          {Text(c, "id"), Text(c, "name"), static_cast<NotificationImportance>(importance), Text(c, "description")});
    }
  }
  int maxId = 0;
  if (auto it = root.find("scheduled"); it != root.end() && it->is_array()) {
    for (const auto& e : *it) {
      int64_t id = 0;
      std::optional<LocalDateTime> when;
      if (e.is_object()) when = LocalDateTime::ParseIso(Text(e, "fire_time"));
      // The id is checked as 64 bits before it is narrowed to int below; 0 is refused because it
      // means "not yet chosen".
      if (!e.is_object() || !WholeNumber(e, "id", id) || id <= 0 || id > INT_MAX || !when) {
        Log::Warn("notifications: ", origin, ": a scheduled entry without a valid id or fire time; skipped");
        continue;
      }
      if (std::any_of(schedule.scheduled.begin(), schedule.scheduled.end(),
                      [&](const Entry& x) { return x.notification.id == id; })) {
        Log::Warn("notifications: ", origin, ": id ", id, " is scheduled twice; the later entry is skipped");
        continue;
      }
      Entry entry;
      entry.channel = Text(e, "channel");
      auto& n = entry.notification;
      n.id = static_cast<int>(id);
      n.title = Text(e, "title");
      n.text = Text(e, "text");
      n.fireTime = *when;
      int64_t repeat = 0;
      // A missing, zero or negative interval leaves 0, so the notification fires once.
      if (WholeNumber(e, "repeat_seconds", repeat) && repeat > 0) n.repeatIntervalSeconds = repeat;
      n.smallIcon = Text(e, "small_icon");
      n.largeIcon = Text(e, "large_icon");
      n.intentData = Text(e, "intent_data");
      maxId = std::max(maxId, n.id);
      schedule.scheduled.push_back(std::move(entry));
    }
  }
  int64_t next = 1;
  WholeNumber(root, "next_id", next);
  // Never hand out an id that is still in the schedule, whatever the file says.
  schedule.nextId = static_cast<int>(std::clamp<int64_t>(next, int64_t{maxId} + 1, INT_MAX));
  return schedule;
}

}  // namespace platform::sdk
