/*
 * Fetches the published settings and copies them into the control's fields, which the game reads.
 * InitializeAnalytics registers the current fields as defaults and starts a fetch; FetchComplete
 * activates a successful result and starts RefrectProperties, which checks each value, stores it
 * and posts OnCompliteLoad. The chain runs on Awake and again on each OnRetryCheckInternet event
 * while the control is enabled. After a failed fetch the fields keep their values and no event is
 * posted.
 */
#include "analytics/remote_config_control.h"

#include <cmath>
#include <optional>

#include "core/event_dispatcher.h"
#include "core/event_dispatcher_extension.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk_services.h"

using platform::Log;
namespace sdk = platform::sdk;

namespace {

sdk::RemoteConfigService& Service() { return sdk::SdkServices::Current().RemoteConfig(); }

// The published number truncated toward zero, when it is a finite number
// that makes sense for the field; otherwise the value in use.
int PublishedNumber(const char* key, const sdk::RemoteConfigValue& value, bool (*sensible)(double), int current) {
  const std::optional<double> number = value.NumberValue();
  if (!number) {
    Log::Warn("remote config: '", key, "' = '", value.StringValue(), "' is not a number; keeping ", current);
    return current;
  }
  // Tests the number before its fraction is dropped, and must come before the cast: converting a
  // double that does not fit an int is undefined. A new predicate therefore has to reject
  // everything outside the int range. An accepted 30.9 becomes 30.
  if (!sensible(*number)) {
    Log::Warn("remote config: '", key, "' = ", value.StringValue(), " is out of range; keeping ", current);
    return current;
  }
  return static_cast<int>(std::trunc(*number));
}

// The published switch, when it says yes or no clearly; otherwise the value in use.
bool PublishedSwitch(const char* key, const sdk::RemoteConfigValue& value, bool current) {
  const std::optional<bool> choice = value.BooleanChoice();
  if (!choice) {
    Log::Warn("remote config: '", key, "' = '", value.StringValue(), "' is neither true nor false; keeping ",
              current ? "true" : "false");
    return current;
  }
  return *choice;
}

}  // namespace

void RemoteConfigControl::Awake() {
  ClaimInstance();
  InitializeAnalytics();
}

void RemoteConfigControl::OnEnable() {
  EventDispatcherExtension::RegisterListener(*this, EventID::OnRetryCheckInternet,
                                             &RemoteConfigControl::OnRetryCheckInternetHandle);
}

// Must name the same event and handler as OnEnable for the listener to be found. The dispatcher
// may already be gone, for example at shutdown, so its existence is tested first.
void RemoteConfigControl::OnDisable() {
  if (EventDispatcher::HasInstance())
    EventDispatcherExtension::RemoveListener(*this, EventID::OnRetryCheckInternet,
                                             &RemoteConfigControl::OnRetryCheckInternetHandle);
}

void RemoteConfigControl::OnRetryCheckInternetHandle(const EventParam&) { InitializeAnalytics(); }

void RemoteConfigControl::InitializeAnalytics() {
  // Built from the fields as they stand, so on a retry after a successful fetch the defaults are
  // the values last taken over, not the ones the control started with. Switches are given as 1 or
  // 0.
  const sdk::RemoteDefaults defaults = {
      {"ads_interval", int64_t{ads_interval}},
      {"resume_ads", int64_t{resume_ads ? 1 : 0}},
      {"rating_popup", int64_t{rating_popup ? 1 : 0}},
      {"rating_location", int64_t{rating_location}},
      {"show_open_ads", int64_t{show_open_ads ? 1 : 0}},
      {"show_open_ads_first_open", int64_t{show_open_ads_first_open ? 1 : 0}},
  };
  // No completion callback is passed, so the fetch below is requested without waiting for the
  // defaults to be stored.
  Service().SetDefaultsAsync(defaults, nullptr);
  Log::Info("RemoteConfig configured and ready!");
  FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
  Log::Info("Fetching data...");
  // The answer may come after the control is destroyed. The handle then yields null and the answer
  // is dropped, where a captured "this" would dangle.
  platform::Handle<RemoteConfigControl> self(this);
  Service().FetchAsync(0, [self](sdk::FetchTaskState state) {
    if (RemoteConfigControl* control = self.Get()) control->FetchComplete(state);
  });
}

// The task state is only logged; what happens next depends on the service's own record of its last
// fetch. Only Success leads to new values, while Failure and Pending leave the fields and
// isDataFetched as they are.
void RemoteConfigControl::FetchComplete(sdk::FetchTaskState fetchTask) {
  switch (fetchTask) {
    case sdk::FetchTaskState::Canceled: Log::Info("Fetch canceled."); break;
    case sdk::FetchTaskState::Faulted: Log::Info("Fetch encountered an error."); break;
    case sdk::FetchTaskState::Completed: Log::Info("Fetch completed successfully!"); break;
  }
  const sdk::FetchInfo info = Service().Info();
  switch (info.lastFetchStatus) {
    case sdk::FetchInfo::Status::Success:
      // Activation runs on its own with no callback, which is why the values are read in a routine
      // that waits first and not right here.
      Service().ActivateAsync(nullptr);
      Log::Info("Remote data loaded and ready (last fetch time ",
                info.fetchTime ? info.fetchTime->ToIsoString() : std::string("unknown"), ").");
      StartRoutine(RefrectProperties());
      break;
    case sdk::FetchInfo::Status::Failure:
      if (info.failureReason == sdk::FetchInfo::FailureReason::Throttled)
        Log::Info("Fetch throttled until ",
                  info.throttledEndTime ? info.throttledEndTime->ToIsoString() : std::string("unknown"));
      else if (info.failureReason == sdk::FetchInfo::FailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      break;
    case sdk::FetchInfo::Status::Pending: Log::Info("Latest Fetch call still pending."); break;
  }
}

// Each field is passed in as its own fallback, so one unusable value costs only that setting: if
// "ads_interval" is published as "abc", the interval in use stays and the other settings are still
// updated.
platform::Routine RemoteConfigControl::RefrectProperties() {
  // Time for the activation to finish.
  co_await platform::WaitSeconds{1};
  Log::Info("remote config: show_open_ads ", show_open_ads, ", show_open_ads_first_open ", show_open_ads_first_open);
  sdk::RemoteConfigService& service = Service();
  ads_interval = PublishedNumber("ads_interval", service.GetValue("ads_interval"), SensibleAdsInterval, ads_interval);
  resume_ads = PublishedSwitch("resume_ads", service.GetValue("resume_ads"), resume_ads);
  rating_popup = PublishedSwitch("rating_popup", service.GetValue("rating_popup"), rating_popup);
  show_open_ads = PublishedSwitch("show_open_ads", service.GetValue("show_open_ads"), show_open_ads);
  show_open_ads_first_open = PublishedSwitch("show_open_ads_first_open", service.GetValue("show_open_ads_first_open"),
                                             show_open_ads_first_open);
  rating_location =
      PublishedNumber("rating_location", service.GetValue("rating_location"), SensibleRatingLocation, rating_location);
  // Set before the event is posted, so listeners that look at the flag find it true. It means a
  // fetch was taken over, not that every published value was accepted.
  isDataFetched = true;
  Log::Info("remote config: show_open_ads ", show_open_ads, ", show_open_ads_first_open ", show_open_ads_first_open);
  Log::Info("ads_interval: ", ads_interval);
  // Comes last so that listeners read the new settings. It is posted after every successful fetch,
  // so a retry can make it arrive more than once.
  EventDispatcherExtension::PostEvent(*this, EventID::OnCompliteLoad);
}
