/*
 * Lends and takes back the native tiles by moving them between parents. The caller's handle vector
 * is the sole record of a loan, so pass the same vector to ReturnNative.
 */
#include "ads/add_native_control.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace Scrips::V2 {

void AddNativeControl::GiveNative(platform::GameObject* targetParent,
                                  std::vector<platform::Handle<platform::GameObject>>& grTrans) {
  if (!targetParent) return;
  const size_t count = std::min(kTileCount, grTrans.size());
  // Back to front, because a lent tile leaves the child list and those behind it move up: with
  // tile 0 taken first, Child(1) would be the old tile 2.
  for (size_t i = count; i-- > 0;) {
    platform::GameObject* tile = Owner()->Child(i);
    if (!tile) {
      platform::Log::Warn("native tiles: tile ", i, " is not home (lent elsewhere?); ", targetParent->Name(),
                          " goes without it");
      grTrans[i].Reset();
      continue;
    }
    tile->SetParent(targetParent, false);
    tile->GetTransform().LocalScale({1, 1, 1});
    tile->SetActive(true);
    grTrans[i] = tile;
  }
}

void AddNativeControl::ReturnNative(const std::vector<platform::Handle<platform::GameObject>>& grTrans) {
  for (const auto& handle : grTrans) {
    platform::GameObject* tile = handle.Get();
    if (!tile) continue;
    tile->SetParent(Owner(), false);
    tile->GetTransform().LocalScale({0, 0, 0});
  }
}

}  // namespace Scrips::V2
