#pragma once
// The remote-configuration service for tests: records every call and holds
// each callback until the test completes it:
//   fake.CompleteFetch(FetchTaskState::Completed, info);
//   fake.SetRemoteValue("ads_interval", "30.9");
//   fake.CompleteActivate(true);
// GetValue reads the values the test set (Remote), else the defaults the game
// registered (Default), else Static empty.
#include <deque>
#include <map>

#include "platform/sdk/call_log.h"
#include "platform/sdk/remote_config_service.h"

namespace platform::sdk {

class FakeRemoteConfig final : public RemoteConfigService {
 public:
  void SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) override;
  void FetchAsync(int64_t cacheExpirationSeconds, std::function<void(FetchTaskState)> done) override;
  FetchInfo Info() const override { return info_; }
  void ActivateAsync(std::function<void(bool)> done) override;
  RemoteConfigValue GetValue(const std::string& key) const override;
  std::vector<std::string> Keys() const override;

  CallLog& Calls() { return calls_; }
  void SetInfo(FetchInfo info) { info_ = info; }
  void SetRemoteValue(const std::string& key, const std::string& text) { remote_[key] = text; }
  void ClearRemoteValues() { remote_.clear(); }
  // The oldest pending callback of each kind; false when none is pending.
  bool CompleteSetDefaults();
  // Sets Info() first when `info` is given, so the callback reads it.
  bool CompleteFetch(FetchTaskState state, std::optional<FetchInfo> info = std::nullopt);
  bool CompleteActivate(bool changed);
  size_t PendingFetches() const { return fetches_.size(); }

  static nlohmann::json ToJson(const RemoteDefault& value);

 private:
  CallLog calls_;
  FetchInfo info_;
  std::map<std::string, std::string> defaults_, remote_;
  std::deque<std::function<void()>> setDefaults_;
  std::deque<std::function<void(FetchTaskState)>> fetches_;
  std::deque<std::function<void(bool)>> activations_;
};

}  // namespace platform::sdk
