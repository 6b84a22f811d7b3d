#pragma once
// Loads one native ad per slot, draws each slot's ad into its views on the
// frame after it arrives, and reports the revenue of every paid impression.
//
// Rules:
// - Slots are keyed by IdNative: a report for an id goes to the first slot
//   with that id (so a second slot with the same id is never filled), and a
//   report for an id no slot has is ignored.
// - A failed slot is asked for again at once, without limit. A slot is never
//   asked for more than once in one frame, though: a failure that comes in
//   the frame of its own request (an SDK that fails inside the call, or
//   several reports at once) is retried on the next frame, so a network that
//   always fails costs one request per frame and slot, not a spinning loop.
// - Nothing is asked for before the mobile-ads SDK has started: the consent
//   step starts it only when the player's answer allows ads, and never in a
//   launch whose form failed. A request made before waits for the start
//   (checked every frame) and goes out on the frame the SDK has started.
// - Per-frame drawing stops once every slot has an ad (isLoadedAll).
// - While active it listens to RemoveEventPaid, which takes the paid
//   handlers off every ad it has hooked.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/info_native.h"
#include "platform/core/component.h"
#include "platform/sdk/report.h"

namespace platform::sdk {
class NativeAd;
struct AdError;
struct AdValue;
}  // namespace platform::sdk

class NativeAdsLoader : public platform::Component {
 public:
  const std::vector<InfoNative>& InfoNatives() const { return _infoNatives; }
  void InfoNatives(std::vector<InfoNative> value) { _infoNatives = std::move(value); }

  // False until every slot has an ad.
  bool isLoadedAll = false;

  void RequestLoad(const InfoNative& info);
  void UpdateNative();

  void HandleNativeAdLoaded(const std::shared_ptr<platform::sdk::NativeAd>& ad, const std::string& id);
  void HandleAdFailedToLoad(const platform::sdk::AdError& error, const std::string& id);
  void HandleNativeAdPaid(const platform::sdk::NativeAd& sender, const platform::sdk::AdValue& args,
                          const std::string& id);
  void HandleRemoveEventPaid();

  // Slots waiting for their next-frame retry (state dumps, tests).
  size_t RetriesDue() const;
  // Slots whose request waits for the mobile-ads SDK to start.
  size_t WaitingForStart() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct PaidHook {
    std::weak_ptr<platform::sdk::NativeAd> ad;
    platform::sdk::SubscriptionId subscription = 0;
  };
  struct Requests {
    int64_t lastFrame = -1;
    bool retryDue = false;
    bool waitingForStart = false;
  };

  InfoNative* FindSlot(const std::string& id);
  void RetryDueSlots();
  void UnhookPaid();

  std::vector<InfoNative> _infoNatives;
  std::map<std::string, Requests> requests_;  // by IdNative
  std::vector<PaidHook> paidHooks_;
};
