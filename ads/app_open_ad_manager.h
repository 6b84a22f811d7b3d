#pragma once
// The app-open ad of the launch: loads it, shows it when the loading screen
// asks, reports its revenue, and announces on the event bus whether a load
// worked (OnLoadSuccessAOA) and when the ad closed (OnShowHomeScene).
//
// Rules:
// - One manager per run, made on first use of Instance(); it is a plain
//   object, not a scene component, so it outlives every scene, and the
//   run's state (core/run_state.h) keeps it, so a new run starts afresh.
// - AdsActive is true when a run starts; the home screen clears it a second
//   after it first appears, and from then on LoadAOA does nothing: app-open
//   ads belong to the loading sequence only.
// - LoadAOA asks for nothing before the mobile-ads SDK has started: the
//   consent step starts it, and asks for the first ad, only when the
//   player's answer allows ads.
// - The SDK's completions and reports arrive on the main thread; they reach
//   the manager through a weak link, so a report for an ad of a manager that
//   has gone with its run is dropped.
#include <memory>
#include <string>

namespace platform::sdk {
class AppOpenAd;
struct AdValue;
}  // namespace platform::sdk

class AppOpenAdManager : public std::enable_shared_from_this<AppOpenAdManager> {
 public:
  static AppOpenAdManager& Instance();

  static bool& AdsActive();

  // The ad-unit ids are settings (the live one and the SDK's public test one).
  static std::string ID_TIER_1();
  static std::string test_Key();
  bool isEnableTest = false;
  int tierIndex = 1;

  void LoadAOA();
  void ShowAdIfAvailable();
  bool IsAdAvailable() const { return _appOpenAd != nullptr; }
  bool IsShowingAd() const { return isShowingAd; }
  void DestroyAppOpenAd();
  void RegisterEventHandlers(const std::shared_ptr<platform::sdk::AppOpenAd>& ad);

 private:
  void OnAdPaid(const std::shared_ptr<platform::sdk::AppOpenAd>& ad, const platform::sdk::AdValue& value);

  std::shared_ptr<platform::sdk::AppOpenAd> _appOpenAd;
  bool isShowingAd = false;
};
