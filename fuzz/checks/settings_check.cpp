/*
 * Feeds the same bytes to platform::Settings and to a plain nlohmann parse, then compares what the
 * two make of them. Defaults are registered and copied before the load, so a refused text can be
 * shown to have changed nothing. For an accepted text, the Expected helpers work out each
 * registered value from the raw file and its default, and the typed getters must agree. An empty
 * result means agreement; otherwise the string names the first mismatch.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/checks/reader_checks.h"
#include "platform/settings/settings.h"

namespace fuzz {
namespace {

using nlohmann::json;

// Differs from the registered default of 30, so a read that falls back to the caller's value can
// be told from one that falls back to the default.
constexpr int kCallerFallback = -7;

// Two sections the way services register them: scalars of every kind and a
// nested object.
void RegisterDefaults(platform::Settings& settings) {
  // CheckSettingsFile repeats these values as literals, so a default changed here must be changed
  // there too.
  settings.RegisterDefaults("ads", {{"app_key", "demo-key"},
                                    {"fill_rate", 0.8},
                                    {"load_delay_frames", 30},
                                    {"enabled", true},
                                    {"units", {{"banner", "b-1"}, {"inter", "i-1"}}}});
  settings.RegisterDefaults("network", {{"reachability", "local_area"}, {"retry_seconds", 2.5}});
}

// A parser callback that keeps everything and notes the deepest nesting of
// objects and arrays, the outermost being 1.
auto DepthMeter(int& deepest) {
  // The parser passes the number of enclosing containers, so {"a":[1]} reports 0 for the object
  // and 1 for the array, and deepest ends at 2.
  return [&deepest](int depth, json::parse_event_t event, json&) {
    if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
      deepest = std::max(deepest, depth + 1);
    // Returning false would drop the value from the parsed result, and later comparisons would run
    // against a pruned file.
    return true;
  };
}

// What the file itself holds at a path of plain keys, or nullptr.
const json* FileValue(const json& file, std::initializer_list<const char*> path) {
  // The result points into `file` and is valid only while that document lives unchanged.
  const json* node = &file;
  for (const char* key : path) {
    // A scalar or array partway counts as a missing key: with {"ads": 5}, the path ads, app_key
    // gives nullptr.
    if (!node->is_object()) return nullptr;
    auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

// The file's value when it has the right type, else the default.
std::string ExpectedString(const json& file, std::initializer_list<const char*> path, const char* fallback) {
  const json* v = FileValue(file, path);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

double ExpectedDouble(const json& file, std::initializer_list<const char*> path, double fallback) {
  const json* v = FileValue(file, path);
  // Integers count as numbers here, so a file value of 1 is expected to read as 1.0.
  return v && v->is_number() ? v->get<double>() : fallback;
}

// Whole numbers only; a whole number an int cannot hold reads as the caller's fallback.
int ExpectedInt(const json& file, std::initializer_list<const char*> path, int fallback) {
  const json* v = FileValue(file, path);
  if (!v || !v->is_number()) return fallback;
  const double d = v->get<double>();
  // A fraction written as a whole number passes: 30.0 gives 30, while 2.5 gives the registered
  // default.
  if (!v->is_number_integer() && !(std::isfinite(d) && std::floor(d) == d)) return fallback;
  // Must come before the cast, which is undefined for a double outside int's range; 3000000000
  // gives -7 here.
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return kCallerFallback;
  return static_cast<int>(d);
}

}  // namespace

std::string CheckSettingsFile(Bytes bytes) {
  const std::string text(bytes.begin(), bytes.end());
  platform::Settings settings;
  RegisterDefaults(settings);
  const json defaultsOnly = settings.Effective();

  const bool loaded = settings.LoadText(text, "fuzz input");
  int depth = 0;
  const json file = json::parse(text, DepthMeter(depth), /*allow_exceptions=*/false, /*ignore_comments=*/true);
  // Depth counts only together with a successful parse to an object: [1] parses but must still be
  // refused.
  if (loaded != (!file.is_discarded() && file.is_object() && depth <= platform::Settings::kMaxDepth))
    return loaded ? "accepted a file that is not a JSON object of at most kMaxDepth levels"
                  : "refused a JSON object of at most kMaxDepth levels";
  if (!loaded) return settings.Effective() == defaultsOnly ? "" : "a refused file changed the settings";

  // Sections nobody registered read exactly as the file has them.
  for (auto it = file.begin(); it != file.end(); ++it) {
    const std::string& key = it.key();
    // A dot separates path steps in GetValue, so a key containing one cannot be asked for by name.
    // Registered sections are left out because defaults fill their gaps.
    if (key.empty() || key.find('.') != std::string::npos || defaultsOnly.contains(key)) continue;
    if (settings.GetValue(key) != *it) return "section '" + key + "' does not read as the file has it";
  }

  // "caller" differs from the registered default, so a getter that skips the default shows up.
  if (settings.GetString("ads.app_key", "caller") != ExpectedString(file, {"ads", "app_key"}, "demo-key"))
    return "ads.app_key reads wrong";
  if (settings.GetString("ads.units.banner", "caller") != ExpectedString(file, {"ads", "units", "banner"}, "b-1"))
    return "ads.units.banner reads wrong";
  if (settings.GetString("network.reachability", "caller") !=
      ExpectedString(file, {"network", "reachability"}, "local_area"))
    return "network.reachability reads wrong";
  if (settings.GetDouble("ads.fill_rate", -1) != ExpectedDouble(file, {"ads", "fill_rate"}, 0.8))
    return "ads.fill_rate reads wrong";
  if (settings.GetDouble("network.retry_seconds", -1) != ExpectedDouble(file, {"network", "retry_seconds"}, 2.5))
    return "network.retry_seconds reads wrong";
  if (settings.GetInt("ads.load_delay_frames", kCallerFallback) != ExpectedInt(file, {"ads", "load_delay_frames"}, 30))
    return "ads.load_delay_frames reads wrong";
  const json* enabled = FileValue(file, {"ads", "enabled"});
  // The registered default is true and the caller's fallback false, so a missing or mistyped value
  // must still read true.
  if (settings.GetBool("ads.enabled", false) != (enabled && enabled->is_boolean() ? enabled->get<bool>() : true))
    return "ads.enabled reads wrong";
  // Holds even when the file puts a scalar at ads.units.
  if (!settings.GetObject("ads.units").is_object()) return "ads.units is not an object";
  return "";
}

}  // namespace fuzz
