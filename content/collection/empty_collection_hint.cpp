/*
 * Checks the collection every frame and switches the label only when its state has to change, so
 * an unchanged frame costs just the comparison.
 */
#include "content/collection/empty_collection_hint.h"

#include "collection/collection_mode.h"
#include "platform/core/game_object.h"

namespace content {

void EmptyCollectionHint::LateUpdate() {
  const Scrips::V2::CollectionMode& collection = Scrips::V2::CollectionMode::Instance();
  const bool empty = !collection.IsLoading() && collection.ListedCount() == 0;
  if (platform::GameObject* label = hint.Get(); label && label->ActiveSelf() != empty) label->SetActive(empty);
}

}  // namespace content
