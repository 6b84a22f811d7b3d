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
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/local_clock.h"
#include "platform/sdk/sdk_backend.h"

namespace platform::sdk {

// Where a remote-configuration value came from: nowhere (the type's zero),
// the defaults the game registered, or the published values.
enum class RemoteValueSource { Static, Default, Remote };

// One remote-configuration value. Values travel as text; the typed readers
// parse it and give the type's zero when it does not parse (logged nowhere:
// a wrong type is the publisher's mistake, and the game has a default). The
// checked readers (NumberValue, BooleanChoice) say "nothing" instead, so a
// caller can keep the value it has.
class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;
  RemoteConfigValue(std::string text, RemoteValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  // "true", "1", "yes", "on" (any case) are true; everything else is false.
  bool BooleanValue() const;
  // A whole number ("30", or "30.0" as JSON writes it); "30.9" and "abc" give 0.
  int64_t LongValue() const;
  // Any decimal number; "abc" gives 0.
  double DoubleValue() const;
  // The finite decimal number the text is; nothing for "", "abc", "nan",
  // "inf", "0x10" or "1e400" (too large for a double).
  std::optional<double> NumberValue() const;
  // "true"/"false", "yes"/"no", "on"/"off" (any case), or a number that is
  // exactly 1 or 0; nothing for any other text.
  std::optional<bool> BooleanChoice() const;
  RemoteValueSource Source() const { return source_; }

 private:
  std::string text_;
  RemoteValueSource source_ = RemoteValueSource::Static;
};

// How a fetch task ended. The game decides by FetchInfo, not by this.
enum class FetchTaskState { Completed, Faulted, Canceled };

// What the remote-configuration service knows about its last fetch.
struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class FailureReason { None, Error, Throttled, NotFetched };

  Status lastFetchStatus = Status::Failure;
  FailureReason failureReason = FailureReason::NotFetched;
  std::optional<LocalDateTime> throttledEndTime;
  std::optional<LocalDateTime> fetchTime;  // of the last successful fetch
};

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
