// A disk that is full, really full: a small memory file system filled up
// around the data folder (root only; skipped elsewhere). A full disk says
// nothing about the saved cups: the game shows them all, keeps the store's
// file as it is, says once that it cannot save, and once there is room
// again every cup is there.
#include "tests/support/full_disk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "collection/save_data.h"
#include "tests/robustness/saved_cups_game.h"
#include "tests/support/log_capture.h"

namespace robustness_testing {
namespace {

namespace fs = std::filesystem;
using platform::testkit::LogCapture;

std::vector<std::string> FilesContaining(const std::string& folder, const std::string& part) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename().string().find(part) != std::string::npos) out.push_back(entry.path().filename());
  return out;
}

size_t LinesContaining(const LogCapture& log, const std::string& part) {
  size_t n = 0;
  for (const auto& line : log.Lines()) n += line.text.find(part) != std::string::npos;
  return n;
}

TEST(FullDiskTest, ALaunchOnAFullDiskShowsEveryCupAndLosesNone) {
  test_support::FullDisk disk;
  if (!disk.Available()) GTEST_SKIP() << "cannot mount a small disk here (needs root)";
  {
    SavedCupsGame first(disk.Folder());
    first.Drink("CupMug", 60);
    first.Drink("CupJar", 120);
  }
  // Wholly full, and with a few KiB left, as a phone's storage fills.
  for (const size_t freeBytes : {size_t{0}, size_t{8 * 1024}}) {
    SCOPED_TRACE("free bytes " + std::to_string(freeBytes));
    disk.Fill(freeBytes);
    {
      LogCapture log;
      SavedCupsGame game(disk.Folder());
      EXPECT_EQ(LinesContaining(log, "changes will last for this run only"), 1u) << "said once";
      EXPECT_EQ(game.Store().GetInt("cupIndex"), 2);
      EXPECT_EQ(SavedCupsGame::Pictures(game.OpenCollection()), (std::vector<bool>{true, true}));
      EXPECT_TRUE(FilesContaining(disk.Folder(), ".corrupt").empty()) << "the good store stays where it is";
      game.Drink("CupTall", 200);  // cannot be kept, but the run goes on with it
      EXPECT_EQ(game.Store().GetInt("cupIndex"), 3);
    }
    disk.Free();
    SavedCupsGame later(disk.Folder());
    EXPECT_FALSE(later.Sqlite()->RecoveredFromCorruption());
    EXPECT_TRUE(later.Sqlite()->Persistent());
    EXPECT_EQ(later.Store().GetInt("cupIndex"), 2) << "every cup saved before the disk filled";
    EXPECT_EQ(SavedCupsGame::Pictures(later.OpenCollection()), (std::vector<bool>{true, true}));
    EXPECT_TRUE(FilesContaining(disk.Folder(), ".corrupt").empty());
  }
  // With room again, the next cup is saved after them.
  SavedCupsGame last(disk.Folder());
  last.Drink("CupTall", 200);
  EXPECT_EQ(last.Store().GetInt("cupIndex"), 3);
  EXPECT_EQ(SavedCupsGame::Pictures(last.OpenCollection()), (std::vector<bool>{true, true, true}));
}

// The disk fills while the game runs: the cup drunk meanwhile has no
// picture, its record waits in memory, and once there is room it is written
// before anything later, so the next launch lists it.
TEST(FullDiskTest, ACupDrunkWhileTheDiskIsFullIsSavedOnceThereIsRoom) {
  test_support::FullDisk disk;
  if (!disk.Available()) GTEST_SKIP() << "cannot mount a small disk here (needs root)";
  {
    SavedCupsGame game(disk.Folder());
    game.Drink("CupMug", 60);
    game.Drink("CupJar", 120);
    disk.Fill();
    {
      LogCapture log;
      game.Drink("CupTall", 200);
      EXPECT_TRUE(log.Has("cannot write avatar_2.png", platform::LogLevel::Error));
    }
    EXPECT_EQ(game.Store().GetInt("cupIndex"), 3);
    EXPECT_EQ(Scrips::V2::SaveData::LoadInfoCups(2)->nameCup, "CupTall");
    EXPECT_FALSE(game.Engine().Files().Exists("avatar_2.png"));
    EXPECT_TRUE(FilesContaining(disk.Folder(), ".tmp").empty()) << "the failed temporary file is removed";
    EXPECT_EQ(SavedCupsGame::Pictures(game.OpenCollection()), (std::vector<bool>{true, true, false}));
    disk.Free();
    game.Drink("CupMug", 30);  // with room again: this one has its picture
    EXPECT_EQ(game.Store().GetString("AvatarCupData_3"), "avatar_3.png");
  }
  SavedCupsGame later(disk.Folder());
  EXPECT_EQ(later.Store().GetInt("cupIndex"), 4);
  EXPECT_EQ(Scrips::V2::SaveData::LoadInfoCups(2)->nameCup, "CupTall");
  EXPECT_EQ(SavedCupsGame::Pictures(later.OpenCollection()), (std::vector<bool>{true, true, false, true}));
}

}  // namespace
}  // namespace robustness_testing
