/*
 * Places borrowed native tiles among a grid's buttons and hands them back when the player returns
 * home. Start launches a routine that borrows, waits for the tiles to settle, orders them and then
 * sets the grid's margin. Borrowing and returning both go through AddNativeControl and share
 * grTransNativeAds, while _isAddNative turns off both but leaves the centring in place.
 */
#include "ads/group_native_ads.h"

#include "ads/add_native_control.h"
#include "core/event_dispatcher.h"
#include "core/event_dispatcher_extension.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Scrips::V2 {

namespace {
constexpr int kColumns = 4;
}

void GroupNativeAds::OnEnable() {
  EventDispatcherExtension::RegisterListener(*this, EventID::ReturnHome, &GroupNativeAds::RemoveAds);
}

void GroupNativeAds::OnDisable() {
  // Asks first whether a dispatcher exists, since it may already be gone when objects are disabled
  // during shutdown.
  if (EventDispatcher::HasInstance())
    EventDispatcherExtension::RemoveListener(*this, EventID::ReturnHome, &GroupNativeAds::RemoveAds);
}

void GroupNativeAds::Start() { StartRoutine(ArrangeNativeAds()); }

platform::Routine GroupNativeAds::ArrangeNativeAds() {
  // The two lists are read with the same index below, so unequal lengths stop the routine before
  // anything is borrowed or centred.
  if (grTransNativeAds.empty() || grTransNativeAds.size() != grNativeAdsNumbers.size()) co_return;
  co_await platform::NextFrame{};
  if (!_isAddNative) {
    if (AddNativeControl* control = AddNativeControl::Instance())
      control->GiveNative(Owner(), grTransNativeAds);
    else
      platform::Log::Warn("native tiles: no AddNativeControl to borrow from for ", Owner()->Name());
  }
  // One frame for the lent tiles to settle under the grid before they are placed.
  co_await platform::NextFrame{};
  for (size_t i = 0; i < grTransNativeAds.size(); ++i) {
    if (_isAddNative) continue;
    platform::GameObject* tile = grTransNativeAds[i].Get();
    if (!tile) continue;
    // Converts the 1-based place to a 0-based sibling index: place 3 gives index 2, and a place of
    // 0 or less is clamped to 0. Tiles are moved in list order, so a later move to a lower index
    // can shift one placed earlier; ascending places avoid that.
    const int place = grNativeAdsNumbers[i] - 1;
    tile->SetSiblingIndex(static_cast<size_t>(place > 0 ? place : 0));
  }
  CalculateContent();
}

void GroupNativeAds::CalculateContent() {
  if (platform::ui::ScrollRect* view = scroll.Get()) view->VerticalNormalizedPosition(1);
  platform::ui::GridLayoutGroup* grid = layoutButton.Get();
  if (!grid) return;
  // Works on a copy and writes it back, so the other three sides keep their scene values.
  platform::ui::RectOffset padding = grid->Padding();
  padding.left = static_cast<int>(AlignLeft());
  grid->Padding(padding);
}

// Takes four cells and the three gaps between them from the width and halves the rest. With width
// 1000, cells of 200 and gaps of 20, that is (1000 - 800 - 60) * 0.5 = 70. A group narrower than
// its columns gives a negative margin, and a missing view gives 0.
float GroupNativeAds::AlignLeft() const {
  const platform::ui::RectTransform* group = rectGroup.Get();
  const platform::ui::GridLayoutGroup* grid = layoutButton.Get();
  if (!group || !grid) return 0;
  const float width = group->Size().x;
  return (width - kColumns * grid->CellSize().x - (kColumns - 1) * grid->Spacing().x) * 0.5f;
}

void GroupNativeAds::RemoveAds(const EventParam& /*param*/) {
  // Mirrors the test made before borrowing: a group that took no tiles has none to return.
  if (_isAddNative) return;
  if (AddNativeControl* control = AddNativeControl::Instance()) control->ReturnNative(grTransNativeAds);
}

}  // namespace Scrips::V2
