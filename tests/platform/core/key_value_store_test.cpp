/*
 * Runs one set of expectations over a store in memory and a store in a SQLite file, then tests
 * what only the file can get wrong: reopening, damage, locks, a full disk and links. Most file
 * tests write inside a block whose end closes the store, then open the path again to see what
 * really reached the disk. Two answers tell the outcomes apart: RecoveredFromCorruption means the
 * old file was moved aside for an empty one, and Persistent tells whether writes go to the file or
 * last for this run only.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/core/engine.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"
#include "tests/support/full_disk.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using platform::testkit::LogCapture;
using platform::testkit::TempFolder;

namespace {

// The behaviour every store shares, run over both kinds.
template <class T>
class StoreContract : public ::testing::Test {
 protected:
  // The kind is chosen at compile time. Both branches end in the same base pointer, so the tests
  // cannot tell which store they are using.
  void SetUp() override {
    if constexpr (std::is_same_v<T, SqliteStore>)
      store = SqliteStore::Open(folder.File("prefs.db"));
    else
      store = std::make_unique<MemoryStore>();
  }
  // Declared before the store so that it is destroyed after it: the store closes its file while
  // the folder still exists.
  TempFolder folder;
  std::unique_ptr<KeyValueStore> store;
};

using StoreKinds = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(StoreContract, StoreKinds);

TYPED_TEST(StoreContract, EachTypeReadsBackAndOtherTypesReadAsTheFallback) {
  // In a typed test the fixture depends on the template's type, so its members are found only
  // through this->.
  KeyValueStore& s = *this->store;
  s.SetInt("level", 7);
  s.SetFloat("volume", 0.3f);
  s.SetString("FirstOpenTimeKey", "1/5/2026 3:04:05 PM");
  EXPECT_EQ(s.GetInt("level"), 7);
  EXPECT_EQ(s.GetFloat("volume"), 0.3f);
  EXPECT_EQ(s.GetString("FirstOpenTimeKey"), "1/5/2026 3:04:05 PM");
  // No conversion between types: the 7 stored as an integer is not read as 7.0 but gives the
  // fallback.
  EXPECT_EQ(s.GetFloat("level", -1.f), -1.f);
  EXPECT_EQ(s.GetString("level", "none"), "none");
  EXPECT_EQ(s.GetInt("volume", 5), 5);
  EXPECT_EQ(s.GetInt("missing", 9), 9);
  EXPECT_TRUE(s.HasKey("level"));
  EXPECT_FALSE(s.HasKey("missing"));
}

TYPED_TEST(StoreContract, EveryWriteIsVisibleToTheNextRead) {
  KeyValueStore& s = *this->store;
  for (int i = 0; i < 5; ++i) {
    s.SetInt("interCount", i);
    // Read back at once, with no Save in between.
    EXPECT_EQ(s.GetInt("interCount"), i);
  }
  s.SetString("interCount", "now text");  // a key may change type
  EXPECT_EQ(s.GetString("interCount"), "now text");
  // The text replaced the integer. A key holds one value, not one for each type.
  EXPECT_EQ(s.GetInt("interCount", -1), -1);
  s.DeleteKey("interCount");
  EXPECT_FALSE(s.HasKey("interCount"));
  // Deleting a key that does not exist must be harmless.
  s.DeleteKey("never there");
}

TYPED_TEST(StoreContract, EntriesAreSortedAndDeleteAllEmptiesTheStore) {
  KeyValueStore& s = *this->store;
  s.SetInt("b", 2);
  s.SetInt("a", 1);
  s.SetString("c", "x");
  // Written as b, a, c and expected back in key order.
  auto entries = s.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "a");
  EXPECT_EQ(entries[2].key, "c");
  s.DeleteAll();
  EXPECT_TRUE(s.Entries().empty());
}

// Holds no open store, because many of these tests have to prepare or damage the file before the
// first open.
class SqliteStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder.File("prefs.db"); }
  std::unique_ptr<SqliteStore> Open() { return SqliteStore::Open(Path()); }
  TempFolder folder;
};

TEST_F(SqliteStoreTest, ValuesOfEveryTypePersistExactlyAcrossReopen) {
  // The nul is added as a single character, since a literal would end there and the rest would be
  // lost.
  const std::string awkward = std::string("quote ' double \" nul ") + '\0' + " end, ünïcødé 🍹";
  {
    auto s = Open();
    EXPECT_FALSE(s->RecoveredFromCorruption());
    s->SetInt("max", 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, even with a minus in front.
    s->SetInt("min", -2147483647 - 1);
    s->SetFloat("tenth", 0.1f);
    // Rounds to the smallest float above zero, which any loss of precision on the way to disk
    // would turn into 0 or another value.
    s->SetFloat("tiny", 1e-45f);
    s->SetFloat("whole", 2.f);  // must come back as a float, not an int
    s->SetString("empty", "");
    s->SetString("awkward", awkward);
    s->SetInt("deleted", 1);
    s->DeleteKey("deleted");
    s->SetInt("overwritten", 1);
    s->SetInt("overwritten", 2);
    // An explicit save. Tests further down leave this out and rely on closing the store.
    s->Save();
  }
  auto s = Open();
  EXPECT_EQ(s->GetInt("max"), 2147483647);
  EXPECT_EQ(s->GetInt("min"), -2147483647 - 1);
  EXPECT_EQ(s->GetFloat("tenth"), 0.1f);
  EXPECT_EQ(s->GetFloat("tiny"), 1e-45f);
  EXPECT_TRUE(s->HasKey("whole"));
  EXPECT_EQ(s->GetFloat("whole"), 2.f);
  EXPECT_EQ(s->GetInt("whole", -1), -1);
  EXPECT_TRUE(s->HasKey("empty"));
  // An empty string is a value of its own and must not be taken for a missing key.
  EXPECT_EQ(s->GetString("empty", "fallback"), "");
  EXPECT_EQ(s->GetString("awkward"), awkward);
  EXPECT_FALSE(s->HasKey("deleted"));
  EXPECT_EQ(s->GetInt("overwritten"), 2);
}

TEST_F(SqliteStoreTest, KeysThatLookLikeSqlAreJustKeys) {
  const std::string keys[] = {"it's", "\"quoted\"", "x'); DROP TABLE prefs; --", "a\" OR \"1\"=\"1",
                              "%_*",  "",           std::string("nul\0key", 7)};
  {
    auto s = Open();
    int i = 0;
    // Numbers the keys from 1 in the order of the array, so "it's" holds 1 and the key with the
    // nul holds 7.
    for (const auto& k : keys) s->SetInt(k, ++i);
    s->DeleteKey("x'); DROP TABLE prefs; --");
    s->SetString("victim", "still here");
  }
  auto s = Open();
  EXPECT_FALSE(s->RecoveredFromCorruption());
  EXPECT_EQ(s->GetString("victim"), "still here");
  EXPECT_EQ(s->GetInt("it's"), 1);
  EXPECT_EQ(s->GetInt("\"quoted\""), 2);
  EXPECT_FALSE(s->HasKey("x'); DROP TABLE prefs; --"));
  EXPECT_EQ(s->GetInt("a\" OR \"1\"=\"1"), 4);
  EXPECT_EQ(s->GetInt("%_*"), 5);
  EXPECT_EQ(s->GetInt(""), 6);
  // The key is looked up by its full 7 bytes. Cut at the nul it would be "nul", which the next
  // check shows does not exist.
  EXPECT_EQ(s->GetInt(std::string("nul\0key", 7)), 7);
  EXPECT_FALSE(s->HasKey("nul"));
  // Seven keys, less the deleted one, plus "victim".
  EXPECT_EQ(s->Entries().size(), 7u);
}

TEST_F(SqliteStoreTest, AGarbageFileIsMovedAsideAndReplacedByAnEmptyStore) {
  {
    std::ofstream out(Path(), std::ios::binary);
    out << "this is not a database, just a note somebody saved here\n";
  }
  LogCapture capture;
  auto s = Open();
  EXPECT_TRUE(s->RecoveredFromCorruption());
  EXPECT_TRUE(capture.Has(".corrupt", LogLevel::Error));
  EXPECT_TRUE(s->Entries().empty());
  // The damaged file has to survive under the new name with its content unchanged.
  std::ifstream kept(Path() + ".corrupt");
  std::string firstLine;
  std::getline(kept, firstLine);
  EXPECT_EQ(firstLine, "this is not a database, just a note somebody saved here");

  s->SetInt("level", 3);  // the replacement works and persists
  // Closes the store first, so the value checked next comes from the file and not from this
  // object.
  s.reset();
  EXPECT_EQ(Open()->GetInt("level"), 3);
}

TEST_F(SqliteStoreTest, ATruncatedDatabaseIsMovedAsideAndReplacedByAnEmptyStore) {
  {
    auto s = Open();
    const std::string bulk(900, 'x');  // enough rows to spread over many pages
    for (int i = 0; i < 400; ++i) s->SetString("InfoCupData_" + std::to_string(i), bulk);
  }
  const auto size = std::filesystem::file_size(Path());
  // 400 values of 900 bytes are about 360,000 bytes, far above this limit, so cutting the file in
  // half removes real data.
  ASSERT_GT(size, 64u * 1024);
  // The start of the file stays whole and still looks like a database, unlike the plain note in
  // the test above.
  std::filesystem::resize_file(Path(), size / 2);

  LogCapture capture;
  auto s = Open();
  EXPECT_TRUE(s->RecoveredFromCorruption());
  EXPECT_TRUE(s->Entries().empty());
  EXPECT_TRUE(std::filesystem::exists(Path() + ".corrupt"));
  s->SetInt("cupIndex", 1);
  s.reset();
  auto again = Open();
  // The answer belongs to the open that moved the file. The next open finds a sound store and
  // reports nothing.
  EXPECT_FALSE(again->RecoveredFromCorruption());
  EXPECT_EQ(again->GetInt("cupIndex"), 1);
}

TEST_F(SqliteStoreTest, AHeaderOnlyStumpIsRecoveredToo) {
  {
    auto s = Open();
    s->SetInt("a", 1);
  }
  // A SQLite header takes 100 bytes, so this cut falls in the middle of it.
  std::filesystem::resize_file(Path(), 50);
  auto s = Open();
  EXPECT_TRUE(s->RecoveredFromCorruption());
  s->SetInt("a", 2);
  EXPECT_EQ(s->GetInt("a"), 2);
}

TEST_F(SqliteStoreTest, ADatabaseHeldByAnotherProcessIsLeftAloneAndTheRunGoesOnInMemory) {
  {
    auto s = Open();
    s->SetInt("level", 12);
  }
  sqlite3* other = nullptr;  // stands in for a second copy of the game
  ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
  // In exclusive locking mode the lock outlives the COMMIT and is held until the connection
  // closes, so an empty transaction is enough to take it.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture capture;
    // Without a waiting time the open gives up on the lock at once, which keeps the test quick.
    auto s = SqliteStore::Open(Path(), /*busyMilliseconds=*/0);
    EXPECT_FALSE(s->Persistent());
    EXPECT_FALSE(s->RecoveredFromCorruption());
    EXPECT_TRUE(capture.Has("this run only", LogLevel::Error));
    s->SetInt("level", 1);
    EXPECT_EQ(s->GetInt("level"), 1);
  }
  sqlite3_close(other);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".corrupt"));
  // The 1 written meanwhile stayed in memory. With the lock gone, the file still has its 12.
  EXPECT_EQ(Open()->GetInt("level"), 12);
}

