/*
 * Brings the analytics service up and then passes the game's events on to it. InitLoad starts the
 * chain: DoCheckStatus asks for the dependency check, polls the shared status once a frame and
 * hands over to InitializeAnalytics, so a normal start goes UnAvailable, Checking, Available,
 * Initialing, Initialized. The two words in SharedState carry the worker thread's answer back, and
 * the logging methods consult only the dependency word, through Ready. Calls into the service sit
 * in try blocks, so a standard exception from it ends as a log line and does not reach the calling
 * game code.
 */
#include "analytics/analytics_helper.h"

#include <atomic>
#include <cstdio>

#include "analytics/event_name_rule.h"
#include "analytics/parameter_text_rule.h"
#include "core/player_prefs_save.h"
#include "core/run_state.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/network_status.h"
#include "platform/log/log.h"
#include "platform/sdk/analytics_service.h"
#include "platform/sdk/sdk_services.h"

using platform::Log;
using platform::sdk::AnalyticsParameter;
namespace sdk = platform::sdk;

// A new helper starts as unavailable in both words, so Ready is false and the first check is free
// to run. The worker writes dependency before status; a reader that sees status leave Checking can
// therefore rely on dependency already holding the answer.
struct AnalyticsHelper::SharedState {
  std::atomic<sdk::DependencyStatus> dependency{sdk::DependencyStatus::UnavailableOther};
  std::atomic<AnalyticsStatus> status{AnalyticsStatus::UnAvailable};
};

namespace {

sdk::AnalyticsService& Service() { return sdk::SdkServices::Current().Analytics(); }

// Held in the run state and not in the helper, so topic() and token() need no live helper.
struct Messaging {
  std::string topic = "default";
  std::string token;
};

Messaging& RunMessaging() { return Scrips::GameManagement::RunState::Get<Messaging>(); }

// Pads to three digits: 7 gives "007", 42 gives "042" and 123 stays "123". Negative numbers match
// neither range and are appended as they are, so -1 gives "-1".
std::string Padded(const std::string& prefix, int n) {
  if (n >= 0 && n < 10) return prefix + "00" + std::to_string(n);
  if (n >= 10 && n < 100) return prefix + "0" + std::to_string(n);
  return prefix + std::to_string(n);
}

// The key is only lower-cased; the 32-character limit applies to event names. Numbers are widened
// to the 64-bit kinds the service parameter is built from, and text goes through ParameterText, so
// "HomeScene" is sent as "home_scene".
AnalyticsParameter ServiceParameter(const std::string& key, const AnalyticsHelper::Value& value) {
  std::string name = analytics::LowerAscii(key);
  if (const auto* f = std::get_if<float>(&value)) return {std::move(name), static_cast<double>(*f)};
  if (const auto* l = std::get_if<int64_t>(&value)) return {std::move(name), *l};
  if (const auto* i = std::get_if<int32_t>(&value)) return {std::move(name), static_cast<int64_t>(*i)};
  if (const auto* s = std::get_if<std::string>(&value)) return {std::move(name), analytics::ParameterText(*s)};
  // Doubles, booleans and missing values have no rule of their own.
  return {std::move(name), std::string()};
}

// The callbacks default to empty, and calling an empty std::function throws, so callbacks are run
// through here.
void Run(const AnalyticsHelper::StatusCallback& callback, AnalyticsStatus status) {
  if (callback) callback(status);
}

}  // namespace

const char* ToString(AnalyticsStatus status) {
  switch (status) {
    case AnalyticsStatus::UnAvailable: return "UnAvailable";
    case AnalyticsStatus::Checking: return "Checking";
    case AnalyticsStatus::Available: return "Available";
    case AnalyticsStatus::Initialing: return "Initialing";
    case AnalyticsStatus::Initialized: return "Initialized";
    case AnalyticsStatus::Getting: return "Getting";
    case AnalyticsStatus::Completed: return "Completed";
    case AnalyticsStatus::Faulted: return "Faulted";
    case AnalyticsStatus::Canceled: return "Canceled";
    case AnalyticsStatus::TimeOut: return "TimeOut";
    case AnalyticsStatus::NoInternet: return "NoInternet";
    case AnalyticsStatus::UnkownError: return "UnkownError";
  }
  // Reached only by a number cast to the enum that matches no enumerator, such as 99.
  return "UnAvailable";
}

AnalyticsHelper::AnalyticsHelper() : state_(std::make_shared<SharedState>()) {
  // Load time is counted from construction, before Awake and Start. Without a current engine,
  // startLoadTime keeps its default value.
  if (platform::Engine* engine = platform::Engine::CurrentOrNull()) startLoadTime = engine->Clock().Now();
}

