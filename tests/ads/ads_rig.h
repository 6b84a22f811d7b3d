#pragma once
// The ad driver and the facade on fake SDKs, started and ready: the gates
// open, the first drink played, an interstitial and a rewarded video ready,
// and the local clock at a settable moment. Reports are delivered by hand.
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "analytics/attribution_helper.h"
#include "analytics/remote_config_control.h"
#include "core/player_prefs_save.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/fake_mediation_sdk.h"
#include "platform/sdk/fake_remote_config.h"
#include "platform/sdk/sdk_services.h"
#include "platform/store/key_value_store.h"

namespace ads_test {

struct RigOptions {
  platform::LocalDateTime start{2026, 3, 10, 12, 0, 0};
  float timeWaitShow = 0.5f;
  bool showUIWaitAds = false;
  bool isAds = true;
  int adsInterval = 25;
  // Empty: the engine's own store in memory.
  std::unique_ptr<platform::KeyValueStore> store;
};

class AdsRig {
 public:
  explicit AdsRig(RigOptions options = {}) {
    start_ = options.start;
    auto ownClock = std::make_unique<platform::ManualLocalClock>(options.start);
    clock = ownClock.get();
    engine.SetClock(std::move(ownClock));
    if (options.store) engine.SetStore(std::move(options.store));
    auto& services = platform::sdk::SdkServices::Of(engine);
    services.SetMediation(Own(mediation));
    services.SetAttribution(Own(attribution));
    services.SetAnalytics(Own(analytics));
    services.SetRemoteConfig(Own(remote));
    mediation->SetInterstitialReady(true);
    mediation->SetRewardedVideoAvailable(true);
    AdsControl::IsCanShowAdsInterReward() = true;
    AdsControl::IsCanShowResume() = true;
    PlayerPrefsSave::IsFirstTimePlay(false);

    root = platform::GameObject::Create("Services");
    {
      platform::Engine::ConstructionScope scope(engine);
      helper = Add<AttributionHelper>("AttributionHelper");
      config = Add<RemoteConfigControl>("RemoteConfigControl");
      config->is_ads = options.isAds;
      config->ads_interval = options.adsInterval;
      manager = Add<AdsManager>("AdsManager");
      manager->MediationAppKey = "test-app-key";
      manager->timeWaitShow = options.timeWaitShow;
      manager->showUIWaitAds = options.showUIWaitAds;
      Add<AdsControl>("AdsControl");
    }
    engine.RunFrames(1);     // start-up
    engine.RunSeconds(0.6);  // and its timed first loads
  }

  // The local clock this many seconds after start-up (the pacing stamp).
  void SecondsAfterStart(int seconds) { clock->Set(startedAt().AddSeconds(seconds)); }
  platform::LocalDateTime startedAt() const { return start_; }
  void At(platform::LocalDateTime moment) { clock->Set(moment); }
  // Long enough for a request's wait before the show.
  void PastTheWait() { engine.RunSeconds(0.6); }

  platform::sdk::MediationReports& Reports() { return mediation->Reports(); }
  void InterstitialOpened() { Reports().interstitial.opened.Emit(Info("interstitial")); }
  void InterstitialClosed() { Reports().interstitial.closed.Emit(Info("interstitial")); }
  void InterstitialShowFailed() {
    Reports().interstitial.showFailed.Emit({platform::sdk::MediationError::kNotReady, "test"}, Info("interstitial"));
  }
  size_t Shows() const { return mediation->Calls().Count("ShowInterstitial"); }

  // Attribution events in the order sent: name and parameters.
  std::vector<std::string> AttributionNames() const {
    std::vector<std::string> names;
    for (const auto& call : attribution->Calls().Find("SendEvent")) names.push_back(call.args[0]);
    return names;
  }

  static platform::sdk::MediationAdInfo Info(const char* unit) {
    platform::sdk::MediationAdInfo info;
    info.adUnit = unit;
    info.adNetwork = "test_network";
    return info;
  }

  platform::Engine engine;
  platform::ManualLocalClock* clock = nullptr;  // owned by the engine
  platform::sdk::FakeMediationSdk* mediation = nullptr;
  platform::sdk::FakeAttribution* attribution = nullptr;
  platform::sdk::FakeAnalytics* analytics = nullptr;
  platform::sdk::FakeRemoteConfig* remote = nullptr;
  platform::GameObject* root = nullptr;
  AttributionHelper* helper = nullptr;
  RemoteConfigControl* config = nullptr;
  AdsManager* manager = nullptr;

 private:
  template <class T>
  static std::unique_ptr<T> Own(T*& raw) {
    auto made = std::make_unique<T>();
    raw = made.get();
    return made;
  }
  template <class T>
  T* Add(const char* name) {
    return platform::GameObject::Create(name, root)->AddComponent<T>();
  }

  platform::LocalDateTime start_;
};

}  // namespace ads_test
