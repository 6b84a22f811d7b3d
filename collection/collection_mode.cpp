#include "collection/collection_mode.h"

#include "collection/save_data.h"
#include "core/prefab_manager.h"
#include "gameplay/water_color.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"

namespace Scrips::V2 {

void CollectionMode::Spawn(platform::GameObject* transCup, platform::GameObject* transTopping) {
  auto saved = SaveData::LoadInfoCups(_id);
  const std::string name = saved ? saved->nameCup : SaveData::Instance().infoCup.nameCup;
  SaveData::Instance().infoCup.nameCup = name;
  if (name.empty())
    platform::Log::Warn("collection: saved cup ", _id, " names no cup body");
  else
    PrefabManager::Instance().ButtonSpawn("Cup", name, transCup);
  platform::Handle<platform::GameObject> spawn(transTopping);
  platform::tween::DelayedCall(kPourBackDelay, [spawn] {
    if (auto* t = spawn.Get()) WaterColor::Instance().RefillWater(t, 0);
  });
}

}  // namespace Scrips::V2
