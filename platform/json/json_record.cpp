#include "platform/json/json_record.h"

#include <charconv>
#include <cstdlib>

#include "platform/log/log.h"

namespace platform::json {

double FloatToJsonNumber(float value) {
  if (!std::isfinite(value)) return 0.0;  // JSON has no NaN or infinity
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
  if (ec != std::errc()) return value;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

bool Parse(std::string_view text, Json& out, std::string_view what) {
  if (text.empty()) {
    Log::Warn(what, ": empty text, read as empty");
    return false;
  }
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