TEST_F(SqliteStoreTest, ManyWritesStayReadableWhileTheLogIsCopiedBackInTheBackground) {
  {
    auto s = Open();
    // The 100 keys are written 30 times over. The last round runs from 2900 to 2999, so key k must
    // end at 2900 + k.
    for (int i = 0; i < 3000; ++i) s->SetInt("k" + std::to_string(i % 100), i);
  }
  EXPECT_FALSE(std::filesystem::exists(Path() + "-wal"));  // closed cleanly: the log is folded in
  auto s = Open();
  for (int k = 0; k < 100; ++k) EXPECT_EQ(s->GetInt("k" + std::to_string(k)), 2900 + k);
}

TEST_F(SqliteStoreTest, TheGamesEngineKeepsItsStoreInTheDataFolder) {
  {
    // The block closes this engine, and its store with it, before a second one opens the same
    // file.
    Engine engine({folder.Path(), "", "prefs.db"});
    engine.Store().SetInt("levelstart", 4);
  }
  Engine engine({folder.Path(), "", "prefs.db"});
  EXPECT_EQ(engine.Store().GetInt("levelstart"), 4);
  EXPECT_TRUE(std::filesystem::exists(Path()));
}

TEST_F(SqliteStoreTest, AMissingFolderIsCreated) {
  // Two levels of folders are missing, and both have to be made.
  auto s = SqliteStore::Open(folder.File("deeper/still/prefs.db"));
  s->SetInt("a", 1);
  s.reset();
  EXPECT_EQ(SqliteStore::Open(folder.File("deeper/still/prefs.db"))->GetInt("a"), 1);
}

