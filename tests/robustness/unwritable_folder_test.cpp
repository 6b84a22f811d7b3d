// A data folder the game cannot write: a picture write that fails, a folder
// made read-only, a folder that cannot even be made. Each is
// logged and the game goes on; a cup drunk meanwhile is listed, without its
// picture where that could not be written; nothing saved before is lost.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/data_folder.h"
#include "platform/render/png_codec.h"
#include "tests/robustness/saved_cups_game.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace robustness_testing {
namespace {

namespace fs = std::filesystem;
using platform::testkit::LogCapture;
using platform::testkit::TempFolder;
using Scrips::V2::SaveData;

constexpr uid_t kNobody = 65534;

// What two earlier cups left: their record texts and picture bytes.
struct Saved {
  std::vector<std::string> records;
  std::vector<platform::Bytes> pictures;
};

Saved MakeTwoCups(const std::string& folder) {
  SavedCupsGame game(folder);
  game.Drink("CupMug", 60);
  game.Drink("CupJar", 120);
  Saved saved;
  for (int k = 0; k < 2; ++k) {
    saved.records.push_back(game.Store().GetString("InfoCupData_" + std::to_string(k)));
    saved.pictures.push_back(
        game.Engine().Files().Read("avatar_" + std::to_string(k) + ".png").value_or(platform::Bytes{}));
  }
  return saved;
}

// The two cups are still there, as they were, for a game opened on `folder`.
void ExpectKept(SavedCupsGame& game, const Saved& saved) {
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(game.Store().GetString("InfoCupData_" + std::to_string(k)), saved.records[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(game.Engine().Files().Read("avatar_" + std::to_string(k) + ".png"),
              saved.pictures[static_cast<size_t>(k)])
        << k;
  }
}

bool HasFileContaining(const std::string& folder, const std::string& part) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename().string().find(part) != std::string::npos) return true;
  return false;
}

TEST(UnwritableFolderTest, APictureWriteThatFailsLeavesTheCupListedWithoutIt) {
  TempFolder folder;
  const Saved saved = MakeTwoCups(folder.Path());
  SavedCupsGame game(folder.Path());
  // The next picture's temporary name is taken by a folder, after the game
  // started, so its write fails (a real full disk: full_disk_test.cpp).
  ASSERT_TRUE(fs::create_directory(folder.File("avatar_2.png.tmp")));
  {
    LogCapture log;
    game.Drink("CupTall", 200);
    EXPECT_TRUE(log.Has("cannot write avatar_2.png", platform::LogLevel::Error));
  }
  EXPECT_EQ(game.Store().GetInt("cupIndex"), 3) << "the record is written all the same";
  EXPECT_EQ(game.Store().GetString("AvatarCupData_2"), "avatar_2.png");
  EXPECT_EQ(SaveData::LoadInfoCups(2)->nameCup, "CupTall");
  EXPECT_FALSE(game.Engine().Files().Exists("avatar_2.png"));
  EXPECT_FALSE(fs::exists(folder.File("avatar_2.png.tmp"))) << "the failed temporary file is removed";
  ExpectKept(game, saved);
  Scrips::V2::CollectionMode& collection = game.OpenCollection();
  EXPECT_EQ(SavedCupsGame::Pictures(collection), (std::vector<bool>{true, true, false}));
  game.CloseCollection(collection);

  // With room again, the next cup has its picture.
  game.Drink("CupMug", 30);
  EXPECT_EQ(game.Store().GetString("AvatarCupData_3"), "avatar_3.png");
  EXPECT_EQ(SavedCupsGame::Pictures(game.OpenCollection()), (std::vector<bool>{true, true, false, true}));
}

