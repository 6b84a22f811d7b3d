/*
 * Wraps the nlohmann parser and serialiser so that bad text ends in a logged warning and false,
 * and prepares floats so that they print short.
 */
#include "platform/json/json_record.h"

#include <charconv>

#include "platform/log/log.h"

namespace platform::json {

double FloatToJsonNumber(float value) {
  if (!std::isfinite(value)) return 0.0;  // JSON has no NaN or infinity
  // from_chars, unlike strtod, ignores the C locale's decimal separator.
  char buf[32];
  // Widened directly, 0.1f would print as 0.10000000149011612; through its shortest text it
  // becomes the double 0.1.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return value;
  double shortest = value;
  if (std::from_chars(buf, end, shortest).ec != std::errc()) return value;
  return shortest;
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Parse(std::string_view text, Json& out, std::string_view what) {
  if (text.empty()) {
    Log::Warn(what, ": empty text, read as empty");
    return false;
  }
  // On malformed text `out` is left holding the discarded value; empty text above leaves it
  // untouched.
  out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (out.is_discarded()) {
    const size_t shown = std::min<size_t>(text.size(), 60);
    Log::Warn(what, ": not valid JSON, read as empty: ", text.substr(0, shown), text.size() > shown ? "..." : "");
    return false;
  }
  return true;
}

void LogWrongShape(std::string_view what) { Log::Warn(what, ": JSON of the wrong shape, read as empty"); }

}  // namespace platform::json
