#pragma once
// Settings: every value of the game that is "a setting" (SDK keys, ad units,
// fill rates, delays, device answers, tuning), read by dotted key.
//
// Rules:
// - Three layers, highest first: run-time overrides (scripts, tests), the
//   settings file, then the built-in defaults that each service registers for
//   its own section. Objects merge across layers key by key; any other value
//   replaces the one below it.
// - A missing or malformed file, one over kMaxFileBytes, or a path that is
//   not a regular file is logged and the defaults are used. A value
//   of the wrong type in the file is logged once and the default is read.
// - A key nobody registered reads as the caller's fallback (logged once).
// - One Settings per Engine, installed as a System (Settings::Of). Main thread.
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/system.h"

namespace platform {

class Engine;

class Settings final : public System {
 public:
  // The settings file's name inside the data folder.
  static constexpr const char* kFileName = "settings.json";
  // A file nested deeper than this (objects and arrays, the file's own object
  // being the first level) is malformed: merging it would run the stack dry.
  static constexpr int kMaxDepth = 100;
  // A settings file is a few KiB; one past this is refused unread, as a file
  // that is not a regular file is (a fifo would hold the start for ever, a
  // device would never end).
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // The engine's settings, installed on first use.
  static Settings& Of(Engine& engine);
  static Settings& Current();

  // Merges `values` (an object) under the dotted `section` ("" = the root)
  // into the defaults. Later registrations of the same key win.
  void RegisterDefaults(const std::string& section, const nlohmann::json& values);

  // Replaces the file layer with the file's contents. Missing, malformed,
  // too large or not a regular file: logged, the file layer is emptied,
  // false is returned. The data folder's own settings file is read with
  // FollowLinks::No: a link planted under its name is refused, as every
  // file of that folder is; a file the player names on the command line may
  // be a link.
  enum class FollowLinks { Yes, No };
  bool LoadFile(const std::string& path, FollowLinks follow = FollowLinks::Yes);
  // Same, from text; `origin` names the source in log lines.
  bool LoadText(const std::string& text, const std::string& origin);

  // Run-time override of one value (scripts, tests); null removes the override.
  void Set(const std::string& key, nlohmann::json value);

  bool Has(const std::string& key) const;
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  double GetDouble(const std::string& key, double fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  // The merged object under `key`, or an empty object.
  nlohmann::json GetObject(const std::string& key) const;
  // The merged value under `key` whatever its type, or null.
  nlohmann::json GetValue(const std::string& key) const;

  // Every layer merged (state dumps).
  const nlohmann::json& Effective() const { return effective_; }

 private:
  enum class Kind { Int, Number, Bool, String, Object };
  // The value to read for `key` as `kind`: the merged value when it has the
  // right type, else the default when that has, else nullptr.
  const nlohmann::json* Resolve(const std::string& key, Kind kind) const;
  void Rebuild();
  void WarnOnce(const std::string& key, const std::string& message) const;

  nlohmann::json defaults_ = nlohmann::json::object();
  nlohmann::json file_ = nlohmann::json::object();
  nlohmann::json overrides_ = nlohmann::json::object();
  nlohmann::json effective_ = nlohmann::json::object();
  mutable std::set<std::string> warned_;
};

}  // namespace platform
