#pragma once
// The part of the game that keeps cups, on a real data folder: an engine with
// the SQLite store and the collection popup, and the record keeper. A drink
// goes the way the drink-making screen takes it: the picture numbered and
// written on the folder's worker, then the record saved when the cup is
// empty. One object is one run of the game; another on the same folder is
// the next launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/button_collection.h"
#include "collection/collection_mode.h"
#include "collection/save_data.h"
#include "content/collection/collection_content.h"
#include "core/prefab_id.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/image.h"
#include "platform/store/sqlite_store.h"
#include "shell/ui_controller.h"

namespace robustness_testing {

class SavedCupsGame {
 public:
  explicit SavedCupsGame(const std::string& folder)
      : engine_(std::make_unique<platform::Engine>(platform::EngineConfig{folder, "", "prefs.db"})) {
    content::RegisterCollection(*engine_);
    engine_->GetResources().Register("UIPrefabs/GroupPopup/PopupSetting", [](platform::GameObject&) {});
    for (const char* scene : {"GamePlay", "Home_halo"}) engine_->Scenes().Register(scene, [](platform::Scene&) {});
    platform::GameObject* root = platform::GameObject::Create("UIController");
    root->AddComponent<Scrips::V2::UIController>()->objCanvas = platform::GameObject::Create("PopupCanvas", root);
    keeper_ = platform::GameObject::Create("SaveData")->AddComponent<Scrips::V2::SaveData>();
    engine_->RunFrames(1);
  }

  platform::Engine& Engine() { return *engine_; }
  platform::KeyValueStore& Store() { return engine_->Store(); }
  Scrips::V2::SaveData& Keeper() { return *keeper_; }
  const platform::SqliteStore* Sqlite() const { return dynamic_cast<const platform::SqliteStore*>(&engine_->Store()); }

  // One cup made and drunk: `shade` tells its picture from the others.
  void Drink(const std::string& cup, uint8_t shade) {
    Scrips::V2::SaveData& keeper = *keeper_;
    keeper.ClearData();
    keeper.SaveNameCup(cup);
    keeper.SaveWaterColors({1, 0.4f, 0.6f, 1});
    keeper.SaveDropUsed(40);
    keeper.SaveAvatar();  // numbers the picture (no renderer here: nothing captured)
    if (!keeper.infoCup.avatar.empty()) keeper.SaveTexture2DToFile(platform::Image::Blank(48, 48, 3, shade));
    engine_->Files().Drain();
    engine_->RunFrames(1);
    keeper.SaveInfoCup();
  }

  // The collection shown and listed to the end; its entries' picture flags.
  Scrips::V2::CollectionMode& OpenCollection() {
    platform::GameObject* popup = Scrips::V2::UIController::Instance().OpenPopup(PrefabID::PopupCollection);
    EXPECT_NE(popup, nullptr);
    auto* collection = popup->GetComponent<Scrips::V2::CollectionMode>();
    engine_->RunFrames(1);
    for (int i = 0; i < 200 && collection->IsLoading(); ++i) {
      engine_->Files().Drain();
      engine_->RunFrames(1);
    }
    EXPECT_FALSE(collection->IsLoading());
    engine_->RunFrames(1);
    return *collection;
  }
  void CloseCollection(Scrips::V2::CollectionMode& collection) {
    collection.HandleClose();
    engine_->RunFrames(1);
  }
  static std::vector<bool> Pictures(const Scrips::V2::CollectionMode& collection) {
    std::vector<bool> out;
    for (size_t i = 0; i < collection.ListedCount(); ++i)
      if (const auto* entry = collection.EntryButton(static_cast<int>(i))) out.push_back(entry->HasPicture());
    return out;
  }

 private:
  std::unique_ptr<platform::Engine> engine_;
  Scrips::V2::SaveData* keeper_ = nullptr;
};

}  // namespace robustness_testing
