/*
 * Checks how a folder and a prefab name become a resource path, and which calls hand back the
 * shared template and which make an instance of it. Each test registers builders under full paths,
 * then asks PrefabManager for them by folder plus an enum member or a plain string. A builder
 * writes its own path into a PanelMarker, so a test can tell which template a component came from.
 * Calls given a parent place a new object under it, while failed lookups return null and leave a
 * log line.
 */
#include "core/prefab_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "tests/support/log_capture.h"

namespace {

using platform::GameObject;

class PanelMarker : public platform::Component {
 public:
  std::string label;
};
// Add never puts this component on a template, so asking for it exercises the case where the
// template is found but the component is not.
class Unrelated : public platform::Component {};

class PrefabManagerTest : public ::testing::Test {
 protected:
  void Add(const std::string& path) {
    // The path is captured by copy, so the builder does not depend on the caller's string, often a
    // temporary, still being there when it runs.
    engine.GetResources().Register(path, [path](GameObject& root) { root.AddComponent<PanelMarker>()->label = path; });
  }
  // Compared before and after a call, the count shows whether that call left a new root object in
  // the scene.
  size_t RootCount() {
    size_t n = 0;
    engine.ForEachRoot([&](const GameObject&) { ++n; });
    return n;
  }
  PrefabManager& Prefabs() { return PrefabManager::Instance(); }

  platform::Engine engine;
};

TEST_F(PrefabManagerTest, MemberNamesAreTheTemplateNames) {
  // The order of the rows is part of the test: a row's index is also the number its member must
  // have. ButtonSticker, for example, stands at index 3 and must equal 3.
  const std::vector<std::pair<PrefabID, std::string>> names = {
      {PrefabID::ButtonCup, "ButtonCup"},
      {PrefabID::ButtonWater, "ButtonWater"},
      {PrefabID::ButtonTopping, "ButtonTopping"},
      {PrefabID::ButtonSticker, "ButtonSticker"},
      {PrefabID::GroupButtonWater, "GroupButtonWater"},
      {PrefabID::GroupButtonCup, "GroupButtonCup"},
      {PrefabID::GroupButtonIce, "GroupButtonIce"},
      {PrefabID::GroupButtonPearl, "GroupButtonPearl"},
      {PrefabID::GroupButtonFruit, "GroupButtonFruit"},
      {PrefabID::GroupButtonCandy, "GroupButtonCandy"},
      {PrefabID::GroupButtonSticker, "GroupButtonSticker"},
      {PrefabID::PopupSetting, "PopupSetting"},
      {PrefabID::PopupCollection, "PopupCollection"},
      {PrefabID::ButtonCollection, "ButtonCollection"},
      {PrefabID::StarsPopup, "StarsPopup"},
      {PrefabID::PopupEndGame, "PopupEndGame"},
      {PrefabID::AdsNative, "AdsNative"},
  };
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(names[i].first), i);
    EXPECT_EQ(ToString(names[i].first), names[i].second);
  }
  // AdsNative is 16, so 17 is the first value past the end and -1 lies below the start. Values
  // with no name print as their number.
  EXPECT_EQ(ToString(static_cast<PrefabID>(17)), "17");
  EXPECT_EQ(ToString(static_cast<PrefabID>(-1)), "-1");
}

TEST_F(PrefabManagerTest, PathsAreJoinedUnderUIPrefabs) {
  Add("UIPrefabs/GroupButton/GroupButtonFruit");
  Add("UIPrefabs/Cup/Cup_3");
  Add("UIPrefabs/Ice/Ice_1");

  platform::Template* fruit = Prefabs().Spawn("GroupButton", PrefabID::GroupButtonFruit);
  ASSERT_NE(fruit, nullptr);
  EXPECT_EQ(fruit->Path(), "UIPrefabs/GroupButton/GroupButtonFruit");
  ASSERT_NE(Prefabs().Spawn("Cup", "Cup_3"), nullptr);
  EXPECT_EQ(Prefabs().Spawn("Cup", "Cup_3")->Path(), "UIPrefabs/Cup/Cup_3");
  // A name with its own folder part gets no extra separator.
  ASSERT_NE(Prefabs().SpawnCollection("Ice/Ice_1"), nullptr);
  EXPECT_EQ(Prefabs().SpawnCollection("Ice/Ice_1")->Path(), "UIPrefabs/Ice/Ice_1");
  EXPECT_EQ(PrefabManager::Path("GroupPopup", "PopupSetting"), "UIPrefabs/GroupPopup/PopupSetting");
}

