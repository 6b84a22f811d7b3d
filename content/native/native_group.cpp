/*
 * Puts a GroupNativeAds on a panel's grid node and gives it the places, the grid, the node's rect
 * and the scroll view above it. A null panel gives null back. A node without a grid only causes a
 * warning: the group is still added, with a null layoutButton.
 */
#include <algorithm>

#include "ads/add_native_control.h"
#include "ads/group_native_ads.h"
#include "content/native/native_content.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace content {

Scrips::V2::GroupNativeAds* AttachNativeAdsGroup(platform::GameObject* panelContent, const std::vector<int>& places) {
  if (!panelContent) return nullptr;
  auto* grid = panelContent->GetComponent<platform::ui::GridLayoutGroup>();
  if (!grid) platform::Log::Warn("native tiles: ", panelContent->Name(), " has no grid to place them in");
  auto* group = panelContent->AddComponent<Scrips::V2::GroupNativeAds>();
  // Caps the places at one per tile, so a list of five keeps its first three. Both lists below get
  // this same length.
  const size_t count = std::min(places.size(), Scrips::V2::AddNativeControl::kTileCount);
  group->grNativeAdsNumbers.assign(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(count));
  group->grTransNativeAds.resize(count);
  group->layoutButton = grid;
  group->rectGroup = panelContent->GetComponent<platform::ui::RectTransform>();
  group->scroll = panelContent->GetComponentInParent<platform::ui::ScrollRect>();
  // The group centres the four columns by the left padding, which only
  // works for a grid that starts at its left edge.
  if (grid) grid->Alignment(platform::ui::ChildAlignment::UpperLeft);
  return group;
}

}  // namespace content
