/*
 * Decides for each full-screen ad request whether AdsManager gets it or the caller's continuation
 * runs at once. The gates live in RunState and are handed out by reference, so a caller opens one
 * by assigning to it; a missing driver has the same effect as a closed gate.
 */
#include "ads/ads_control.h"

#include "ads/ads_manager.h"
#include "core/game_config.h"
#include "core/player_prefs_save.h"
#include "core/run_state.h"
#include "platform/log/log.h"

namespace {

void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

struct Gates {
  bool interReward = false;
  bool resume = false;
};

Gates& RunGates() { return Scrips::GameManagement::RunState::Get<Gates>(); }

}  // namespace

bool& AdsControl::IsCanShowAdsInterReward() { return RunGates().interReward; }
bool& AdsControl::IsCanShowResume() { return RunGates().resume; }

// Each show operation swallows whatever goes wrong inside it: an ad must
// never take a screen change down with it.
void AdsControl::ShowInterstitial(std::function<void()> callback) {
  try {
    AdsManager* manager = AdsManager::Instance();
    // The callback is moved only in the branch that hands it over, so the other branch still has
    // it to run.
    if (IsCanShowAdsInterReward() && !PlayerPrefsSave::IsFirstTimePlay() && manager)
      manager->CheckShowInterstitial(std::move(callback));
    else
      Run(callback);
  } catch (const std::exception& e) {
    platform::Log::Error("ads: ShowInterstitial: ", e.what());
  }
}

void AdsControl::ShowInterstitialResume(std::function<void()> callback) {
  try {
    AdsManager* manager = AdsManager::Instance();
    // Without the IsAdsShowing test, a resume during an ad would queue another request, and this
    // path skips the pacing rule.
    if (IsCanShowAdsInterReward() && IsCanShowResume() && !AdsManager::IsAdsShowing() && manager)
      manager->ShowInterstitialResume(std::move(callback));
    else
      Run(callback);
  } catch (const std::exception& e) {
    platform::Log::Error("ads: ShowInterstitialResume: ", e.what());
  }
}

void AdsControl::ShowRewarded(std::function<void()> callback) {
  try {
    AdsManager* manager = AdsManager::Instance();
    // The null argument is the failure action: when no video is ready, nothing of the caller's
    // runs.
    if (IsCanShowAdsInterReward() && manager)
      manager->ShowRewardVideo(std::move(callback), nullptr, "");
    else
      Run(callback);
  } catch (const std::exception& e) {
    platform::Log::Error("ads: ShowRewarded: ", e.what());
  }
}

void AdsControl::Banner(bool isShow) {
  if (GameConfig::IsNoAds()) return;
  AdsManager* manager = AdsManager::Instance();
  if (!manager) return;
  if (isShow)
    manager->ShowBanner();
  else
    manager->HideBanner();
}
