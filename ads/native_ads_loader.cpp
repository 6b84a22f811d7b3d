/*
 * Moves each slot from request to drawn ad by way of flags. RequestLoad starts a load, the loaded
 * report stores the ad and sets LoadAds, and a later Update draws it and shows its tile. Failures
 * and early requests leave a mark in requests_, which RetryDueSlots turns into new requests.
 * Reports carry the slot's id instead of a pointer, so the slot is looked up again when they
 * arrive.
 */
#include "ads/native_ads_loader.h"

#include <algorithm>

#include "ads/native_ad_drawing.h"
#include "ads/native_ad_revenue.h"
#include "core/event_dispatcher.h"
#include "core/event_dispatcher_extension.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/sdk_services.h"

namespace sdk = platform::sdk;

namespace {

int64_t ThisFrame() { return platform::Engine::Current().GetTime().FrameCount(); }

sdk::MobileAdsSdk& MobileAds() { return sdk::SdkServices::Of(platform::Engine::Current()).MobileAds(); }

}  // namespace

// The pointer leads into _infoNatives and is good only until that list is replaced, so don't keep
// it.
InfoNative* NativeAdsLoader::FindSlot(const std::string& id) {
  auto it = std::find_if(_infoNatives.begin(), _infoNatives.end(),
                         [&](const InfoNative& slot) { return slot.IdNative == id; });
  return it == _infoNatives.end() ? nullptr : &*it;
}

// Tiles stay hidden until UpdateNative has drawn an ad into them.
void NativeAdsLoader::Awake() {
  for (InfoNative& slot : _infoNatives)
    if (platform::GameObject* tile = slot.InfoNativeItem.ObjNativeAds.Get()) tile->SetActive(false);
}

void NativeAdsLoader::OnEnable() {
  EventDispatcherExtension::RegisterListener(*this, EventID::RemoveEventPaid, &NativeAdsLoader::HandleRemoveEventPaid);
}

// Only the event listener goes here. The paid handlers stay on their ads until RemoveEventPaid or
// OnDestroy.
void NativeAdsLoader::OnDisable() {
  if (EventDispatcher::HasInstance())
    EventDispatcherExtension::RemoveListener(*this, EventID::RemoveEventPaid, &NativeAdsLoader::HandleRemoveEventPaid);
}

void NativeAdsLoader::OnDestroy() { UnhookPaid(); }

void NativeAdsLoader::Start() {
  // By index: a request may report at once and change the slots' flags.
  for (size_t i = 0; i < _infoNatives.size(); ++i) RequestLoad(_infoNatives[i]);
}

// Sends one request, or marks the id as waiting while the SDK has not started. The waiting message
// is logged only on the first attempt, not on repeats.
void NativeAdsLoader::RequestLoad(const InfoNative& info) {
  const std::string id = info.IdNative;  // `info` may be a slot that a report changes
  Requests& requests = requests_[id];
  requests.retryDue = false;
  if (!MobileAds().Started()) {
    if (!requests.waitingForStart) platform::Log::Info("native ads: ", id, " waits for the mobile-ads SDK to start");
    requests.waitingForStart = true;
    return;
  }
  requests.waitingForStart = false;
  // Must be set before LoadAd: a failure reported inside that call compares this frame with the
  // current one to decide whether to wait.
  requests.lastFrame = ThisFrame();

  // The SDK keeps the loader alive until its one report is out.
  std::shared_ptr<sdk::NativeAdLoader> loader = MobileAds().CreateNativeAdLoader(id);
  if (!loader) {
    platform::Log::Error("native ads: the SDK made no loader for ", id);
    return;
  }
  platform::Handle<NativeAdsLoader> self(this);
  loader->GetReports().nativeAdLoaded.Subscribe([self, id](const std::shared_ptr<sdk::NativeAd>& ad) {
    if (NativeAdsLoader* me = self.Get()) me->HandleNativeAdLoaded(ad, id);
  });
  loader->GetReports().failedToLoad.Subscribe([self, id](const sdk::AdError& error) {
    if (NativeAdsLoader* me = self.Get()) me->HandleAdFailedToLoad(error, id);
  });
  loader->LoadAd(sdk::AdRequest{});
}

