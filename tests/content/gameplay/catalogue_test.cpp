/*
 * Checks the cups and taps on offer against the other data they must agree with. The first test
 * pools their names and compares them with the keys the game stores, because an item's name also
 * serves as the key of its unlock. The second looks up each cup's shape and measures the glass at
 * the shared fill line, then counts the lock states in use. Both read the catalogue through
 * GetCatalogue and change nothing.
 */
#include "content/gameplay/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/gameplay/cup_shapes.h"
#include "content/gameplay/layers.h"
#include "gameplay/group_button_water.h"

namespace gameplay_testing {
namespace {

using content::gameplay::GetCatalogue;
using LockState = Scrips::V2::Item::LockState;

// Every key the game stores besides item unlocks, and the prefixes of the numbered ones.
const std::set<std::string> kStoredKeys = {"OnSound",
                                           "OnMussic",
                                           "OnVibration",
                                           "rateDone",
                                           "IsFirstTimePlay",
                                           "IsFinishTutorial",
                                           "IsAcceptNotiAndroid13",
                                           "level",
                                           "levelstart",
                                           "interCount",
                                           "Dayreward",
                                           "DayGame",
                                           "MonthGame",
                                           "YearGame",
                                           "TimeOutGame",
                                           "IsCanShowResume",
                                           "FirstOpenTimeKey",
                                           "cupIndex",
                                           "avatarIndex",
                                           "KEYFIRSTOPENAPP",
                                           "IsFirstOpenGame",
                                           "CheckShowedInter",
                                           "notifications",
                                           "FirstData",
                                           "LevelSelected",
                                           "IsDrinkType",
                                           "DataTimeToppingKey",
                                           "completed_level",
                                           "af_inters_ad_eligible",
                                           "af_inters_api_called",
                                           "af_inters_displayed",
                                           "af_rewarded_ad_eligible",
                                           "af_rewarded_api_called",
                                           "af_rewarded_ad_displayed"};
// A number follows each of these, as in InfoCupData_0, so names are compared with the beginning of
// the key instead of the whole.
const char* kNumberedPrefixes[] = {"InfoCupData_",    "AvatarCupData_",  "af_inters_displayed_",
                                   "complete_level_", "ComponentUnlock", "GlassUnlock"};

TEST(CatalogueTest, ItemNamesAreUniqueAndNoOtherStoredKey) {
  std::set<std::string> names;
  // insert reports false in `second` when the name is already there. Cups and taps share the set,
  // so a cup may not take a tap's name either.
  for (const auto& cup : GetCatalogue().cups) EXPECT_TRUE(names.insert(cup.name).second) << cup.name;
  // A tap's name comes from its place in the list, through NameOf, and not from its entry.
  for (size_t i = 0; i < GetCatalogue().taps.size(); ++i)
    EXPECT_TRUE(names.insert(Scrips::V2::GroupButtonWater::NameOf(static_cast<int>(i))).second);
  for (const std::string& name : names) {
    EXPECT_EQ(kStoredKeys.count(name), 0u) << name;
    // rfind with position 0 can match at the very start only, so a result of 0 means that the name
    // begins with the prefix. A cup called "GlassUnlock3" would fail here.
    for (const char* prefix : kNumberedPrefixes) EXPECT_NE(name.rfind(prefix, 0), 0u) << name;
  }
}

TEST(CatalogueTest, EveryCupHasAShapeAndAMixOfLocks) {
  const auto& catalogue = GetCatalogue();
  ASSERT_GE(catalogue.cups.size(), 6u);
  ASSERT_GE(catalogue.taps.size(), 6u);
  // Sets drop repeats, so their sizes count the different lock states found. Cups and taps are
  // counted apart, and each group must show three by itself.
  std::set<LockState> cupLocks, tapLocks;
  for (const auto& cup : catalogue.cups) {
    cupLocks.insert(cup.lock);
    const auto* shape = content::gameplay::FindCupShape(cup.name);
    // Stops the test here, since the checks below read through the pointer.
    ASSERT_NE(shape, nullptr) << cup.name;
    // The shared fill line lies inside every glass, above its floor and below its rim.
    const float fill = content::gameplay::kFillLineY - content::gameplay::kCounterY;
    // The shape's heights start at the foot of the glass, so the counter's height was taken off
    // the fill line first. It must clear the floor by more than 0.3 and stay more than 0.2 under
    // the rim.
    EXPECT_GT(fill, shape->innerBottom + 0.3f) << cup.name;
    EXPECT_LT(fill, shape->Rim() - 0.2f) << cup.name;
    EXPECT_GT(shape->InnerHalfWidth(fill), 0.55f) << cup.name << ": the fill check sits beside the stream";
  }
  for (const auto& tap : catalogue.taps) tapLocks.insert(tap.lock);
  EXPECT_EQ(cupLocks.size(), 3u);
  EXPECT_EQ(tapLocks.size(), 3u);
}

}  // namespace
}  // namespace gameplay_testing
