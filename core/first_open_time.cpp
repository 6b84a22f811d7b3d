/*
 * Keeps one timestamp as text in the engine's store; ReadOrRepair goes through Read and Parse and
 * falls back to Store, so later reads find the repaired moment.
 */
#include "core/first_open_time.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace Scrips::V2 {

void FirstOpenTime::Store(const platform::LocalDateTime& moment) {
  platform::Engine::Current().Store().SetString(kKey, moment.ToIsoString());
}

std::optional<platform::LocalDateTime> FirstOpenTime::Parse(const std::string& text) {
  // The culture form is tried only when the ISO parse yields nothing.
  if (auto iso = platform::LocalDateTime::ParseIso(text)) return iso;
  return platform::LocalDateTime::ParseCultureString(text);
}

std::optional<platform::LocalDateTime> FirstOpenTime::Read() {
  auto& store = platform::Engine::Current().Store();
  if (!store.HasKey(kKey)) return std::nullopt;
  return Parse(store.GetString(kKey));
}

platform::LocalDateTime FirstOpenTime::ReadOrRepair(const platform::LocalDateTime& now) {
  if (auto stored = Read()) return *stored;
  auto& store = platform::Engine::Current().Store();
  // Read gives none for both an absent key and unreadable text; this check separates them, and
  // must precede Store, which sets the key.
  if (store.HasKey(kKey))
    platform::Log::Warn("items: first-open time '", store.GetString(kKey), "' cannot be read; time locks run from now");
  else
    platform::Log::Warn("items: no first-open time stored; time locks run from now");
  Store(now);
  return now;
}

}  // namespace Scrips::V2