// Each damaged file moved aside gets a name of its own: an earlier copy is
// never overwritten by a later one. Its "-wal" goes with it, under the same
// number.
TEST_F(SqliteStoreTest, EveryDamagedFileMovedAsideKeepsANumberedCopyOfItsOwn) {
  // The first copy carries no number. Counting starts at 1 with the second.
  const std::vector<std::string> copies = {Path() + ".corrupt", Path() + ".corrupt.1", Path() + ".corrupt.2"};
  for (size_t round = 0; round < copies.size(); ++round) {
    // Opening the stream for writing empties the file, so each round also destroys the good store
    // that the round before left there.
    std::ofstream(Path(), std::ios::binary) << "note " << round << ", not a database";
    // Only the second round leaves a log, so finding it beside the second copy proves that the two
    // were moved as a pair.
    if (round == 1) std::ofstream(Path() + "-wal", std::ios::binary) << "its log " << round;
    LogCapture capture;
    auto s = Open();
    EXPECT_TRUE(s->RecoveredFromCorruption()) << round;
    EXPECT_TRUE(capture.Has(copies[round], LogLevel::Error)) << "the log names the copy";
    s->SetInt("round", static_cast<int>(round));
  }
  for (size_t round = 0; round < copies.size(); ++round) {
    std::ifstream kept(copies[round], std::ios::binary);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "note " + std::to_string(round) + ", not a database");
  }
  std::ifstream wal(copies[1] + "-wal", std::ios::binary);
  std::string walText;
  std::getline(wal, walText);
  EXPECT_EQ(walText, "its log 1");
  EXPECT_EQ(Open()->GetInt("round"), 2) << "the last empty store took the writes";
}

