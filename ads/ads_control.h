#pragma once
// Stand-in until the services land; keep this API.
// The ad facade every screen calls: continuations run at once for now.
#include <functional>

#include "core/singleton.h"

class AdsControl : public Scrips::GameManagement::Singleton<AdsControl> {
 public:
  static inline bool IsCanShowAdsInterReward = false;
  // Interstitials on resume are allowed (set once the drink-making screen has been entered).
  static inline bool IsCanShowResume = false;

  void ShowInterstitial(std::function<void()> callback);
  void ShowInterstitialResume(std::function<void()> callback);
  void ShowRewarded(std::function<void()> callback);
  void Banner(bool isShow);
};
