#include "gameplay/item_trigger.h"

#include "core/object_pooling.h"
#include "platform/core/game_object.h"

namespace Scrips::V2 {

void ItemTrigger::OnDisable() {
  // An object being destroyed (its scene ends) is not worth pooling.
  if (!Owner() || IsDestroyPending()) return;
  ObjectPooling::Instance().ReturnGameObject(Owner());
}

}  // namespace Scrips::V2
