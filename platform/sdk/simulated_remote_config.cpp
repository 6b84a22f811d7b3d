/*
 * Keeps three sets of text values: the caller's defaults, the values last fetched and the values
 * in use. A fetch fills only the second set, and reads don't see it until an activation copies it
 * into the third. Reads try the values in use first, then the defaults. Completions wait on the
 * timeline, so it must be pumped before a fetch or an activation takes effect.
 */
#include "platform/sdk/simulated_remote_config.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/sdk/remote_values_file.h"

namespace platform::sdk {
namespace {

std::string ToText(const RemoteDefault& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using T = std::decay_t<decltype(x)>;
        // Strings go out as they are, because dump() would put quotes around them.
        if constexpr (std::is_same_v<T, bool>)
          return x ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>)
          return x;
        else
          return nlohmann::json(x).dump();  // shortest form that reads back the same
      },
      v);
}

}  // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig(Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), timeline_(engine.GetTime()) {}

std::string SimulatedRemoteConfig::ValuesPath() const {
  if (options_.valuesFile.empty()) return {};
  std::filesystem::path p(options_.valuesFile);
  if (p.is_absolute()) return p.string();
  return (std::filesystem::path(engine_.Files().Path()) / p).string();
}

void SimulatedRemoteConfig::SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) {
  // Taken at once (reads see them straight away); the completion comes later.
  defaults_.clear();
  for (const auto& [key, value] : defaults) defaults_[key] = ToText(value);
  timeline_.After(0, [done = std::move(done)] {
    if (done) done();
  });
}

void SimulatedRemoteConfig::FetchAsync(int64_t cacheExpirationSeconds, std::function<void(FetchTaskState)> done) {
  ++fetchesInFlight_;
  info_.lastFetchStatus = FetchInfo::Status::Pending;
  info_.failureReason = FetchInfo::FailureReason::None;
  timeline_.After(options_.fetchSeconds, [this, cacheExpirationSeconds, done = std::move(done)] {
    --fetchesInFlight_;
    const double now = timeline_.Now();
    // With an expiration of 3600, a success at 10 s and a fetch ending at 100 s, 90 < 3600 holds:
    // the fetch completes without reading the file. Zero or less forces a read. A failed read
    // doesn't restart the period.
    const bool cached = cacheExpirationSeconds > 0 && lastSuccessRealTime_ &&
                        now - *lastSuccessRealTime_ < static_cast<double>(cacheExpirationSeconds);
    FetchTaskState state = FetchTaskState::Completed;
    if (!cached) {
      // Counts attempts, so a read that fails is included.
      ++filesRead_;
      auto values = RemoteValuesFile::Read(ValuesPath());
      if (values) {
        fetched_ = std::move(*values);
        fetchedPending_ = true;
        lastSuccessRealTime_ = now;
        info_.fetchTime = engine_.Clock().Now();
      } else {
        Log::Warn("remote config: fetch failed; the values in use stay as they are");
        // Values from an earlier fetch that still await activation are kept and can be activated
        // later.
        state = FetchTaskState::Faulted;
      }
    }
    // A later fetch still running keeps the status pending, as the service reports it.
    if (fetchesInFlight_ > 0) {
      info_.lastFetchStatus = FetchInfo::Status::Pending;
      info_.failureReason = FetchInfo::FailureReason::None;
    } else if (state == FetchTaskState::Completed) {
      info_.lastFetchStatus = FetchInfo::Status::Success;
      info_.failureReason = FetchInfo::FailureReason::None;
    } else {
      info_.lastFetchStatus = FetchInfo::Status::Failure;
      info_.failureReason = FetchInfo::FailureReason::Error;
    }
    // Runs last, so the callback finds Info() already updated.
    if (done) done(state);
  });
}

void SimulatedRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
  timeline_.After(0, [this, done = std::move(done)] {
    // Reports a real difference: fetching the same values again and activating them gives false,
    // as does activating with nothing fetched since.
    const bool changed = fetchedPending_ && fetched_ != active_;
    // Replaces the whole set, so a key gone from the latest fetch reads as its default again.
    if (fetchedPending_) active_ = fetched_;
    fetchedPending_ = false;
    if (done) done(changed);
  });
}

RemoteConfigValue SimulatedRemoteConfig::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, RemoteValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, RemoteValueSource::Default};
  return {};
}

std::vector<std::string> SimulatedRemoteConfig::Keys() const {
  // A key present in both layers is listed once, and the result is sorted.
  std::set<std::string> keys;
  for (const auto& [k, v] : defaults_) keys.insert(k);
  for (const auto& [k, v] : active_) keys.insert(k);
  return {keys.begin(), keys.end()};
}

}  // namespace platform::sdk
