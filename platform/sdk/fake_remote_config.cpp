/*
 * Stands in for the service with two text maps, defaults_ and remote_, and one queue of waiting
 * callbacks per asynchronous call. Defaults are readable as soon as SetDefaultsAsync returns,
 * before its callback is completed. Completing a fetch or an activation changes no values: remote_
 * is read the moment the test fills it.
 */
#include "platform/sdk/fake_remote_config.h"

#include <set>

namespace platform::sdk {

nlohmann::json FakeRemoteConfig::ToJson(const RemoteDefault& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

void FakeRemoteConfig::SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) {
  nlohmann::json list = nlohmann::json::array();
  // Each call replaces the whole set; keys missing from the new defaults are gone.
  defaults_.clear();
  for (const auto& [key, value] : defaults) {
    list.push_back(nlohmann::json::array({key, ToJson(value)}));
    const auto j = ToJson(value);
    // Strings are stored bare because dump() would add quotes: hello would become "hello". Other
    // values keep their JSON text, such as true.
    defaults_[key] = j.is_string() ? j.get<std::string>() : j.dump();
  }
  // The outer array makes the list a single argument: [[[key, value], ...]].
  calls_.Record("SetDefaultsAsync", nlohmann::json::array({list}));
  setDefaults_.push_back(std::move(done));
}

void FakeRemoteConfig::FetchAsync(int64_t cacheExpirationSeconds, std::function<void(FetchTaskState)> done) {
  calls_.Record("FetchAsync", {cacheExpirationSeconds});
  fetches_.push_back(std::move(done));
}

void FakeRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
  calls_.Record("ActivateAsync");
  activations_.push_back(std::move(done));
}

RemoteConfigValue FakeRemoteConfig::GetValue(const std::string& key) const {
  if (auto it = remote_.find(key); it != remote_.end()) return {it->second, RemoteValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, RemoteValueSource::Default};
  return {};
}

std::vector<std::string> FakeRemoteConfig::Keys() const {
  // The set lists a key found in both maps once and gives the result in sorted order.
  std::set<std::string> keys;
  for (const auto& [k, v] : defaults_) keys.insert(k);
  for (const auto& [k, v] : remote_) keys.insert(k);
  return {keys.begin(), keys.end()};
}

bool FakeRemoteConfig::CompleteSetDefaults() {
  if (setDefaults_.empty()) return false;
  auto done = std::move(setDefaults_.front());
  setDefaults_.pop_front();
  if (done) done();
  return true;
}

bool FakeRemoteConfig::CompleteFetch(FetchTaskState state, std::optional<FetchInfo> info) {
  if (fetches_.empty()) return false;
  // Runs after the empty check, so Info() stays as it was when no fetch is pending.
  if (info) info_ = *info;
  auto done = std::move(fetches_.front());
  fetches_.pop_front();
  if (done) done(state);
  return true;
}

bool FakeRemoteConfig::CompleteActivate(bool changed) {
  if (activations_.empty()) return false;
  auto done = std::move(activations_.front());
  activations_.pop_front();
  if (done) done(changed);
  return true;
}

}  // namespace platform::sdk
