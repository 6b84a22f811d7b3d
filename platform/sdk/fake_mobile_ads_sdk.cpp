/*
 * Records requests in one shared log and queues their callbacks until a test completes them,
 * oldest first. Ads and loaders made here hold only weak references to that log, so they may
 * outlive the SDK object, and their later calls go unrecorded.
 */
#include "platform/sdk/fake_mobile_ads_sdk.h"

#include "platform/core/game_object.h"

namespace platform::sdk {

bool FakeNativeAd::Register(const std::string& method, Handle<GameObject> object) {
  GameObject* o = object.Get();
  Record("NativeAd." + method, nlohmann::json::array({o ? nlohmann::json(o->Name()) : nlohmann::json(nullptr)}));
  // A dead handle is logged as null and rejected; refusals match the method name without the
  // "NativeAd." prefix.
  return o && refused_.count(method) == 0;
}

void FakeMobileAdsSdk::Initialize(InitDone done) {
  calls_->Record("Initialize");
  inits_.push_back(std::move(done));
}

void FakeMobileAdsSdk::LoadAppOpenAd(const std::string& adUnitId, const AdRequest& /*request*/, AppOpenLoaded done) {
  calls_->Record("LoadAppOpenAd", {adUnitId});
  // An early request is counted but still queued.
  if (!start_->started) ++start_->requestsBeforeStart;
  appOpenLoads_.push_back(std::move(done));
}

std::shared_ptr<NativeAdLoader> FakeMobileAdsSdk::CreateNativeAdLoader(const std::string& adUnitId) {
  calls_->Record("CreateNativeAdLoader", {adUnitId});
  auto loader = std::make_shared<FakeNativeAdLoader>(calls_, adUnitId, start_);
  loaders_.push_back(loader);
  return loader;
}

std::shared_ptr<FakeAppOpenAd> FakeMobileAdsSdk::MakeAppOpenAd(ResponseInfo info) {
  return std::make_shared<FakeAppOpenAd>(calls_, std::move(info));
}

std::shared_ptr<FakeNativeAd> FakeMobileAdsSdk::MakeNativeAd() { return std::make_shared<FakeNativeAd>(calls_); }

bool FakeMobileAdsSdk::CompleteInitialize(const MobileAdsInitStatus& status) {
  if (inits_.empty()) return false;
  InitDone done = std::move(inits_.front());
  inits_.pop_front();
  // Set before the callback runs, so ads it requests are not counted as early.
  start_->started = true;
  if (done) done(status);
  return true;
}

bool FakeMobileAdsSdk::CompleteAppOpenLoad(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
  if (appOpenLoads_.empty()) return false;
  AppOpenLoaded done = std::move(appOpenLoads_.front());
  appOpenLoads_.pop_front();
  // Ad and error pass through unchecked; the test supplies a sensible pair.
  if (done) done(std::move(ad), std::move(error));
  return true;
}

}  // namespace platform::sdk
