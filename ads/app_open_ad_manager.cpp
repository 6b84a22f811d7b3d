/*
 * Loads one app-open ad at a time, shows it on request and reports what it earned. The manager
 * sits in the run's state: LoadAOA drops the held ad and asks the SDK for a new one, and the
 * completion stores the ad, subscribes the handlers and posts the result. ShowAdIfAvailable shows
 * the stored ad or, with none stored, starts a load instead. Closing an ad or failing to show it
 * leads back to LoadAOA, so the cycle repeats until AdsActive is cleared.
 */
#include "ads/app_open_ad_manager.h"

#include <vector>

#include "core/event_dispatcher.h"
#include "core/run_state.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/revenue_text.h"
#include "platform/sdk/sdk_services.h"
#include "platform/sdk/sdk_setting_keys.h"
#include "platform/settings/settings.h"

namespace {

struct RunManager {
  // Must be a shared_ptr: LoadAOA and RegisterEventHandlers call weak_from_this, which yields an
  // empty link for an object no shared_ptr owns, and the load completion would then drop its ad.
  std::shared_ptr<AppOpenAdManager> manager;
  bool adsActive = true;
};

RunManager& Run() { return Scrips::GameManagement::RunState::Get<RunManager>(); }

platform::sdk::SdkServices& Sdk() { return platform::sdk::SdkServices::Of(platform::Engine::Current()); }

}  // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
  auto& slot = Run().manager;
  if (!slot) slot = std::make_shared<AppOpenAdManager>();
  return *slot;
}

// Hands out the run's own flag by reference, so a caller turns loading off by assigning to the
// result. Only LoadAOA tests it; an ad already held can still be shown.
bool& AppOpenAdManager::AdsActive() { return Run().adsActive; }

std::string AppOpenAdManager::ID_TIER_1() {
  return platform::Settings::Current().GetString(platform::sdk::setting_keys::kAppOpenAdUnit, "");
}

std::string AppOpenAdManager::test_Key() {
  return platform::Settings::Current().GetString(platform::sdk::setting_keys::kTestAppOpenAdUnit, "");
}

// Neither early return posts OnLoadSuccessAOA or touches the held ad, so a listener can't count on
// one event per call.
void AppOpenAdManager::LoadAOA() {
  if (!AdsActive()) return;
  if (!Sdk().MobileAds().Started()) {
    platform::Log::Info("app-open: the mobile-ads SDK has not been started (consent); nothing asked for");
    return;
  }
  // From here IsAdAvailable is false until the new ad arrives, and a failed load leaves it so.
  DestroyAppOpenAd();
  const std::string unit = isEnableTest ? test_Key() : ID_TIER_1();
  platform::Log::Info("app-open: loading tier ", tierIndex, " ", unit);
  std::weak_ptr<AppOpenAdManager> weak = weak_from_this();
  Sdk().MobileAds().LoadAppOpenAd(
      unit, platform::sdk::AdRequest{},
      [weak](std::shared_ptr<platform::sdk::AppOpenAd> ad, std::optional<platform::sdk::AdError> error) {
        auto self = weak.lock();
        if (!self) return;
        if (!ad || error) {
          platform::Log::Info("app-open: load failed: ", error ? error->Describe() : std::string("no ad"));
          EventDispatcher::Instance().PostEvent(EventID::OnLoadSuccessAOA, false);
          return;
        }
        platform::Log::Info("app-open: loaded, ", ad->GetResponseInfo().Describe());
        self->_appOpenAd = ad;
        // The handlers go on before the success event, since a listener may show the ad at once
        // and its opened and paid reports must find them subscribed.
        self->RegisterEventHandlers(ad);
        EventDispatcher::Instance().PostEvent(EventID::OnLoadSuccessAOA, true);
      });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (isShowingAd) return;
  if (_appOpenAd) {
    _appOpenAd->Show();
    return;
  }
  // This call shows nothing, even once the load it starts has finished; the caller has to ask
  // again after the success event.
  LoadAOA();
}

void AppOpenAdManager::DestroyAppOpenAd() {
  if (!_appOpenAd) return;
  _appOpenAd->Destroy();
  _appOpenAd.reset();
}

void AppOpenAdManager::RegisterEventHandlers(const std::shared_ptr<platform::sdk::AppOpenAd>& ad) {
  if (!ad) return;
  std::weak_ptr<AppOpenAdManager> weak = weak_from_this();
  // The reports hold the ad only weakly: the SDK keeps it alive while it is up.
  std::weak_ptr<platform::sdk::AppOpenAd> weakAd = ad;
  auto& reports = ad->Reports();
  reports.paid.Subscribe([weak, weakAd](const platform::sdk::AdValue& value) {
    auto self = weak.lock();
    auto shown = weakAd.lock();
    if (self && shown) self->OnAdPaid(shown, value);
  });
  reports.impression.Subscribe([] { platform::Log::Info("app-open: impression recorded"); });
  reports.clicked.Subscribe([] { platform::Log::Info("app-open: clicked"); });
  // isShowingAd follows the SDK's opened and dismissed reports, not the call to Show.
  reports.opened.Subscribe([weak] {
    if (auto self = weak.lock()) self->isShowingAd = true;
  });
  reports.dismissed.Subscribe([weak] {
    auto self = weak.lock();
    if (!self) return;
    EventDispatcher::Instance().PostEvent(EventID::OnShowHomeScene);
    self->isShowingAd = false;
    self->LoadAOA();
  });
  reports.failedToShow.Subscribe([weak](const platform::sdk::AdError& error) {
    auto self = weak.lock();
    if (!self) return;
    platform::Log::Error("app-open: failed to show: ", error.Describe());
    self->LoadAOA();
  });
}

// The SDK gives the amount in millionths of the currency unit: 2500000 becomes 2.5. The same
// number goes to analytics as a double and to attribution both as a number and as text.
void AppOpenAdManager::OnAdPaid(const std::shared_ptr<platform::sdk::AppOpenAd>& ad,
                                const platform::sdk::AdValue& adValue) {
  // Single precision first, as the revenue has always been reported.
  const double value = static_cast<double>(static_cast<float>(adValue.valueMicros) / 1000000.f);
  const platform::sdk::ResponseInfo info = ad->GetResponseInfo();
  // The adapter entry can be missing; the source name and id then go out as empty strings and the
  // event is still logged.
  const std::string sourceName = info.loadedAdapter ? info.loadedAdapter->adSourceName : std::string();
  const std::string sourceId = info.loadedAdapter ? info.loadedAdapter->adSourceId : std::string();
  auto& sdk = Sdk();
  const std::string platformWord = sdk.MobileAds().Name();
  sdk.Analytics().LogEvent("ad_impression", std::vector<platform::sdk::AnalyticsParameter>{
                                                {"ad_platform", platformWord},
                                                {"value", value},
                                                {"ad_source", sourceName},
                                                {"ad_unit_name", sourceId},
                                                {"ad_format", "Open Ads"},
                                                {"currency", adValue.currencyCode},
                                            });
  platform::sdk::AttributionAdRevenue revenue;
  revenue.monetizationNetwork = platformWord;
  revenue.mediationNetwork = platform::sdk::MediationNetworkId::MobileAdsSdk;
  revenue.revenue = value;
  revenue.currencyCode = adValue.currencyCode;
  sdk.Attribution().LogAdRevenue(revenue, {{"ad_platform", platformWord},
                                           {"value", platform::sdk::RevenueText(value)},
                                           {"currency", adValue.currencyCode}});
}
