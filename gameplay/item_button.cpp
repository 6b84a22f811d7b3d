/*
 * Runs the lock side of a press. SetLock stores the state that PassLock later tests, and
 * OnRewarded clears it once an ad has paid out. The press that asked for the ad still returns
 * false, so the item's own action needs another press.
 */
#include "gameplay/item_button.h"

#include "ads/ads_control.h"
#include "analytics/attribution_helper.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "shell/message_spawner.h"

namespace Scrips::V2 {

namespace {
void Show(const platform::Handle<platform::GameObject>& badge, bool visible) {
  if (auto* b = badge.Get()) b->SetActive(visible);
}
}  // namespace

void ItemButton::SetLock(Item::LockState state) {
  lockState = state;
  Show(lockAdImage, state == Item::LockState::LockAd);
  Show(lockTimeImage, state == Item::LockState::LockTime);
}

bool ItemButton::PassLock() {
  switch (lockState) {
    case Item::LockState::LockAd: {
      AttributionHelper::LogEvent("af_rewarded_ad_eligible");
      // The reward may arrive after the button is destroyed, so the callback holds a handle
      // instead of this.
      platform::Handle<ItemButton> self(this);
      AdsControl::Instance().ShowRewarded([self] {
        if (auto* button = self.Get()) button->OnRewarded();
      });
      return false;
    }
    // The deadline is not checked again here; the stored text is shown until lockState changes.
    case Item::LockState::LockTime:
      if (auto* spawner = MessageSpawner::Instance())
        spawner->SpawnMessage(kUnlockAfter + time);
      else
        platform::Log::Warn("items: no message spawner for '", kUnlockAfter, time, "'");
      return false;
    case Item::LockState::UnLock: return true;
  }
  return true;
}

void ItemButton::OnRewarded() {
  lockState = Item::LockState::UnLock;
  Show(lockAdImage, false);
  Item::SetUnLock(id);
}

}  // namespace Scrips::V2
