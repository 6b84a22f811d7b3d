#pragma once
// The holder of the three native tiles: one per process, surviving scene
// loads, with the tiles as its first three children. A screen's grid
// borrows them (GiveNative) and gives them back (ReturnNative); while they
// are home they stay active at scale 0, so they are invisible.
//
// Rules:
// - The first control created is the live one (Instance()); a later one
//   destroys its own object when it is created.
// - Keep the tiles as the control's only children: a returned tile goes to
//   the end of the list, so any other child would shift the tiles' places.
#include <vector>

#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace Scrips::V2 {

class AddNativeControl
    : public Scrips::GameManagement::OneInstance<AddNativeControl,
                                                 Scrips::GameManagement::InstanceRule::FirstSurvives> {
 public:
  static constexpr size_t kTileCount = 3;

  // Lends the tiles to targetParent, last tile first, each at scale 1 and
  // active, and writes tile i into grTrans[i]. A grTrans shorter than three
  // gets that many tiles; a missing tile (already lent) is written as empty.
  void GiveNative(platform::GameObject* targetParent, std::vector<platform::Handle<platform::GameObject>>& grTrans);
  // Takes every tile of grTrans back, in order, at scale 0.
  void ReturnNative(const std::vector<platform::Handle<platform::GameObject>>& grTrans);
};

}  // namespace Scrips::V2