std::string& AnalyticsHelper::topic() { return RunMessaging().topic; }
std::string& AnalyticsHelper::token() { return RunMessaging().token; }

sdk::DependencyStatus AnalyticsHelper::DependencyStatus() {
  const AnalyticsHelper* helper = Instance();
  return helper ? helper->state_->dependency.load() : sdk::DependencyStatus::UnavailableOther;
}

void AnalyticsHelper::DependencyStatus(sdk::DependencyStatus value) {
  if (AnalyticsHelper* helper = Instance()) helper->state_->dependency = value;
}

AnalyticsStatus AnalyticsHelper::Status() {
  const AnalyticsHelper* helper = Instance();
  return helper ? helper->state_->status.load() : AnalyticsStatus::Faulted;
}

void AnalyticsHelper::Status(AnalyticsStatus value) {
  if (AnalyticsHelper* helper = Instance()) helper->state_->status = value;
}

bool AnalyticsHelper::IsConnected() {
  const platform::NetworkReachability r = platform::NetworkStatus::Current();
  return r == platform::NetworkReachability::ReachableViaCarrier ||
         r == platform::NetworkReachability::ReachableViaLocalArea;
}

// The progress word plays no part: events pass as soon as the worker stores Available, even if
// InitializeAnalytics has not run yet.
bool AnalyticsHelper::Ready() { return Instance() && DependencyStatus() == sdk::DependencyStatus::Available; }

void AnalyticsHelper::Awake() {
  // A later helper leaves here, so its object is not marked to survive scene loads and goes with
  // its scene.
  if (!ClaimInstance()) return;
  if (dontDestroyOnLoad && Owner()) Owner()->DontDestroyOnLoad();
}

void AnalyticsHelper::Start() { StartRoutine(InitLoad()); }

// Runs the dependency check first, then holds on until the minimum load time has passed. The
// check's own duration counts towards that minimum: if it took 3 seconds and the minimum is 1, the
// loop ends without waiting a frame.
platform::Routine AnalyticsHelper::InitLoad() {
  co_await DoCheckStatus({}, true, 5);
  platform::LocalClock& clock = platform::Engine::Current().Clock();
  const int64_t start = startLoadTime.ToSerialSeconds();
  // The cast drops the fraction of the minimum, so 1.9 waits as 1 and anything below 1 adds no
  // wait.
  while (clock.Now().ToSerialSeconds() - start < static_cast<int64_t>(waitTimeForLoadAd))
    co_await platform::NextFrame{};
  Log::Info("analytics: ready after ", clock.Now().ToSerialSeconds() - start, " s");
}

// A coroutine, so the callback is taken by value: it must outlive the frames spent waiting. The
// callback runs once, from InitializeAnalytics or from the missing-helper branch, on the thread
// that runs the routine.
platform::Routine AnalyticsHelper::DoCheckStatus(StatusCallback callback, bool /*initRemote*/, float timeOut) {
  AnalyticsHelper* helper = Instance();
  if (!helper) {
    Run(callback, AnalyticsStatus::Faulted);
    Log::Error("analytics: no helper to check the service with");
    co_return;
  }
  // No second check is started while one is running. In that case InitializeAnalytics normally
  // declines, as the dependency is not yet available, and the callback hears Checking without
  // waiting for the answer.
  if (DependencyStatus() == sdk::DependencyStatus::Available || Status() == AnalyticsStatus::Checking) {
    InitializeAnalytics(callback);
    co_return;
  }
  // The answer may come on a worker thread: it goes straight into the shared words.
  std::shared_ptr<SharedState> state = helper->state_;
  // CheckAndFixDependencies itself only moves the status to Checking; this callback is what moves
  // it on and so ends the loop below. It holds the shared state and not the helper, which may be
  // destroyed before the answer comes.
  CheckAndFixDependencies([state](AnalyticsStatus status) { state->status = status; });
  float waited = 0;
  // Adds up frame times: with a limit of 5 and steady frames of 0.02 s it gives up after about 250
  // frames. The loop is skipped when the check has already answered or failed to start.
  while (state->status.load() == AnalyticsStatus::Checking && waited < timeOut) {
    waited += platform::Engine::Current().GetTime().DeltaTime();
    co_await platform::NextFrame{};
  }
  // After a timeout the status is still Checking and the dependency unavailable, so this call
  // changes nothing and reports Checking. A late answer still reaches the shared words and lets
  // events through.
  InitializeAnalytics(callback);
}