// The launch on a read-only folder. It runs in this process, or in a child
// that has given up root, whose failed checks print there and come back as
// its exit code.
void PlayOnReadOnlyFolder(const std::string& folder, const Saved& saved) {
  LogCapture log;
  SavedCupsGame game(folder);
  EXPECT_TRUE(log.Has("read-only")) << "the store says it cannot be written";
  ExpectKept(game, saved);
  Scrips::V2::CollectionMode& collection = game.OpenCollection();
  EXPECT_EQ(SavedCupsGame::Pictures(collection), (std::vector<bool>{true, true})) << "what was saved is listed";
  game.CloseCollection(collection);

  game.Drink("CupTall", 200);
  EXPECT_TRUE(log.Has("cannot write avatar_2.png", platform::LogLevel::Error));
  EXPECT_EQ(game.Store().GetInt("cupIndex"), 3) << "the cup is kept for this run";
  EXPECT_EQ(SavedCupsGame::Pictures(game.OpenCollection()), (std::vector<bool>{true, true, false}));
}

TEST(UnwritableFolderTest, AReadOnlyFolderStillShowsWhatWasSavedAndLosesNothing) {
  TempFolder top;
  const std::string folder = top.File("data");
  const Saved saved = MakeTwoCups(folder);
  const bool root = geteuid() == 0;
  // Root writes into a read-only folder anyway: the launch runs as an
  // ordinary user instead, who owns the folder, as the player would.
  if (root) {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(top.Path(), ec))
      if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) GTEST_SKIP() << "cannot hand the folder to another user";
    if (chown(top.Path().c_str(), kNobody, kNobody) != 0) GTEST_SKIP() << "cannot hand the folder to another user";
  }
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  if (!root) {
    PlayOnReadOnlyFolder(folder, saved);
  } else {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(77);
      if (std::ofstream(folder + "/probe")) _exit(78);  // still allowed to write: nothing to learn here
      PlayOnReadOnlyFolder(folder, saved);
      std::fflush(nullptr);
      _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the launch as another user died";
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot become another user here";
    if (WEXITSTATUS(status) == 78) GTEST_SKIP() << "a read-only folder is still written here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the launch on the read-only folder failed a check (above)";
  }
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);

  // Writable again: nothing was lost, moved aside or left half written, and
  // the game saves after the two cups.
  EXPECT_FALSE(HasFileContaining(folder, ".corrupt"));
  EXPECT_FALSE(HasFileContaining(folder, ".tmp"));
  SavedCupsGame later(folder);
  ExpectKept(later, saved);
  EXPECT_EQ(later.Store().GetInt("cupIndex"), 2);
  later.Drink("CupTall", 200);
  EXPECT_EQ(later.Store().GetInt("cupIndex"), 3);
  EXPECT_EQ(SavedCupsGame::Pictures(later.OpenCollection()), (std::vector<bool>{true, true, true}));
}

TEST(UnwritableFolderTest, AFolderThatCannotBeMadeKeepsTheRunsCupsInMemory) {
  TempFolder top;
  std::ofstream(top.File("file")) << "a file where the folder's parent should be";
  const std::string folder = top.File("file") + "/data";
  LogCapture log;
  SavedCupsGame game(folder);
  EXPECT_TRUE(log.Has("cannot create data folder", platform::LogLevel::Error));
  ASSERT_NE(game.Sqlite(), nullptr);
  EXPECT_FALSE(game.Sqlite()->Persistent());
  EXPECT_FALSE(game.Sqlite()->RecoveredFromCorruption()) << "there was nothing to move aside";
  Scrips::V2::CollectionMode& empty = game.OpenCollection();
  EXPECT_EQ(empty.ListedCount(), 0u);
  game.CloseCollection(empty);

  game.Drink("CupMug", 60);
  game.Drink("CupJar", 120);
  EXPECT_TRUE(log.Has("cannot write avatar_0.png", platform::LogLevel::Error));
  EXPECT_EQ(game.Store().GetInt("cupIndex"), 2);
  EXPECT_EQ(SavedCupsGame::Pictures(game.OpenCollection()), (std::vector<bool>{false, false}));
  EXPECT_EQ(SaveData::LoadInfoCups(1)->nameCup, "CupJar");
}

}  // namespace
}  // namespace robustness_testing
