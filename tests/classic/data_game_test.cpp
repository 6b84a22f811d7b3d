/*
 * Checks the shipped classic-mode data against the counts and index ranges the manager is built
 * for, then checks how a launch hands a level to the mode. The data is parsed into a catalogue,
 * registration puts the component templates into an engine's resources, and a launch leaves the
 * level number and the level kind in the store. The last test feeds broken text to both parsers
 * and expects empty lists.
 */
#include <gtest/gtest.h>

#include <set>

#include "classic/manager.h"
#include "content/classic/classic_catalogue.h"
#include "content/classic/classic_content.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace classic_testing {
namespace {

using content::classic::ClassicCatalogue;
using content::classic::ClassicData;

TEST(ClassicDataTest, TheShippedLevelsKeepToWhatTheScreenAllows) {
  const ClassicCatalogue& data = ClassicData();
  const DataGame& game = data.dataGame;
  ASSERT_GE(game.levelPours.size(), 5u);
  ASSERT_GE(game.levelDrinks.size(), 5u);
  ASSERT_EQ(data.components.size(), static_cast<size_t>(Manager::kComponentCount));
  ASSERT_EQ(data.glasses.size(), static_cast<size_t>(Manager::kGlassCount));
  EXPECT_EQ(data.components[0].kind, "ice");
  for (size_t n = 0; n < game.levelDrinks.size(); ++n) {
    const LevelDrink& drink = game.levelDrinks[n];
    const size_t taps = game.levelPours[n].faucetColor.size();
    // The play list trims the taps for both kinds, so a drink level needs as many colours.
    EXPECT_GE(taps, 1u);
    EXPECT_LE(taps, 3u);
    EXPECT_EQ(drink.faucetColor.size(), taps) << "level " << n;
    // A glass index counts from 0, so the glass count itself is already out of range. The item
    // numbers below count from 1, so there the component count is still a good value.
    EXPECT_GE(drink.idCoc, 0);
    EXPECT_LT(drink.idCoc, Manager::kGlassCount);
    EXPECT_GT(drink.timeWater, 0);
    for (int item : drink.items) {
      EXPECT_GE(item, 1) << "level " << n;
      EXPECT_LE(item, Manager::kComponentCount) << "level " << n;
    }
  }
  // A set drops repeats, so equal sizes prove that no two components share a name.
  std::set<std::string> names;
  for (const auto& c : data.components) names.insert(c.name);
  EXPECT_EQ(names.size(), data.components.size()) << "scripts press components by name";
  for (const ToppingUnlock& free : game.toppingUnlocks) EXPECT_GE(free.id, 1);
  for (const CocUnlock& free : game.cocUnlocks) EXPECT_LT(free.id, Manager::kGlassCount);
}

TEST(ClassicDataTest, EveryComponentHasATemplateAndTheLaunchWritesTheTwoKeys) {
  platform::Engine engine;
  content::RegisterClassic(engine);
  for (const auto& c : ClassicData().components)
    EXPECT_TRUE(engine.GetResources().Has(content::classic::ComponentTemplatePath(c))) << c.name;
  EXPECT_EQ(content::ApplyClassicLaunch(engine, 3, true), "Classic");
  EXPECT_EQ(engine.Store().GetInt("LevelSelected"), 3);
  EXPECT_EQ(engine.Store().GetInt("IsDrinkType"), 1);
  content::ApplyClassicLaunch(engine, 2, false);
  // The default of 7 tells a stored 0 from a missing key: the second launch has to overwrite the 1
  // left by the first.
  EXPECT_EQ(engine.Store().GetInt("IsDrinkType", 7), 0);
}

TEST(ClassicDataTest, LevelDataThatIsNotJsonGivesNoLevelsInsteadOfFailing) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Info);
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  // The text breaks off inside an array, so this is a syntax error and not just a catalogue with
  // missing fields.
  const ClassicCatalogue broken = ClassicCatalogue::FromJson("{\"dataGame\": [1, 2");
  const DataGame fromText = DataGame::FromJson("not json");
  platform::Log::SetSink(nullptr);
  EXPECT_TRUE(broken.dataGame.levelPours.empty());
  EXPECT_TRUE(broken.components.empty());
  EXPECT_TRUE(fromText.levelDrinks.empty());
}

}  // namespace
}  // namespace classic_testing