// Starts the check and returns without waiting. The callback hears Available or Faulted; the
// shared status is left for it to update, as the one from DoCheckStatus does.
void AnalyticsHelper::CheckAndFixDependencies(StatusCallback callback) {
  AnalyticsHelper* helper = Instance();
  if (!helper) {
    Run(callback, AnalyticsStatus::Faulted);
    Log::Error("analytics: no helper to check the service with");
    return;
  }
  if (DependencyStatus() == sdk::DependencyStatus::Available || Status() == AnalyticsStatus::Checking) {
    Run(callback, Status());
    return;
  }
  // Set before the request goes out. Set afterwards, it could overwrite an answer that came back
  // at once, and DoCheckStatus would then wait out its whole limit.
  Status(AnalyticsStatus::Checking);
  std::shared_ptr<SharedState> state = helper->state_;
  try {
    // The lambda owns copies of the state pointer and the callback, because this method has
    // usually returned by the time the answer arrives.
    Service().CheckAndFixDependenciesAsync([state, callback](sdk::DependencyStatus result) {
      // Worker thread: only the atomic words and the (thread-safe) log.
      state->dependency = result;
      if (result == sdk::DependencyStatus::Available) {
        Run(callback, AnalyticsStatus::Available);
      } else {
        Log::Error("analytics: could not resolve the service's dependencies: ", sdk::ToString(result));
        Run(callback, AnalyticsStatus::Faulted);
      }
    });
  } catch (const std::exception& e) {
    Log::Error("analytics: the dependency check did not start: ", e.what());
    // Here the callback runs on the calling thread. With the one from DoCheckStatus the status
    // becomes Faulted, which ends its wait at once.
    Run(callback, AnalyticsStatus::Faulted);
  }
}

void AnalyticsHelper::InitializeAnalytics(StatusCallback callback, bool /*initRemote*/) {
  if (!Instance()) {
    Run(callback, AnalyticsStatus::Faulted);
    Log::Error("analytics: no helper to initialise");
    return;
  }
  // Read once, so the test, the log line and the callback agree on one value even if the worker
  // changes the status meanwhile.
  const AnalyticsStatus now = Status();
  // Calling again is harmless: an initialised helper keeps its state and the callback simply hears
  // Initialized. With the dependency unavailable, the callback hears how far the check has got,
  // for example Checking or Faulted.
  if (DependencyStatus() != sdk::DependencyStatus::Available || now == AnalyticsStatus::Initialized ||
      now == AnalyticsStatus::Initialing) {
    Log::Info("analytics: not initialising now (", ToString(now), ")");
    Run(callback, now);
    return;
  }
  try {
    Status(AnalyticsStatus::Initialing);
    // Has its own try block so that a failure to switch collection on is logged but does not stop
    // the helper from reaching Initialized.
    try {
      Service().SetAnalyticsCollectionEnabled(true);
    } catch (const std::exception& e) {
      Log::Error("analytics: enabling collection failed: ", e.what());
    }
    Status(AnalyticsStatus::Initialized);
    Run(callback, AnalyticsStatus::Initialized);
  } catch (const std::exception& e) {
    Status(AnalyticsStatus::UnkownError);
    Log::Error("analytics: initialisation failed: ", e.what());
    Run(callback, AnalyticsStatus::UnkownError);
  }
}

// The order of tests matters to callers: before the service is available even an empty name is
// dropped without a warning. The name rule applies to every event sent from here, the parameter
// rules only when there are parameters.
void AnalyticsHelper::LogEvent(const std::string& eventName, const Parameters& parameters) {
  if (!Ready()) return;
  try {
    if (eventName.empty()) {
      Log::Warn("eventName IsNullOrEmpty");
      return;
    }
    const std::string name = analytics::ServiceEventName(eventName);
    if (parameters.empty()) {
      Service().LogEvent(name);
      return;
    }
    std::vector<AnalyticsParameter> list;
    list.reserve(parameters.size());
    for (const auto& [key, value] : parameters) list.push_back(ServiceParameter(key, value));
    Service().LogEvent(name, list);
  } catch (const std::exception& e) {
    Log::Error("analytics: LogEvent '", eventName, "' failed: ", e.what());
  }
}

std::string AnalyticsHelper::ConvertLogStartLevel() { return Padded("start_level_", PlayerPrefsSave::levelstart()); }
std::string AnalyticsHelper::ConvertLogWinLevel() { return Padded("win_level_", PlayerPrefsSave::level()); }

