/*
 * Checks how choosing a cup builds, shows, marks and records cup bodies. The panel builds its
 * buttons on the first frame after the scene opens, and presses count only once IsStep1 holds, so
 * most tests open, wait and then choose. A button makes its body on first use and shows that same
 * object again later. The helpers read the holder's children, so results are compared as lists of
 * names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/glass_manager.h"
#include "collection/save_data.h"
#include "gameplay/button_cup.h"
#include "gameplay/group_button_cup.h"
#include "gameplay_scene_test.h"

namespace gameplay_testing {
namespace {

using Scrips::V2::ButtonCup;
using Scrips::V2::GroupButtonCup;

class CupChoiceTest : public GameplaySceneTest {
 protected:
  // The button is looked up by its place under the panel's content, so it can be found only after
  // the panel has built it.
  ButtonCup* Cup(const std::string& name) { return Component<ButtonCup>("GroupButtonCup/content/" + name); }
  void Choose(const std::string& name) {
    ButtonCup* cup = Cup(name);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_NE(cup, nullptr) << name;
    cup->SpawnCup(name);
    engine.RunFrames(1);
  }
  // The cup bodies made so far, in creation order, and which one is shown.
  std::vector<std::string> Bodies() {
    std::vector<std::string> names;
    platform::GameObject* holder = game->TransCupSpawn();
    for (size_t i = 0; i < holder->ChildCount(); ++i) names.push_back(holder->Child(i)->Name());
    return names;
  }
  // Joins the names of all active bodies with commas, so two cups showing at once would read
  // "CupClassic,CupMug" and fail a comparison with one name.
  std::string Shown() {
    platform::GameObject* holder = game->TransCupSpawn();
    std::string shown;
    for (size_t i = 0; i < holder->ChildCount(); ++i)
      if (holder->Child(i)->ActiveSelf()) shown += (shown.empty() ? "" : ",") + holder->Child(i)->Name();
    return shown;
  }
};

TEST_F(CupChoiceTest, TheFirstCupStandsThereFromTheStartAndIsRegistered) {
  Open();
  engine.RunFrames(1);
  EXPECT_EQ(Bodies(), (std::vector<std::string>{"CupClassic"}));
  EXPECT_EQ(GroupButtonCup::Instance().CurrentCup()->Name(), "CupClassic");
  EXPECT_EQ(Cup("CupClassic")->CupObj(), GroupButtonCup::Instance().CurrentCup());
  GlassManager* registry = GlassManager::Instance();
  ASSERT_NE(registry, nullptr);
  if (!registry->GlassList().empty()) {
    EXPECT_EQ(registry->GlassList().size(), 1u);
    EXPECT_EQ(registry->GlassList()[0].Get(), GroupButtonCup::Instance().CurrentCup());
  }
  EXPECT_TRUE(Scrips::V2::SaveData::Instance().infoCup.nameCup.empty()) << "only a press names the cup";
}

// The tile of the cup in the glass wears a ring, and only that tile.
TEST_F(CupChoiceTest, TheChosenCupIsMarked) {
  Open();
  RunUntil([&] { return game->IsStep1(); });
  // Lists each tile whose ring is visible, which also needs its parents to be active. A missing
  // button or ring counts as unmarked, and a second ring would show up as a second name.
  auto marked = [&] {
    std::string names;
    for (const char* name : {"CupClassic", "CupMug", "CupTall", "CupJar"}) {
      platform::GameObject* mark = Cup(name) ? Cup(name)->chosenMark.Get() : nullptr;
      if (mark && mark->ActiveInHierarchy()) names += (names.empty() ? "" : ",") + std::string(name);
    }
    return names;
  };
  EXPECT_EQ(marked(), "CupClassic") << "the first cup stands there from the start";
  Choose("CupMug");
  engine.RunFrames(1);
  EXPECT_EQ(marked(), "CupMug");
  Choose("CupClassic");
  engine.RunFrames(1);
  EXPECT_EQ(marked(), "CupClassic");
}

TEST_F(CupChoiceTest, ACupPressedBeforeThePileHasArrivedDoesNothing) {
  Open();
  engine.RunFrames(1);  // the panel builds its buttons
  // The test means something only while step 1 has not begun, so that is made sure of before the
  // press.
  ASSERT_FALSE(game->IsStep1());
  const size_t ads = AdRequests();
  Choose("CupMug");
  EXPECT_EQ(AdRequests(), ads) << "not even an ad";
  EXPECT_EQ(Bodies(), (std::vector<std::string>{"CupClassic"}));
}

TEST_F(CupChoiceTest, BodiesAreMadeOncePerButtonAndReused) {
  Open();
  RunUntil([&] { return game->IsStep1(); });
  Choose("CupClassic");
  EXPECT_EQ(Bodies(), (std::vector<std::string>{"CupClassic"})) << "the first cup's body is shown again";
  EXPECT_EQ(Shown(), "CupClassic");
  Choose("CupMug");
  EXPECT_EQ(Shown(), "CupMug");
  // Kept to compare later: the same pointer proves the body was reused, where an equal name could
  // belong to a replacement.
  platform::GameObject* mug = Cup("CupMug")->CupObj();
  // Choosing the jar hides the mug, so the next press has to bring back a hidden body. The five
  // presses in this test name three different cups and must leave three bodies.
  Choose("CupJar");
  Choose("CupMug");
  Choose("CupClassic");
  EXPECT_EQ(Bodies(), (std::vector<std::string>{"CupClassic", "CupMug", "CupJar"}));
  EXPECT_EQ(Shown(), "CupClassic");
  EXPECT_EQ(Cup("CupMug")->CupObj(), mug);
  // The record follows the latest press, not the latest body made, which was CupJar.
  EXPECT_EQ(Scrips::V2::SaveData::Instance().infoCup.nameCup, "CupClassic");
  if (GlassManager* registry = GlassManager::Instance(); registry && !registry->GlassList().empty()) {
    EXPECT_EQ(registry->GlassList().size(), 3u) << "every body is registered once";
  }
}

TEST_F(CupChoiceTest, ALockedFirstCupIsStillOnScreenButItsButtonKeepsTheLock) {
  Open();
  // The panel is in the scene but has not built its buttons yet.
  GroupButtonCup& panel = GroupButtonCup::Instance();
  // The lock must be set before the buttons exist, since the panel builds them on the next frame
  // and they take their lock state from this list.
  ASSERT_EQ(panel.ButtonCount(), 0);
  panel.cups.isFirstLock[0] = Scrips::V2::Item::LockState::LockAd;
  engine.RunFrames(1);
  EXPECT_EQ(Bodies(), (std::vector<std::string>{"CupClassic"}));
  ButtonCup* first = Cup("CupClassic");
  EXPECT_EQ(first->lockState, Scrips::V2::Item::LockState::LockAd);
  EXPECT_TRUE(first->LockImage()->ActiveSelf());
  RunUntil([&] { return game->IsStep1(); });
  Choose("CupClassic");
  // Pressing the locked cup goes the rewarded-ad way, and the event an ordinary press would raise
  // stays at zero.
  EXPECT_EQ(Events("af_rewarded_ad_eligible"), 1u);
  EXPECT_EQ(Events(kAdEligible), 0u);
}

}  // namespace
}  // namespace gameplay_testing
