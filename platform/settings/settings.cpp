/*
 * Holds settings as three JSON trees and answers typed lookups by dotted key from a fourth,
 * effective_, which merges them. Registering defaults, loading a file or setting an override
 * changes one layer, then Rebuild recomputes the merged tree, so a layer change is invisible until
 * that runs. The typed getters go through Resolve, which checks the type and can drop back to the
 * defaults layer; Has and GetValue look at the merged tree alone.
 */
#include "platform/settings/settings.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/core/engine.h"
#include "platform/files/folder_file.h"
#include "platform/log/log.h"

namespace platform {
namespace {

using nlohmann::json;

// Empty parts are dropped: "a..b" and ".a.b" both give {a, b}, while "" and "." give no parts at
// all.
std::vector<std::string> SplitKey(const std::string& key) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(key);
  while (std::getline(in, part, '.'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The result points into `root`, so it holds only until that tree changes. A key without parts
// yields `root` itself; arrays are not indexed, so "list.0" finds nothing.
const json* FindPath(const json& root, const std::string& key) {
  const json* node = &root;
  for (const auto& part : SplitKey(key)) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

// The node at `key`, made (as objects) where missing; a scalar in the way is replaced.
json& PlacePath(json& root, const std::string& key) {
  json* node = &root;
  for (const auto& part : SplitKey(key)) {
    // Indexing a number or string by key would throw, hence the replacement. A part made by the
    // line below starts as null and becomes an object on the next pass; the last one stays null
    // for the caller to fill.
    if (!node->is_object()) *node = json::object();
    node = &(*node)[part];
  }
  return *node;
}

// Merging {"a":{"x":3}} into {"a":{"x":1,"y":2}} gives {"a":{"x":3,"y":2}}. Arrays are replaced
// whole, and a null in `from` replaces like any other value.
void DeepMerge(json& into, const json& from) {
  if (!into.is_object() || !from.is_object()) {
    into = from;
    return;
  }
  for (auto it = from.begin(); it != from.end(); ++it) {
    auto existing = into.find(it.key());
    if (existing != into.end() && existing->is_object() && it->is_object())
      DeepMerge(*existing, *it);
    else
      into[it.key()] = *it;
  }
}

// Unlike PlacePath this creates nothing on the way, and parents left empty stay as empty objects.
bool ErasePath(json& root, const std::string& key) {
  auto parts = SplitKey(key);
  // parts.back() below is undefined on an empty vector.
  if (parts.empty()) return false;
  json* node = &root;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (!node->is_object() || !node->contains(parts[i])) return false;
    node = &(*node)[parts[i]];
  }
  return node->is_object() && node->erase(parts.back()) > 0;
}

// 3.0 counts as whole, 3.5 does not. Infinity equals its own floor, so it needs the separate
// finite test.
bool IsWholeNumber(const json& v) {
  if (v.is_number_integer()) return true;
  if (!v.is_number_float()) return false;
  double d = v.get<double>();
  return std::isfinite(d) && std::floor(d) == d;
}

}  // namespace

Settings& Settings::Of(Engine& engine) {
  if (auto* existing = engine.GetSystem<Settings>()) return *existing;
  return *engine.AddSystem(std::make_unique<Settings>());
}

Settings& Settings::Current() { return Of(Engine::Current()); }

void Settings::RegisterDefaults(const std::string& section, const json& values) {
  // DeepMerge would let a scalar replace the whole section, or every default when the section is
  // empty.
  if (!values.is_object()) {
    Log::Error("settings: defaults for '", section, "' are not an object; ignored");
    return;
  }
  if (section.empty())
    DeepMerge(defaults_, values);
  else
    DeepMerge(PlacePath(defaults_, section), values);
  Rebuild();
}

bool Settings::LoadFile(const std::string& path, FollowLinks follow) {
  // Emptying the layer keeps values of an earlier file from outliving a failed load.
  auto refuse = [this](auto&&... why) {
    Log::Error("settings: ", why..., "; using the built-in defaults");
    file_ = json::object();
    Rebuild();
    return false;
  };
  std::error_code ec;
  // status() looks through a link, symlink_status() at the link itself, so the symlink type can
  // only turn up with FollowLinks::No.
  const auto status =
      follow == FollowLinks::Yes ? std::filesystem::status(path, ec) : std::filesystem::symlink_status(path, ec);
  if (status.type() == std::filesystem::file_type::symlink) return refuse(path, " is a symbolic link, not followed");
  // Tested before `ec`, which a missing path may set as well; a missing file is only a warning.
  if (status.type() == std::filesystem::file_type::not_found) {
    Log::Warn("settings: no settings file at ", path, "; using the built-in defaults");
    file_ = json::object();
    Rebuild();
    return false;
  }
  if (ec || !std::filesystem::is_regular_file(status)) return refuse(path, " is not a regular file");
  // Opened without following a link, so one swapped in since the look above
  // is refused too; at most one byte past the cap is read.
  FolderFile file = follow == FollowLinks::Yes
                        ? FolderFile::OpenForReading(std::filesystem::canonical(path, ec).string())
                        : FolderFile::OpenForReading(path);
  if (!file.IsOpen()) return refuse("cannot read ", path, " (", file.Problem(), ")");
  const std::optional<std::vector<uint8_t>> bytes = file.ReadAll(kMaxFileBytes);
  if (!bytes && file.TooLarge()) return refuse(path, " is larger than ", kMaxFileBytes / 1024, " KiB");
  if (!bytes) return refuse("cannot read ", path, " (", file.Problem(), ")");
  return LoadText(std::string(bytes->begin(), bytes->end()), path);
}

bool Settings::LoadText(const std::string& text, const std::string& origin) {
  bool tooDeep = false;
  json parsed = json::parse(
      text,
      [&tooDeep](int depth, json::parse_event_t event, json&) {
        // The outermost object reports depth 0, so level 100 reports 99 and passes, and level 101
        // reports 100 and is refused.
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxDepth)
          tooDeep = true;
        return !tooDeep;  // nothing more is kept once the file is refused
      },
      /*allow_exceptions=*/false, /*ignore_comments=*/true);
  bool ok = true;
  // Checked first, so a file cut short for depth is not reported as something else. With
  // exceptions off, a syntax error arrives as a discarded value.
  if (tooDeep) {
    Log::Error("settings: ", origin, " is nested deeper than ", kMaxDepth, " levels; using the built-in defaults");
    ok = false;
  } else if (parsed.is_discarded()) {
    Log::Error("settings: ", origin, " is not valid JSON; using the built-in defaults");
    ok = false;
  } else if (!parsed.is_object()) {
    Log::Error("settings: ", origin, " must hold a JSON object; using the built-in defaults");
    ok = false;
  }
  file_ = ok ? std::move(parsed) : json::object();
  // Another file may bring other problems, so each key may warn again.
  warned_.clear();
  Rebuild();
  if (ok) Log::Info("settings: loaded ", origin);
  return ok;
}

void Settings::Set(const std::string& key, json value) {
  // With no parts, PlacePath would return the root and the value would replace every override.
  if (SplitKey(key).empty()) {
    Log::Error("settings: cannot set an empty key");
    return;
  }
  // A stored null would hide the layers below instead of uncovering them.
  if (value.is_null())
    ErasePath(overrides_, key);
  else
    PlacePath(overrides_, key) = std::move(value);
  Rebuild();
}

// Runs from lowest to highest layer, starting from a fresh copy so that removed values disappear.
// Pointers into the old tree do not survive it.
void Settings::Rebuild() {
  effective_ = defaults_;
  DeepMerge(effective_, file_);
  DeepMerge(effective_, overrides_);
}

// One entry per key covers all messages: after a wrong-type warning, a range warning for that key
// stays silent.
void Settings::WarnOnce(const std::string& key, const std::string& message) const {
  if (warned_.insert(key).second) Log::Warn("settings: ", message);
}

const json* Settings::Resolve(const std::string& key, Kind kind) const {
  auto fits = [kind](const json& v) {
    switch (kind) {
      case Kind::Int: return IsWholeNumber(v);
      case Kind::Number: return v.is_number();
      case Kind::Bool: return v.is_boolean();
      case Kind::String: return v.is_string();
      case Kind::Object: return v.is_object();
    }
    return false;
  };
  const json* merged = FindPath(effective_, key);
  // If the file has {"ads":5} over a default {"ads":{"delay":30}}, the merged tree has no
  // "ads.delay", yet the lookup below still finds 30.
  if (merged && fits(*merged)) return merged;
  // The file may hold the wrong type here, or a scalar where the defaults have a section.
  const json* fallback = FindPath(defaults_, key);
  const std::string problem =
      merged ? "'" + key + "' has the wrong type (" + merged->type_name() + ")" : "no setting '" + key + "'";
  if (fallback && fits(*fallback)) {
    WarnOnce(key, problem + "; using the default");
    return fallback;
  }
  WarnOnce(key, problem + "; using the caller's fallback");
  return nullptr;
}

// True for sections and for a stored null too, since only presence counts.
bool Settings::Has(const std::string& key) const { return FindPath(effective_, key) != nullptr; }

int Settings::GetInt(const std::string& key, int fallback) const {
  const json* v = Resolve(key, Kind::Int);
  if (!v) return fallback;
  // Compared as a double because converting straight to int could wrap: 3000000000 exceeds
  // 2147483647 and gives the caller's fallback, not the registered default.
  double d = v->get<double>();
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
    WarnOnce(key, "'" + key + "' is out of range for an integer; using the caller's fallback");
    return fallback;
  }
  return static_cast<int>(d);
}

float Settings::GetFloat(const std::string& key, float fallback) const {
  return static_cast<float>(GetDouble(key, fallback));
}

double Settings::GetDouble(const std::string& key, double fallback) const {
  const json* v = Resolve(key, Kind::Number);
  return v ? v->get<double>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  const json* v = Resolve(key, Kind::Bool);
  return v ? v->get<bool>() : fallback;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  const json* v = Resolve(key, Kind::String);
  return v ? v->get<std::string>() : fallback;
}

json Settings::GetObject(const std::string& key) const {
  const json* v = Resolve(key, Kind::Object);
  return v ? *v : json::object();
}

// Skips Resolve, so nothing is logged and a wrong type in the file is returned as it stands.
json Settings::GetValue(const std::string& key) const {
  const json* v = FindPath(effective_, key);
  return v ? *v : json();
}

}  // namespace platform
