// A store whose cup keys hold values of the wrong type or out of all reason,
// as another writer, a restore or a damaged file may leave them: the game
// logs it, lists what is saved, and saves the next cup after the others
// without writing over a saved record or picture.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "platform/files/data_folder.h"
#include "platform/render/png_codec.h"
#include "tests/robustness/saved_cups_game.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace robustness_testing {
namespace {

using platform::testkit::LogCapture;
using platform::testkit::TempFolder;
using Scrips::V2::SaveData;

// Runs SQL on the closed store, as another writer would.
void Tamper(const std::string& db, const std::string& sql) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(handle);
  ASSERT_EQ(rc, SQLITE_OK) << message << " in " << sql;
}

std::string Set(const std::string& key, const std::string& sqlValue) {
  return "INSERT INTO prefs(key, value) VALUES('" + key + "', " + sqlValue +
         ") ON CONFLICT(key) DO UPDATE SET value = excluded.value;";
}
std::string Drop(const std::string& key) { return "DELETE FROM prefs WHERE key = '" + key + "';"; }

struct Damage {
  const char* what;
  std::string sql;
  const char* logged;  // a part of the warning it gets
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class BadStoreValuesTest : public ::testing::TestWithParam<Damage> {
 protected:
  // Two cups saved by an earlier run, their texts and picture bytes kept.
  void SetUp() override {
    SavedCupsGame first(folder.Path());
    first.Drink("CupMug", 60);
    first.Drink("CupJar", 120);
    for (int k = 0; k < 2; ++k) {
      records.push_back(first.Store().GetString("InfoCupData_" + std::to_string(k)));
      pictures.push_back(*first.Engine().Files().Read("avatar_" + std::to_string(k) + ".png"));
    }
    ASSERT_EQ(first.Store().GetInt("cupIndex"), 2);
  }
  std::string Db() const { return folder.File("prefs.db"); }

  TempFolder folder;
  std::vector<std::string> records;
  std::vector<platform::Bytes> pictures;
};

TEST_P(BadStoreValuesTest, SavedCupsStayListedAndTheNextCupComesAfterThem) {
  Tamper(Db(), GetParam().sql);
  LogCapture log;
  {
    SavedCupsGame game(folder.Path());
    std::vector<std::string> saved;  // as this run reads them
    for (int k = 0; k < 2; ++k) saved.push_back(game.Store().GetString("InfoCupData_" + std::to_string(k)));
    Scrips::V2::CollectionMode& collection = game.OpenCollection();
    EXPECT_EQ(collection.ListedCount(), 2u) << "every saved cup is listed";
    EXPECT_EQ(SavedCupsGame::Pictures(collection), (std::vector<bool>{true, true}));
    game.CloseCollection(collection);
    for (int k = 0; k < 2; ++k) {
      const std::optional<SaveData::InfoCup> cup = SaveData::LoadInfoCups(k);  // what a replay reads
      ASSERT_TRUE(cup.has_value()) << k;
      if (!saved[static_cast<size_t>(k)].empty()) {
        EXPECT_EQ(SaveData::ToJson(*cup), records[static_cast<size_t>(k)]) << "record " << k << " reads as saved";
      }
    }

    game.Drink("CupTall", 200);
    EXPECT_TRUE(log.Has(GetParam().logged)) << "the damage is logged";
    EXPECT_EQ(game.Store().GetInt("cupIndex"), 3) << "the count is put right by the next cup";
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(game.Store().GetString("InfoCupData_" + std::to_string(k)), saved[static_cast<size_t>(k)])
          << "record " << k << " is not written over";
      if (!saved[static_cast<size_t>(k)].empty()) {
        EXPECT_EQ(saved[static_cast<size_t>(k)], records[static_cast<size_t>(k)]) << "record " << k << " is as saved";
      }
    }
    ASSERT_TRUE(SaveData::LoadInfoCups(2).has_value());
    EXPECT_EQ(SaveData::LoadInfoCups(2)->nameCup, "CupTall") << "the new cup is record 2, after the others";

    const std::string fresh = game.Store().GetString("AvatarCupData_2");
    EXPECT_NE(fresh, "avatar_0.png");
    EXPECT_NE(fresh, "avatar_1.png");
    EXPECT_TRUE(platform::DecodePng(game.Engine().Files().Read(fresh).value_or(platform::Bytes{})).Valid()) << fresh;
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(game.Engine().Files().Read("avatar_" + std::to_string(k) + ".png"), pictures[static_cast<size_t>(k)])
          << "picture " << k << " is untouched";

    Scrips::V2::CollectionMode& again = game.OpenCollection();
    EXPECT_EQ(SavedCupsGame::Pictures(again), (std::vector<bool>{true, true, true}));
  }
  // The next launch reads what this one left as an ordinary store.
  SavedCupsGame next(folder.Path());
  EXPECT_EQ(next.Store().GetInt("cupIndex"), 3);
  EXPECT_EQ(next.OpenCollection().ListedCount(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, BadStoreValuesTest,
    ::testing::Values(
        Damage{"a count that is text", Set("cupIndex", "'abc'"), "cup count is not a count"},
        Damage{"a count that is a float", Set("cupIndex", "2.0"), "cup count is not a count"},
        Damage{"a negative count", Set("cupIndex", "-5"), "cup count is not a count"},
        Damage{"an absurd count", Set("cupIndex", std::to_string(INT_MAX)), "cup count is not a count"},
        // Beyond int: must not wrap round to a small count that looks right.
        Damage{"a count beyond int", Set("cupIndex", "4294967297"), "cup count is not a count"},
        Damage{"no count", Drop("cupIndex"), "cup count is missing"},
        Damage{"a picture number that is text", Set("avatarIndex", "'x'"), "picture number is missing or not a number"},
        Damage{"a negative picture number", Set("avatarIndex", "-1"), "picture number is missing or not a number"},
        Damage{"an absurd picture number", Set("avatarIndex", std::to_string(INT_MAX)),
               "picture number is missing or not a number"},
        Damage{"a picture number behind the pictures", Set("avatarIndex", "0"), "names a picture that exists"},
        Damage{"no picture number", Drop("avatarIndex"), "picture number is missing or not a number"},
        Damage{"a picture name gone", Drop("AvatarCupData_1"), "record 1 has no stored picture name"},
        Damage{"a picture name that is a number", Set("AvatarCupData_1", "5"), "record 1 has no stored picture name"},
        Damage{"a record that is a number", Set("InfoCupData_0", "7"), "record 0 is not text"}),
    [](const ::testing::TestParamInfo<Damage>& testInfo) {
      std::string name;
      for (const char* c = testInfo.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

// With nothing saved, a damaged count starts the collection at record 0.
TEST(BadStoreValuesWithoutCups, ADamagedCountWithNoRecordStartsAtZero) {
  for (const std::string& value : std::vector<std::string>{"'abc'", "-3", "1.5", std::to_string(INT_MAX)}) {
    SCOPED_TRACE(value);
    TempFolder folder;
    { SavedCupsGame make(folder.Path()); }
    Tamper(folder.File("prefs.db"), Set("cupIndex", value));
    SavedCupsGame game(folder.Path());
    EXPECT_EQ(game.OpenCollection().ListedCount(), 0u);
    game.Drink("CupMug", 90);
    EXPECT_EQ(game.Store().GetInt("cupIndex"), 1);
    EXPECT_EQ(game.Store().GetString("AvatarCupData_0"), "avatar_0.png");
    EXPECT_TRUE(SaveData::LoadInfoCups(0).has_value());
    EXPECT_EQ(SaveData::LoadInfoCups(0)->nameCup, "CupMug");
  }
}

// A count that is a count is trusted even with a record past it: that record
// is the one a crash left before its count was written, and the next cup
// takes its place.
TEST(BadStoreValuesWithoutCups, ARecordLeftPastTheCountIsWrittenOver) {
  TempFolder folder;
  {
    SavedCupsGame make(folder.Path());
    make.Drink("CupMug", 90);
    make.Store().SetString("InfoCupData_1", R"({"nameCup":"CupHalf"})");
    make.Store().SetString("AvatarCupData_1", "avatar_7.png");
  }
  SavedCupsGame game(folder.Path());
  EXPECT_EQ(game.OpenCollection().ListedCount(), 1u);
  game.Drink("CupJar", 30);
  EXPECT_EQ(game.Store().GetInt("cupIndex"), 2);
  EXPECT_EQ(SaveData::LoadInfoCups(1)->nameCup, "CupJar");
  EXPECT_EQ(game.Store().GetString("AvatarCupData_1"), "avatar_1.png");
}

}  // namespace
}  // namespace robustness_testing
