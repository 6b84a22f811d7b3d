// The web build's storage copy is asked for after a frame that changed the
// data folder, and only then.
#include "web/storage_sync.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder, named after the test, so no test sees another's files; it exists
// before the test body builds its StorageSync, which fingerprints it at once.
class StorageSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / (std::string("fizzmug-storage-sync-") + test->name());
    // Files left by a run that never reached TearDown would otherwise be part of the starting
    // state.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // The temporary stream closes at the end of the statement, so the new size can be seen by the
  // next FrameEnd.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << text;
  }
  fs::path folder_;
};

TEST_F(StorageSyncTest, AsksOnceAfterEachFrameThatChangedTheFolder) {
  Write("prefs.db", "one");
  web::StorageSync sync(folder_.string());
  sync.FrameEnd();
  EXPECT_EQ(sync.Requests(), 0);  // nothing changed since it was made
  Write("avatar_0.png", "picture");
  sync.FrameEnd();
  // Without a write in between, this second call finds the fingerprint the first one stored.
  sync.FrameEnd();
  EXPECT_EQ(sync.Requests(), 1);
  Write("prefs.db", "two!");  // a commit: the size changes
  sync.FrameEnd();
  EXPECT_EQ(sync.Requests(), 2);
  fs::remove(folder_ / "avatar_0.png");
  sync.FrameEnd();
  EXPECT_EQ(sync.Requests(), 3);
}

TEST_F(StorageSyncTest, SameSizeRewriteCountsByItsChangeTime) {
  Write("prefs.db-wal", "aaaa");
  web::StorageSync sync(folder_.string());
  const fs::path wal = folder_ / "prefs.db-wal";
  // Moved by hand, because a real rewrite could fall within the same tick of the file clock.
  fs::last_write_time(wal, fs::last_write_time(wal) + std::chrono::seconds(1));
  sync.FrameEnd();
  EXPECT_EQ(sync.Requests(), 1);
}

TEST_F(StorageSyncTest, TheLogAloneIsNoReasonToCopy) {
  web::StorageSync sync(folder_.string());
  Write("fizzmug.log", "[info] a line");
  sync.FrameEnd();
  EXPECT_EQ(sync.Requests(), 0);
}

TEST_F(StorageSyncTest, AMissingFolderIsNoChange) {
  // Listing fails both times, so the hash stays at its starting value.
  web::StorageSync sync((folder_ / "gone").string());
  sync.FrameEnd();
  EXPECT_EQ(sync.Requests(), 0);
}

}  // namespace