// Only what SQLite reports as damaged is moved aside. A file that is whole
// but cannot be opened for writing stays where it is, its values are read
// for the run, and the next launch that can write it has them all.
TEST_F(SqliteStoreTest, AWholeFileThatCannotBeOpenedForWritingIsKeptAndRead) {
  {
    auto s = Open();
    s->SetInt("cupIndex", 2);
    s->SetString("InfoCupData_1", "the second cup");
  }
  // Its log cannot be opened: a folder has its name.
  ASSERT_TRUE(std::filesystem::create_directory(Path() + "-wal"));
  {
    LogCapture capture;
    auto s = Open();
    EXPECT_FALSE(s->RecoveredFromCorruption());
    EXPECT_FALSE(s->Persistent());
    EXPECT_TRUE(capture.Has("kept as it is", LogLevel::Error));
    EXPECT_EQ(s->GetInt("cupIndex"), 2);
    EXPECT_EQ(s->GetString("InfoCupData_1"), "the second cup");
    s->SetInt("cupIndex", 3);  // for this run
    EXPECT_EQ(s->GetInt("cupIndex"), 3);
  }
  EXPECT_FALSE(std::filesystem::exists(Path() + ".corrupt"));
  // The folder is empty, so a plain remove is enough, and the log's name is free again.
  std::filesystem::remove(Path() + "-wal");
  auto again = Open();
  EXPECT_TRUE(again->Persistent());
  // The 3 was for the earlier run only, so the file still holds the 2 from before.
  EXPECT_EQ(again->GetInt("cupIndex"), 2);
  EXPECT_EQ(again->GetString("InfoCupData_1"), "the second cup");
}

// A "prefs" table of another shape is not the store's: it cannot be read or
// written, so it goes aside like a damaged file (kept, not deleted).
TEST_F(SqliteStoreTest, ATableOfAnotherShapeIsMovedAside) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
  // A sound database whose table merely has the right name. Nothing in the file is damaged; only
  // the columns differ.
  ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE prefs(name TEXT, data BLOB);", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  auto s = Open();
  EXPECT_TRUE(s->RecoveredFromCorruption());
  // Unlike a locked or unwritable file, this one is replaced, so writes reach the disk again.
  EXPECT_TRUE(s->Persistent());
  EXPECT_TRUE(std::filesystem::exists(Path() + ".corrupt"));
}

