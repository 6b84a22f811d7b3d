#pragma once
// The remote-configuration service: defaults registered by the game,
// published values fetched and activated, typed reads by key.
//
// Rules:
// - Every *Async call returns at once; its callback runs later on the main
//   thread, during a frame. The game may ignore the callbacks it does not await.
// - GetValue reads the activated published value, else the default, else a
//   Static empty value. A fetch changes nothing until Activate.
// - A cache expiration of 0 always fetches; otherwise a success younger than
//   that many seconds is reused without fetching.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/fetch_info.h"
#include "platform/sdk/fetch_task_state.h"
#include "platform/sdk/remote_config_value.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

using RemoteDefault = std::variant<bool, int64_t, double, std::string>;
// In the order the game builds them.
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

class RemoteConfigService : public SdkBackend {
 public:
  virtual void SetDefaultsAsync(const RemoteDefaults& defaults, std::function<void()> done) = 0;
  virtual void FetchAsync(int64_t cacheExpirationSeconds, std::function<void(FetchTaskState)> done) = 0;
  virtual FetchInfo Info() const = 0;
  // `done` gets true when activation changed the values in use.
  virtual void ActivateAsync(std::function<void(bool)> done) = 0;
  virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace platform::sdk
