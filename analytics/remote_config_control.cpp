/*
 * Fetches the game's remote settings and copies them into this component's fields. Awake and each
 * OnRetryCheckInternet event run InitializeAnalytics, which hands the service its defaults and
 * starts a fetch. FetchComplete activates a successful fetch and starts RefrectProperties, which
 * reads the values, sets isDataFetched and posts OnCompliteLoad. After a failed fetch the fields
 * keep their values.
 */
#include "analytics/remote_config_control.h"

#include <cmath>
#include <limits>

#include "core/event_dispatcher.h"
#include "core/event_dispatcher_extension.h"
#include "platform/log/log.h"
#include "platform/sdk/sdk_services.h"

using platform::Log;
namespace sdk = platform::sdk;

namespace {

sdk::RemoteConfigService& Service() { return sdk::SdkServices::Current().RemoteConfig(); }

// The published number truncated toward zero. A number no int can hold
// keeps the current value: converting it would be undefined.
int Truncated(const std::string& key, double value, int current) {
  // The bounds lie just outside the int range because the fraction is dropped first: 2147483647.9
  // still fits, as 2147483647. NaN and infinity fail isfinite. In range, 30.9 gives 30 and -2.7
  // gives -2.
  if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0) {
    Log::Warn("remote config: '", key, "' = ", value, " is out of range; keeping ", current);
    return current;
  }
  return static_cast<int>(std::trunc(value));
}

}  // namespace

void RemoteConfigControl::Awake() {
  instance = this;
  InitializeAnalytics();
}

void RemoteConfigControl::OnEnable() {
  EventDispatcherExtension::RegisterListener(*this, EventID::OnRetryCheckInternet,
                                             &RemoteConfigControl::OnRetryCheckInternetHandle);
}

void RemoteConfigControl::OnDisable() {
  // Without a dispatcher there is no registration to remove.
  if (EventDispatcher::HasInstance())
    EventDispatcherExtension::RemoveListener(*this, EventID::OnRetryCheckInternet,
                                             &RemoteConfigControl::OnRetryCheckInternetHandle);
}

void RemoteConfigControl::OnRetryCheckInternetHandle(const EventParam&) { InitializeAnalytics(); }

// Works on the remote config service, not on analytics. The defaults are the current field values,
// so a retry after a successful load hands over the values read last. Booleans go as 1 or 0.
void RemoteConfigControl::InitializeAnalytics() {
  const sdk::RemoteDefaults defaults = {
      {"ads_interval", int64_t{ads_interval}},
      {"resume_ads", int64_t{resume_ads ? 1 : 0}},
      {"rating_popup", int64_t{rating_popup ? 1 : 0}},
      {"rating_location", int64_t{rating_location}},
      {"show_open_ads", int64_t{show_open_ads ? 1 : 0}},
      {"show_open_ads_first_open", int64_t{show_open_ads_first_open ? 1 : 0}},
  };
  Service().SetDefaultsAsync(defaults, nullptr);
  Log::Info("RemoteConfig configured and ready!");
  FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
  Log::Info("Fetching data...");
  // The fetch may finish after this component is gone; the handle then gives null and the result
  // is dropped.
  platform::Handle<RemoteConfigControl> self(this);
  Service().FetchAsync(0, [self](sdk::FetchTaskState state) {
    if (RemoteConfigControl* control = self.Get()) control->FetchComplete(state);
  });
}

void RemoteConfigControl::FetchComplete(sdk::FetchTaskState fetchTask) {
  switch (fetchTask) {
    case sdk::FetchTaskState::Canceled: Log::Info("Fetch canceled."); break;
    case sdk::FetchTaskState::Faulted: Log::Info("Fetch encountered an error."); break;
    case sdk::FetchTaskState::Completed: Log::Info("Fetch completed successfully!"); break;
  }
  // The task state above is only logged. What happens next depends on the service's own fetch
  // status.
  const sdk::FetchInfo info = Service().Info();
  switch (info.lastFetchStatus) {
    case sdk::FetchInfo::Status::Success:
      Service().ActivateAsync(nullptr);
      Log::Info("Remote data loaded and ready (last fetch time ",
                info.fetchTime ? info.fetchTime->ToIsoString() : std::string("unknown"), ").");
      // Activation is started without a callback, so the routine waits a fixed second before it
      // reads the values.
      StartRoutine(RefrectProperties());
      break;
    case sdk::FetchInfo::Status::Failure:
      if (info.failureReason == sdk::FetchInfo::FailureReason::Throttled)
        Log::Info("Fetch throttled until ",
                  info.throttledEndTime ? info.throttledEndTime->ToIsoString() : std::string("unknown"));
      else if (info.failureReason == sdk::FetchInfo::FailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      break;
    case sdk::FetchInfo::Status::Pending:
      Log::Info("Latest Fetch call still pending.");
      break;
  }
}

platform::Routine RemoteConfigControl::RefrectProperties() {
  // Time for the activation to finish.
  co_await platform::WaitSeconds{1};
  Log::Info("remote config: show_open_ads ", show_open_ads, ", show_open_ads_first_open ", show_open_ads_first_open);
  sdk::RemoteConfigService& service = Service();
  // The current value is passed along as the fallback for a number out of range.
  ads_interval = Truncated("ads_interval", service.GetValue("ads_interval").DoubleValue(), ads_interval);
  resume_ads = service.GetValue("resume_ads").BooleanValue();
  rating_popup = service.GetValue("rating_popup").BooleanValue();
  show_open_ads = service.GetValue("show_open_ads").BooleanValue();
  show_open_ads_first_open = service.GetValue("show_open_ads_first_open").BooleanValue();
  rating_location = Truncated("rating_location", service.GetValue("rating_location").DoubleValue(), rating_location);
  // Set before the event is posted, so listeners find the flag and all the fields up to date.
  isDataFetched = true;
  Log::Info("remote config: show_open_ads ", show_open_ads, ", show_open_ads_first_open ", show_open_ads_first_open);
  Log::Info("ads_interval: ", ads_interval);
  EventDispatcherExtension::PostEvent(*this, EventID::OnCompliteLoad);
}