// The disk fills up while the game runs: the writes that fail stay in
// memory, the failure is said once, and as soon as a write succeeds again
// they are all written, earlier ones first.
TEST_F(SqliteStoreTest, WritesThatFailOnAFullDiskAreSavedOnceThereIsRoom) {
  test_support::FullDisk disk;
  if (!disk.Available()) GTEST_SKIP() << "cannot mount a small disk here (needs root)";
  const std::string path = disk.Folder() + "/prefs.db";
  // Sixty values of this size come to about 180,000 bytes, more than free space inside the file
  // could be expected to absorb.
  const std::string record(3000, 'r');
  {
    auto s = SqliteStore::Open(path);
    ASSERT_TRUE(s->Persistent());
    s->SetInt("cupIndex", 0);
    disk.Fill();
    LogCapture capture;
    for (int k = 0; k < 60; ++k) {
      s->SetString("InfoCupData_" + std::to_string(k), record + std::to_string(k));
      // The same key is rewritten in each round, so the order of the later catching up matters:
      // any other order could leave an older number than 60.
      s->SetInt("cupIndex", k + 1);
    }
    size_t said = 0;
    // The comparison adds 1 for each line with the message and 0 for the others.
    for (const auto& line : capture.Lines()) said += line.text.find("cannot write") != std::string::npos;
    EXPECT_EQ(said, 1u) << "said once, not on every write";
    EXPECT_EQ(s->GetInt("cupIndex"), 60) << "the run goes on in memory";
    disk.Free();
    // This write, the first with room on the disk, is also what sends the waiting ones to the
    // file.
    s->SetInt("levelstart", 1);
    EXPECT_TRUE(capture.Has("again", LogLevel::Info));
  }
  auto s = SqliteStore::Open(path);
  EXPECT_FALSE(s->RecoveredFromCorruption());
  EXPECT_EQ(s->GetInt("cupIndex"), 60);
  for (int k = 0; k < 60; ++k)
    EXPECT_EQ(s->GetString("InfoCupData_" + std::to_string(k)), record + std::to_string(k)) << k;
  EXPECT_EQ(s->GetInt("levelstart"), 1);
}

// A symbolic link in the place of the store's files may lead out of the data
// folder: the store neither reads nor writes through it.
TEST_F(SqliteStoreTest, TheStoreNeverOpensItsFilesThroughALink) {
  TempFolder outside;
  const std::string elsewhere = outside.File("elsewhere.db");
  {
    // A sound database, so that a store which followed the link would open it without trouble and
    // show "secret".
    auto s = SqliteStore::Open(elsewhere);
    s->SetString("secret", "outside the folder");
  }
  // Taken after the store has closed, as the size to compare with at the end.
  const auto before = std::filesystem::file_size(elsewhere);
  {
    ASSERT_EQ(symlink(elsewhere.c_str(), Path().c_str()), 0);
    LogCapture capture;
    auto s = Open();
    EXPECT_TRUE(capture.Has("symbolic link", LogLevel::Error));
    EXPECT_FALSE(s->Persistent());
    EXPECT_FALSE(s->HasKey("secret")) << "not read through the link";
    s->SetInt("cupIndex", 4);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(Path())) << "left as it is";
  // Removes the link itself, not the file it points to.
  std::filesystem::remove(Path());
  {
    auto s = Open();
    s->SetInt("cupIndex", 2);
  }
  // The database is a file, its log a link: what the file holds is read.
  ASSERT_EQ(symlink(elsewhere.c_str(), (Path() + "-wal").c_str()), 0);
  {
    auto s = Open();
    EXPECT_FALSE(s->Persistent());
    EXPECT_FALSE(s->RecoveredFromCorruption());
    // The value comes from the database file, which is a real one. Only its log is a link, so the
    // run reads but does not write.
    EXPECT_EQ(s->GetInt("cupIndex"), 2);
    s->SetInt("cupIndex", 3);
  }
  // An unchanged size and, below, no log beside the target show that neither link let a write
  // through.
  EXPECT_EQ(std::filesystem::file_size(elsewhere), before);
  EXPECT_FALSE(std::filesystem::exists(outside.File("elsewhere.db-wal")));
  auto s = SqliteStore::Open(elsewhere);
  EXPECT_EQ(s->Entries().size(), 1u) << "nothing was written outside";
}

}  // namespace