// A missing property is skipped, whereas an empty string is a value and is sent. Title and
// property go out unchanged, without the lower-casing that LogEvent applies.
void AnalyticsHelper::SetUser(const std::string& title, const std::optional<std::string>& property) {
  if (!Ready() || !property) return;
  try {
    Service().SetUserProperty(title, *property);
  } catch (const std::exception& e) {
    Log::Error("analytics: SetUser '", title, "' failed: ", e.what());
  }
}

void AnalyticsHelper::LogLevelUp(const std::string& character, const std::string& level) {
  if (!Ready() || character.empty() || level.empty()) return;
  try {
    // SetUser catches its own exceptions, so a failure to store the user property does not keep
    // the level-up event from being sent.
    SetUser("Level", level);
    Service().LogEvent(sdk::analytics_names::kEventLevelUp, {{sdk::analytics_names::kParameterCharacter, character},
                                                             {sdk::analytics_names::kParameterLevel, level}});
  } catch (const std::exception& e) {
    Log::Error("analytics: LogLevelUp failed: ", e.what());
  }
}

// Uses the service's own event and parameter names, so it bypasses LogEvent: the currency name is
// sent as given, not lower-cased or split with underscores.
void AnalyticsHelper::LogEarnVirtualCurrency(int value, const std::string& name) {
  if (!Ready()) return;
  try {
    Service().LogEvent(
        sdk::analytics_names::kEventEarnVirtualCurrency,
        {{sdk::analytics_names::kParameterValue, value}, {sdk::analytics_names::kParameterVirtualCurrencyName, name}});
  } catch (const std::exception& e) {
    Log::Error("analytics: LogEarnVirtualCurrency failed: ", e.what());
  }
}

void AnalyticsHelper::LogSpendVirtualCurrency(int value, const std::string& name) {
  if (!Ready()) return;
  try {
    Service().LogEvent(
        sdk::analytics_names::kEventSpendVirtualCurrency,
        {{sdk::analytics_names::kParameterValue, value}, {sdk::analytics_names::kParameterVirtualCurrencyName, name}});
  } catch (const std::exception& e) {
    Log::Error("analytics: LogSpendVirtualCurrency failed: ", e.what());
  }
}

void AnalyticsHelper::LogScreen(const std::string& screentitle, const std::string& /*screenPopup*/) {
  if (!Ready() || screentitle.empty()) return;
  // Screens are not reported: the service follows them by itself.
}

void AnalyticsHelper::FetchRemoteData(StatusCallback callback, int /*cacheExpirationHours*/, float timeOut) {
  AnalyticsHelper* helper = Instance();
  if (!helper || !Util::isInternetConection()) {
    Run(callback, AnalyticsStatus::Faulted);
    Log::Error("analytics: FetchRemoteData needs a helper and a connection");
    return;
  }
  // The wait runs on the live helper, since this method is static and has no component of its own.
  helper->StartRoutine(WaitRemoteTimeOut(std::move(callback), timeOut));
}

// Nothing ends this wait early, so the callback hears TimeOut and no other status. A limit of zero
// or less reports it without waiting a frame.
platform::Routine AnalyticsHelper::WaitRemoteTimeOut(StatusCallback callback, float timeOut) {
  float waited = 0;
  while (waited < timeOut) {
    waited += platform::Engine::Current().GetTime().DeltaTime();
    co_await platform::NextFrame{};
  }
  Run(callback, AnalyticsStatus::TimeOut);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(waited));
  Log::Error("analytics: remote data timed out after ", text, " s");
}

// The title is ignored in this and the next three getters, so callers get back exactly the default
// they passed.
std::string AnalyticsHelper::RemoteGetValueString(const std::string&, const std::string& defaultValue) {
  return defaultValue;
}
int AnalyticsHelper::RemoteGetValueInt(const std::string&, int defaultValue) { return defaultValue; }
float AnalyticsHelper::RemoteGetValueFloat(const std::string&, float defaultValue) { return defaultValue; }
std::vector<std::string> AnalyticsHelper::RemoteGetValueArray(const std::string&,
                                                              const std::vector<std::string>& defaultValue) {
  return defaultValue;
}

void AnalyticsHelper::Subscribe() {
  if (!Instance() || !Util::isInternetConection()) Log::Error("analytics: Subscribe needs a helper and a connection");
}

void AnalyticsHelper::Unsubscribe() {
  if (!Instance() || !Util::isInternetConection()) {
    Log::Error("analytics: Unsubscribe needs a helper and a connection");
    return;
  }
  Log::Info("analytics: unsubscribed from topic ", topic());
}
