#pragma once
// The values the publisher can change without a new build: ad pacing,
// resume and app-open ads, the rating offer. Their current values are
// registered as the remote service's defaults, the published ones are
// fetched and copied onto the fields one second (game time) after a
// successful fetch. Other components read the fields of the live instance
// at the moment they decide, so a copied value takes effect at once.
//
// Rules:
// - The last one created is the live one. Creating it registers the
//   defaults and starts a fetch, so set the scene values before it wakes.
// - Every OnRetryCheckInternet starts the cycle again, with the values last
//   copied as the new defaults.
// - A fetch that did not succeed changes nothing.
// - A published value is copied only when it makes sense for its field: a
//   finite number within the field's range (truncated toward zero), or a
//   clear yes or no. Anything else ("abc", "nan", "1e400", -7 seconds)
//   keeps the value in use and is logged.
#include "core/event_param.h"
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/sdk/remote_config_service.h"

class RemoteConfigControl
    : public Scrips::GameManagement::OneInstance<RemoteConfigControl,
                                                 Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  static constexpr int kDefaultAdsInterval = 25;
  // The sensible ranges of the numbers, for published and configured values
  // alike: at most a day between interstitials, a rating offer at a level a
  // player can reach.
  static constexpr int kMaxAdsInterval = 86400;
  static constexpr int kMaxRatingLocation = 100000;
  static bool SensibleAdsInterval(double seconds) { return seconds >= 0 && seconds < kMaxAdsInterval + 1.0; }
  static bool SensibleRatingLocation(double level) { return level >= 0 && level < kMaxRatingLocation + 1.0; }

  int ads_interval = kDefaultAdsInterval;  // seconds between interstitials
  bool resume_ads = false;
  bool rating_popup = false;
  int rating_location = 2;
  bool show_open_ads = false;
  bool show_open_ads_first_open = false;
  bool is_ads = false;  // scene value only: every mediated ad needs it
  bool isDataFetched = false;

  void InitializeAnalytics();
  void FetchDataAsync();
  void FetchComplete(platform::sdk::FetchTaskState fetchTask);
  platform::Routine RefrectProperties();
  void OnRetryCheckInternetHandle(const EventParam& param);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