void NativeAdsLoader::HandleNativeAdLoaded(const std::shared_ptr<sdk::NativeAd>& ad, const std::string& id) {
  InfoNative* slot = FindSlot(id);
  if (!slot || !ad) return;
  // LoadAds asks for one drawing and is cleared by it, while NativeAdLoaded stays set and counts
  // towards isLoadedAll.
  slot->LoadAds = true;
  slot->NativeAdLoaded = true;
  slot->NativeAd = ad;
  platform::Handle<NativeAdsLoader> self(this);
  // A shared pointer held by the ad's own paid report would keep the ad alive, so the handler
  // takes a weak one and locks it for each payment.
  std::weak_ptr<sdk::NativeAd> weakAd = ad;
  const sdk::SubscriptionId paid = ad->GetReports().paid.Subscribe([self, weakAd, id](const sdk::AdValue& value) {
    NativeAdsLoader* me = self.Get();
    std::shared_ptr<sdk::NativeAd> sender = weakAd.lock();
    if (me && sender) me->HandleNativeAdPaid(*sender, value, id);
  });
  paidHooks_.push_back({ad, paid});
}

void NativeAdsLoader::HandleAdFailedToLoad(const sdk::AdError& error, const std::string& id) {
  InfoNative* slot = FindSlot(id);
  if (!slot) return;
  Requests& requests = requests_[id];
  // A request sent in frame 120 that fails in frame 120 is only marked. In frame 121 RetryDueSlots
  // finds 120 < 121 and sends it again. A failure arriving in frame 125 is retried on the spot.
  if (requests.lastFrame == ThisFrame()) {
    if (!requests.retryDue)
      platform::Log::Info("native ads: ", id, " failed (", error.Describe(), "); again next frame");
    requests.retryDue = true;
    return;
  }
  platform::Log::Info("native ads: ", id, " failed (", error.Describe(), "); asking again");
  RequestLoad(*slot);
}

void NativeAdsLoader::HandleNativeAdPaid(const sdk::NativeAd& sender, const sdk::AdValue& args, const std::string& id) {
  platform::Log::Info("native ads: ", id, " paid ", args.valueMicros, " micro-", args.currencyCode);
  ReportNativeAdRevenue(sender, args);
}

void NativeAdsLoader::HandleRemoveEventPaid() { UnhookPaid(); }

// Ads already destroyed took their subscriptions with them, so only those that still lock are
// unsubscribed.
void NativeAdsLoader::UnhookPaid() {
  for (const PaidHook& hook : paidHooks_)
    if (std::shared_ptr<sdk::NativeAd> ad = hook.ad.lock()) ad->GetReports().paid.Unsubscribe(hook.subscription);
  paidHooks_.clear();
}

size_t NativeAdsLoader::RetriesDue() const {
  return static_cast<size_t>(
      std::count_if(requests_.begin(), requests_.end(), [](const auto& entry) { return entry.second.retryDue; }));
}

size_t NativeAdsLoader::WaitingForStart() const {
  return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(),
                                           [](const auto& entry) { return entry.second.waitingForStart; }));
}

void NativeAdsLoader::RetryDueSlots() {
  const int64_t now = ThisFrame();
  const bool started = MobileAds().Started();
  // The ids are gathered first because RequestLoad changes the same flags, also through failures
  // reported inside the call.
  std::vector<std::string> due;
  for (const auto& [id, requests] : requests_)
    if ((requests.retryDue && requests.lastFrame < now) || (requests.waitingForStart && started)) due.push_back(id);
  for (const std::string& id : due) {
    if (const InfoNative* slot = FindSlot(id))
      RequestLoad(*slot);
    else
      requests_[id] = {};  // the slot was taken out meanwhile
  }
}

void NativeAdsLoader::Update() {
  // Runs ahead of the early return, so retries and waiting requests go on after isLoadedAll is
  // set.
  RetryDueSlots();
  if (isLoadedAll) return;
  UpdateNative();
  // With no slots at all none_of is true, so an empty list counts as loaded on the first Update.
  isLoadedAll = std::none_of(_infoNatives.begin(), _infoNatives.end(),
                             [](const InfoNative& slot) { return !slot.NativeAdLoaded; });
}

// Slots without a fresh ad are skipped, so a tile is not redrawn or shown again each frame.
void NativeAdsLoader::UpdateNative() {
  for (InfoNative& slot : _infoNatives) {
    if (!slot.LoadAds) continue;
    DrawNativeAd(slot);
    if (platform::GameObject* tile = slot.InfoNativeItem.ObjNativeAds.Get()) tile->SetActive(true);
  }
}
