// Pictures that no saved record names (a drink left before its glass was
// empty, a kill between the picture and the record) are removed when the
// game starts, the next picture takes the number after the last one kept,
// and no picture a saved record names is touched.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/robustness/saved_cups_game.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace robustness_testing {
namespace {

using platform::testkit::LogCapture;
using platform::testkit::TempFolder;

std::string Picture(int n) { return "avatar_" + std::to_string(n) + ".png"; }

bool WriteFile(const TempFolder& folder, const std::string& name, const std::string& text) {
  std::ofstream out(folder.File(name), std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// A drink that got as far as its picture and was never saved.
void LeaveUnsaved(SavedCupsGame& game, const std::string& cup) {
  Scrips::V2::SaveData& keeper = game.Keeper();
  keeper.SaveNameCup(cup);
  keeper.SaveAvatar();
  keeper.SaveTexture2DToFile(platform::Image::Blank(48, 48, 3, 33));
  game.Engine().Files().Drain();
  game.Engine().RunFrames(1);
}

TEST(UnnamedPictures, AreRemovedAtStartAndTheirNumbersUsedAgain) {
  TempFolder folder;
  std::vector<platform::Bytes> kept;
  {
    SavedCupsGame first(folder.Path());
    first.Drink("CupMug", 60);
    first.Drink("CupJar", 120);
    for (int k = 0; k < 2; ++k) kept.push_back(*first.Engine().Files().Read(Picture(k)));
    LeaveUnsaved(first, "CupTall");  // the run ends with the drink still in the glass
    ASSERT_TRUE(first.Engine().Files().Exists(Picture(2)));
    ASSERT_EQ(first.Store().GetInt("avatarIndex"), 2);
  }
  // Files that are not cup pictures, and a stray picture far past the others.
  ASSERT_TRUE(WriteFile(folder, "avatar_9.png", "stray"));
  for (const char* other : {"avatar_x.png", "notes.png", "avatar_3.jpg"}) ASSERT_TRUE(WriteFile(folder, other, "keep"));

  LogCapture log;
  SavedCupsGame game(folder.Path());
  EXPECT_FALSE(game.Engine().Files().Exists(Picture(2)));
  EXPECT_FALSE(game.Engine().Files().Exists(Picture(9)));
  EXPECT_TRUE(log.Has("removed avatar_2.png, which no saved cup names", platform::LogLevel::Info));
  for (const char* other : {"avatar_x.png", "notes.png", "avatar_3.jpg"})
    EXPECT_TRUE(game.Engine().Files().Exists(other)) << other;
  for (int k = 0; k < 2; ++k) EXPECT_EQ(game.Engine().Files().Read(Picture(k)), kept[static_cast<size_t>(k)]) << k;
  EXPECT_EQ(game.Store().GetInt("avatarIndex"), 1) << "numbered after the last picture kept";
  EXPECT_EQ(SavedCupsGame::Pictures(game.OpenCollection()), (std::vector<bool>{true, true}));

  game.Drink("CupTall", 200);
  EXPECT_EQ(game.Store().GetString("AvatarCupData_2"), Picture(2));
}

TEST(UnnamedPictures, ADrinkLeftUnsavedTakesItsPictureWithItEvenWhileItIsWritten) {
  TempFolder folder;
  SavedCupsGame game(folder.Path());
  game.Drink("CupMug", 60);
  Scrips::V2::SaveData& keeper = game.Keeper();

  // Left after its picture landed.
  LeaveUnsaved(game, "CupJar");
  ASSERT_TRUE(game.Engine().Files().Exists(Picture(1)));
  keeper.ClearData();
  EXPECT_FALSE(game.Engine().Files().Exists(Picture(1)));
  EXPECT_EQ(game.Store().GetInt("avatarIndex"), 0);

  // Left while its picture is still on its way to the folder.
  keeper.SaveNameCup("CupJar");
  keeper.SaveAvatar();
  ASSERT_EQ(keeper.infoCup.avatar, Picture(1)) << "the freed number is used again";
  keeper.SaveTexture2DToFile(platform::Image::Blank(48, 48, 3, 90));
  keeper.ClearData();
  game.Engine().Files().Drain();
  game.Engine().RunFrames(1);
  EXPECT_FALSE(game.Engine().Files().Exists(Picture(1)));

  // A saved drink keeps its picture when it is cleared (Home after drinking).
  game.Drink("CupTall", 150);
  const std::string saved = game.Store().GetString("AvatarCupData_1");
  EXPECT_EQ(saved, Picture(1));
  keeper.ClearData();
  EXPECT_TRUE(game.Engine().Files().Exists(saved));
  EXPECT_TRUE(game.Engine().Files().Exists(Picture(0)));
}

}  // namespace
}  // namespace robustness_testing
