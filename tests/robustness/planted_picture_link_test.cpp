// A saved cup's picture replaced by a symbolic link to a picture outside the
// data folder: the collection does not show it (the link is not followed),
// and the other cups are listed with their pictures as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "tests/robustness/saved_cups_game.h"
#include "tests/support/temp_folder.h"

namespace robustness_testing {
namespace {

namespace fs = std::filesystem;
using platform::testkit::TempFolder;

TEST(PlantedPictureLinkTest, APictureLinkedFromOutsideTheFolderIsNotShown) {
  TempFolder top;
  const std::string folder = top.File("data");
  {
    SavedCupsGame game(folder);
    game.Drink("CupMug", 60);
    game.Drink("CupJar", 120);
  }
  // A good picture outside, and the first cup's picture a link to it.
  const std::string outside = top.File("outside.png");
  fs::copy_file(folder + "/avatar_0.png", outside);
  fs::remove(folder + "/avatar_0.png");
  ASSERT_EQ(symlink(outside.c_str(), (folder + "/avatar_0.png").c_str()), 0);

  SavedCupsGame game(folder);
  EXPECT_FALSE(game.Engine().Files().Exists("avatar_0.png")) << "a link is not a file of the folder";
  EXPECT_FALSE(game.Engine().Files().Read("avatar_0.png"));
  EXPECT_EQ(SavedCupsGame::Pictures(game.OpenCollection()), (std::vector<bool>{false, true}));
  EXPECT_TRUE(fs::is_symlink(folder + "/avatar_0.png")) << "left as it is";
}

}  // namespace
}  // namespace robustness_testing
