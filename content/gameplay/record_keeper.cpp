#include "content/gameplay/record_keeper.h"

#include "collection/save_data.h"
#include "platform/core/game_object.h"

namespace content::gameplay {

namespace {
constexpr int kPictureSide = 256;
}

Scrips::V2::SaveData& RecordKeeper() {
  // A detached keeper (made by a read before any scene had one) has no
  // object: a keeper on its own object takes its place.
  Scrips::V2::SaveData& live = Scrips::V2::SaveData::Instance();
  if (live.Owner()) return live;
  auto* keeper = platform::GameObject::Create("SaveData")->AddComponent<Scrips::V2::SaveData>();
  keeper->textureWidth = kPictureSide;
  keeper->textureHeight = kPictureSide;
  return *keeper;
}

}  // namespace content::gameplay
