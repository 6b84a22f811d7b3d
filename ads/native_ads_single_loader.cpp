/*
 * Runs a single slot through request, report and drawing, with Update as the link between them.
 * The loaded report only stores the ad and sets LoadAds; the next Update draws it and then
 * subscribes to its paid report. A load asked for before the SDK has started is remembered in
 * waitingForStart_ and sent from Update.
 */
#include "ads/native_ads_single_loader.h"

#include "ads/native_ad_drawing.h"
#include "ads/native_ad_revenue.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/sdk_services.h"

namespace sdk = platform::sdk;

// isLoadEnable picks either this place or Start, never both, so the first activation sends one
// request and not two.
void NativeAdsSingleLoader::OnEnable() {
  if (isLoadEnable) RequestLoad();
}

void NativeAdsSingleLoader::Start() {
  if (!isLoadEnable) RequestLoad();
}

// Forgetting is all: a load in flight still reports to this component (the
// SDK keeps its loader), as it would if it became active again meanwhile.
void NativeAdsSingleLoader::OnDisable() { adLoader_.reset(); }

void NativeAdsSingleLoader::RequestLoad() {
  sdk::MobileAdsSdk& mobileAds = sdk::SdkServices::Of(platform::Engine::Current()).MobileAds();
  if (!mobileAds.Started()) {
    if (!waitingForStart_)
      platform::Log::Info("native ads: ", _infoNative.IdNative, " waits for the mobile-ads SDK to start");
    waitingForStart_ = true;
    return;
  }
  waitingForStart_ = false;
  // The member shows the latest loader to outside readers; a new request simply takes its place.
  adLoader_ = mobileAds.CreateNativeAdLoader(_infoNative.IdNative);
  if (!adLoader_) {
    platform::Log::Error("native ads: the SDK made no loader for ", _infoNative.IdNative);
    return;
  }
  platform::Handle<NativeAdsSingleLoader> self(this);
  adLoader_->GetReports().nativeAdLoaded.Subscribe([self](const std::shared_ptr<sdk::NativeAd>& ad) {
    if (NativeAdsSingleLoader* me = self.Get()) me->HandleNativeAdLoaded(ad);
  });
  adLoader_->GetReports().failedToLoad.Subscribe([self](const sdk::AdError& error) {
    if (NativeAdsSingleLoader* me = self.Get()) me->HandleAdFailedToLoad(error);
  });
  // A copy: an SDK that answers inside the call may replace adLoader_.
  std::shared_ptr<sdk::NativeAdLoader> loader = adLoader_;
  loader->LoadAd(sdk::AdRequest{});
}

// A null ad leaves the slot as it was, with any earlier ad still in it.
void NativeAdsSingleLoader::HandleNativeAdLoaded(const std::shared_ptr<sdk::NativeAd>& ad) {
  if (!ad) return;
  _infoNative.NativeAdLoaded = true;
  _infoNative.LoadAds = true;
  _infoNative.NativeAd = ad;
}

void NativeAdsSingleLoader::HandleAdFailedToLoad(const sdk::AdError& error) {
  platform::Log::Error("native ads: ", _infoNative.IdNative, " failed to load: ", error.Describe());
}

void NativeAdsSingleLoader::HandleNativeAdPaid(const sdk::NativeAd& sender, const sdk::AdValue& args) {
  platform::Log::Info("native ads: ", _infoNative.IdNative, " paid ", args.valueMicros, " micro-", args.currencyCode);
  ReportNativeAdRevenue(sender, args);
}

void NativeAdsSingleLoader::Update() {
  // Checked before LoadAds, so an ad delivered inside this request is drawn in the same frame.
  if (waitingForStart_ && sdk::SdkServices::Of(platform::Engine::Current()).MobileAds().Started()) RequestLoad();
  if (!_infoNative.LoadAds) return;
  DrawNativeAd(_infoNative);
  // DrawNativeAd clears LoadAds even when there is no ad, so this return does not repeat every
  // frame.
  std::shared_ptr<sdk::NativeAd> ad = _infoNative.NativeAd;
  if (!ad) return;
  platform::Handle<NativeAdsSingleLoader> self(this);
  std::weak_ptr<sdk::NativeAd> weakAd = ad;
  // Reached once per loaded report, because LoadAds is now false. The weak pointer keeps the ad
  // from holding itself alive through its own report.
  ad->GetReports().paid.Subscribe([self, weakAd](const sdk::AdValue& value) {
    NativeAdsSingleLoader* me = self.Get();
    std::shared_ptr<sdk::NativeAd> sender = weakAd.lock();
    if (me && sender) me->HandleNativeAdPaid(*sender, value);
  });
}
