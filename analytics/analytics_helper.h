#pragma once
// The game's one gateway to the analytics service: a dependency check at
// start-up, collection switched on, and events with the game's own rules
// for names (at most 32 characters, lower case) and parameter values.
//
// Rules:
// - The first helper created is the live one; later ones leave it in place.
//   With dontDestroyOnLoad (the default) its object survives scene loads.
// - Logging depends only on the dependency check: until the service reports
//   itself available, every event is dropped silently.
// - The dependency check answers on a worker thread. Its answer goes into
//   two atomic words that the main thread polls once a frame; a callback
//   given to CheckAndFixDependencies runs on that worker thread too.
// - Every other callback runs on the main thread.
// - Revenue events ("ad_impression") do not come through here.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/analytics_status.h"
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/local_clock.h"
#include "platform/sdk/analytics_service.h"

class AnalyticsHelper
    : public Scrips::GameManagement::OneInstance<AnalyticsHelper, Scrips::GameManagement::InstanceRule::FirstWins> {
 public:
  // A parameter value as the callers hand it in; how each kind is sent is
  // the helper's rule (a double or a boolean goes as "").
  using Value = std::variant<std::monostate, std::string, float, double, int32_t, int64_t, bool>;
  // In the order the caller builds them; that is the order they are sent in.
  using Parameters = std::vector<std::pair<std::string, Value>>;
  using StatusCallback = std::function<void(AnalyticsStatus)>;

  AnalyticsHelper();

  bool dontDestroyOnLoad = true;
  float waitTimeForLoadAd = 1;
  // The run's messaging topic and token (core/run_state.h); only written to
  // the debug log.
  static std::string& topic();
  static std::string& token();

  // The live helper's dependency status, else "unavailable (other)"; the
  // setters do nothing without a helper.
  static platform::sdk::DependencyStatus DependencyStatus();
  static void DependencyStatus(platform::sdk::DependencyStatus value);
  // The live helper's progress, else Faulted.
  static AnalyticsStatus Status();
  static void Status(AnalyticsStatus value);
  // Reachable by carrier data or a local network.
  static bool IsConnected();

  // Checks the dependencies (at most timeOut seconds of game time) and then
  // initialises, whatever the check said. Run it on a component.
  static platform::Routine DoCheckStatus(StatusCallback callback = {}, bool initRemote = false, float timeOut = 5.0f);
  static void CheckAndFixDependencies(StatusCallback callback = {});
  static void InitializeAnalytics(StatusCallback callback = {}, bool initRemote = false);

  static void LogEvent(const std::string& eventName, const Parameters& parameters = {});
  // "start_level_" / "win_level_" + the stored levelstart / level, zero-padded to three digits.
  static std::string ConvertLogStartLevel();
  static std::string ConvertLogWinLevel();

  static void SetUser(const std::string& title, const std::optional<std::string>& property);
  static void LogLevelUp(const std::string& character, const std::string& level);
  static void LogEarnVirtualCurrency(int value, const std::string& name);
  static void LogSpendVirtualCurrency(int value, const std::string& name);
  static void LogScreen(const std::string& screentitle, const std::string& screenPopup = "None");

  // Fetches nothing: remote values come from RemoteConfigControl. Reports
  // TimeOut once timeOut seconds of game time have passed.
  static void FetchRemoteData(StatusCallback callback, int cacheExpirationHours = 12, float timeOut = 5.0f);
  static std::string RemoteGetValueString(const std::string& title, const std::string& defaultValue);
  static int RemoteGetValueInt(const std::string& title, int defaultValue);
  static float RemoteGetValueFloat(const std::string& title, float defaultValue);
  static std::vector<std::string> RemoteGetValueArray(const std::string& title,
                                                      const std::vector<std::string>& defaultValue);
  static void Subscribe();
  static void Unsubscribe();

  void Awake() override;
  void Start() override;

 private:
  // What the worker thread writes and the main thread reads. Shared, so a
  // late answer never writes into a destroyed helper.
  struct SharedState;

  platform::Routine InitLoad();
  static platform::Routine WaitRemoteTimeOut(StatusCallback callback, float timeOut);
  static bool Ready();

  std::shared_ptr<SharedState> state_;
  platform::LocalDateTime startLoadTime;
};
