/*
 * Parses the same text twice, once with the reader and once with the JSON library, and uses the
 * library's result as the reference. The two must first agree on whether the text is acceptable.
 * Then each member of the reference is looked up in the reader's map, and a final size comparison
 * rules out extras.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/checks/reader_checks.h"
#include "platform/sdk/remote_config_service.h"
#include "platform/sdk/remote_values_file.h"

namespace fuzz {

std::string CheckRemoteValuesFile(Bytes bytes) {
  using nlohmann::json;
  using platform::sdk::RemoteConfigValue;
  using platform::sdk::RemoteValueSource;
  const std::string text(bytes.begin(), bytes.end());
  const auto values = platform::sdk::RemoteValuesFile::Parse(text, "fuzz input");
  int depth = 0;
  // The parser passes 0 as the depth of the outermost container, hence the + 1: {"a":[1]} reports
  // 0 for the object and 1 for the array, giving depth 2. Returning true keeps the value in the
  // result.
  const json file = json::parse(
      text,
      [&depth](int at, json::parse_event_t event, json&) {
        if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
          depth = std::max(depth, at + 1);
        return true;
      },
      /*allow_exceptions=*/false);
  const bool object = !file.is_discarded() && file.is_object() && depth <= platform::sdk::RemoteValuesFile::kMaxDepth;
  if (values.has_value() != object)
    return object ? "refused a JSON object of at most kMaxDepth levels"
                  : "accepted text that is not an object of at most kMaxDepth levels";
  if (!values) return "";

  size_t published = 0;
  for (auto it = file.begin(); it != file.end(); ++it) {
    const json& v = it.value();
    const auto found = values->find(it.key());
    if (v.is_null()) {
      if (found != values->end()) return "null member '" + it.key() + "' was published";
      continue;
    }
    ++published;
    if (found == values->end()) return "member '" + it.key() + "' is missing";
    const std::string& sent = found->second;
    // Strings travel as they are; everything else as JSON text of the same value.
    if (v.is_string()) {
      if (sent != v.get<std::string>()) return "string '" + it.key() + "' changed";
      continue;
    }
    // Compares values, not spelling, so the reader may format the JSON text its own way.
    if (json::parse(sent, nullptr, false) != v) return "'" + it.key() + "' reads back as another value: " + sent;

    const RemoteConfigValue typed(sent, RemoteValueSource::Remote);
    if (v.is_boolean() && typed.BooleanValue() != v.get<bool>()) return "'" + it.key() + "' as a boolean is wrong";
    if (v.is_number()) {
      const double d = v.get<double>();
      if (typed.DoubleValue() != d) return "'" + it.key() + "' as a number is " + std::to_string(typed.DoubleValue());
      // is_number_integer also holds for unsigned values, and int64_t ends near 9.22e18. The bound
      // keeps the conversion in range: 18446744073709551615 is skipped here.
      if (v.is_number_integer() && std::fabs(d) < 9.0e18 && typed.LongValue() != v.get<int64_t>())
        return "'" + it.key() + "' as a whole number is " + std::to_string(typed.LongValue());
    }
  }
  // Every non-null member was found above, so a differing size can only mean extra entries.
  if (values->size() != published) return "values were published that the file does not hold";
  return "";
}

}  // namespace fuzz
