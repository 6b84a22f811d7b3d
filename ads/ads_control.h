#pragma once
// The ad facade: no screen talks to an ad SDK. A screen hands over the
// continuation it would run anyway; the facade decides whether an ad may be
// tried at all and passes the request to the ad driver (AdsManager).
//
// The contract with every caller: an interstitial continuation runs exactly
// once, either at once (no ad is shown) or when the ad that was shown
// closes or fails to show. A missing continuation is allowed and not run.
// A rewarded continuation is the reward: it runs at once while ads are
// gated off, and not at all when the gate is open but no video is ready.
// No ad flow changes the time scale.
//
// The first facade created survives scene loads; a later copy destroys its
// own object when it is created.
#include <functional>

#include "core/singleton_don_destroy.h"

class AdsControl : public Scrips::GameManagement::SingletonDonDestroy<AdsControl> {
 public:
  // The run's gates (core/run_state.h), closed when a run starts.
  // Master gate of interstitial, resume and rewarded requests; opened by the
  // home screen once the loading sequence is over.
  static bool& IsCanShowAdsInterReward();
  // Interstitials on resume are allowed (set once the drink-making screen has been entered).
  static bool& IsCanShowResume();

  void ShowInterstitial(std::function<void()> callback);
  void ShowInterstitialResume(std::function<void()> callback);
  void ShowRewarded(std::function<void()> callback);
  void Banner(bool isShow);
};