TEST_F(PrefabManagerTest, SpawnLoadsWithoutInstantiating) {
  Add("UIPrefabs/GroupButton/ButtonCup");
  const size_t before = RootCount();
  EXPECT_NE(Prefabs().Spawn("GroupButton", PrefabID::ButtonCup), nullptr);
  // Without a parent, GetObject returns the component on the template itself. With a parent, as in
  // the next test, it makes an instance and returns that one's component.
  PanelMarker* own = Prefabs().GetObject<PanelMarker>("GroupButton", PrefabID::ButtonCup);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->label, "UIPrefabs/GroupButton/ButtonCup");
  EXPECT_FALSE(own->IsAwake());  // the template's own, never woken
  EXPECT_EQ(RootCount(), before);
}

TEST_F(PrefabManagerTest, InstantiatingOperationsPlaceTheNewObjectUnderTheParent) {
  Add("UIPrefabs/GroupButton/ButtonWater");
  Add("UIPrefabs/GroupButton/GroupButtonWater");
  GameObject* parent = GameObject::Create("Content");

  GameObject* button = Prefabs().ButtonSpawn("GroupButton", "ButtonWater", parent);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Parent(), parent);
  // The instance carries the bare template name, without the folder or any suffix.
  EXPECT_EQ(button->Name(), "ButtonWater");

  PanelMarker* panel = Prefabs().GetObject<PanelMarker>("GroupButton", PrefabID::GroupButtonWater, parent);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Owner()->Parent(), parent);
  EXPECT_TRUE(panel->IsAwake());
  // One child comes from ButtonSpawn and one from GetObject, so neither call makes more than one
  // object.
  EXPECT_EQ(parent->ChildCount(), 2u);
}

TEST_F(PrefabManagerTest, DetachedRegistryWorksWithoutASceneObject) {
  Add("UIPrefabs/GroupPopup/PopupSetting");
  EXPECT_EQ(PrefabManager::Instance().Owner(), nullptr);
  EXPECT_NE(PrefabManager::Instance().Spawn("GroupPopup", PrefabID::PopupSetting), nullptr);
}

TEST_F(PrefabManagerTest, MissingTemplatesOrComponentsGiveNothingAndAreLogged) {
  Add("UIPrefabs/GroupButton/ButtonSticker");
  GameObject* parent = GameObject::Create("Content");
  // The capture starts before the failing calls so that their log lines reach it.
  platform::testkit::LogCapture log;
  EXPECT_EQ(Prefabs().Spawn("GroupButton", PrefabID::AdsNative), nullptr);
  EXPECT_EQ(Prefabs().ButtonSpawn("GroupButton", "Nope", parent), nullptr);
  EXPECT_EQ(Prefabs().SpawnCollection("Nope/Nope"), nullptr);
  EXPECT_EQ(Prefabs().GetObject<PanelMarker>("GroupPopup", PrefabID::StarsPopup, parent), nullptr);
  EXPECT_TRUE(log.Has("UIPrefabs/GroupButton/AdsNative"));
  // The template exists but lacks the component: no instance is made.
  EXPECT_EQ(Prefabs().GetObject<Unrelated>("GroupButton", PrefabID::ButtonSticker, parent), nullptr);
  // Covers the failed calls above as well: none of those given this parent left a half-made child
  // behind.
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_TRUE(log.Has("has no component"));
}

}  // namespace
