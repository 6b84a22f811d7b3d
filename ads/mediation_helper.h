#pragma once
// The older, self-contained driver of the ad-mediation SDK, from before
// AdsManager. Nothing in the game calls it and the ad facade does not route
// to it; a scene that carries it gets its own initialisation of the SDK, a
// handler (mostly a debug line) on every report, and three simple shows.
//
// Rules:
// - The last helper created is Instance().
// - Handlers are subscribed while the helper is active. With AdsManager in
//   the same scene the SDK is initialised twice and both see every report.
// - Interstitials: CheckShowInterstitial shows one only when the pacing
//   interval is over (no rewarded-time correction); showInterstitial skips
//   that test. Either way the callback runs at once, shown or not.
// - Rewarded videos: the callback runs on the SDK's legacy reward report.
#include <functional>
#include <string>
#include <vector>

#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform::sdk {
class MediationSdk;
struct MediationAdInfo;
struct MediationError;
}  // namespace platform::sdk

class MediationHelper
    : public Scrips::GameManagement::OneInstance<MediationHelper, Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  using Callback = std::function<void()>;

  // The mediation application key; empty takes the setting when the helper wakes.
  std::string appKey_android;
  std::string appKey_ios;  // not used
  Callback oncompliteInter;
  Callback oncompliteReward;

  void CheckShowInterstitial(Callback callback);
  void showInterstitial(Callback callback);
  void showRewardedVideo(Callback callback);
  void loadInterstitial();
  void loadBanner();
  void hideBanner();
  // A short Android toast.
  static void ShowMessage(const std::string& msg);
  void TrackAdRevenue(const platform::sdk::MediationAdInfo& adInfo);

  // The reports that do more than write a debug line.
  void OnRewardedOpened();
  void OnRewardedAvailable();
  void OnRewardedRewarded(const platform::sdk::MediationAdInfo& adInfo);
  void OnLegacyRewardedRewarded();
  void OnInterstitialReady();
  void OnInterstitialOpened();
  void OnInterstitialShowSucceeded(const platform::sdk::MediationAdInfo& adInfo);
  void OnInterstitialShowFailed(const platform::sdk::MediationError& error);
  void OnInterstitialClosed();

  // Report handlers subscribed now (state dumps, tests).
  size_t SubscribedHandlers() const { return unsubscribe_.size(); }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  static platform::sdk::MediationSdk& Sdk();
  static int AdsInterval();
  void ShowInterstitialNow();

  void SubscribeAll();
  void SubscribeCurrent(platform::sdk::MediationSdk& sdk);
  void SubscribeLegacy(platform::sdk::MediationSdk& sdk);
  void UnsubscribeAll();
  // Subscribes fn(helper, args...) to `report`, guarded by a handle to this
  // helper, and remembers how to take it off again.
  template <class Report, class Fn>
  void Hook(Report& report, Fn fn);

  std::vector<std::function<void()>> unsubscribe_;
  platform::sdk::MediationSdk* subscribedSdk_ = nullptr;
};
