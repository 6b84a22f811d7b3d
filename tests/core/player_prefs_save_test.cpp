/*
 * Checks static accessors for saved flags and counters, each kept as an int under its own key in
 * the engine's store. Flags use two encodings: some store 0 for true, others store 1 for true. The
 * table in Flags lists the key, accessors and encoding of each, and the tests run the same steps
 * over it. The accessors keep no copy of a value, so changes made directly in the store show at
 * once.
 */
#include "core/player_prefs_save.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/store/memory_store.h"

namespace {

struct Flag {
  std::string key;
  // Getter and setter are overloads of one name. The types of these two pointers select which one
  // each table entry means.
  bool (*get)();
  void (*set)(bool);
  // The int the store holds when the flag is true. The other of 0 and 1 stands for false.
  int storedForTrue;
  // What the getter gives when the key is absent. In the table it is true exactly where 0 means
  // true, so an absent key reads like a stored 0.
  bool freshValue;
};

const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"OnSound", &PlayerPrefsSave::OnSound, &PlayerPrefsSave::OnSound, 0, true},
      {"OnMussic", &PlayerPrefsSave::OnMussic, &PlayerPrefsSave::OnMussic, 0, true},
      {"OnVibration", &PlayerPrefsSave::OnVibration, &PlayerPrefsSave::OnVibration, 0, true},
      {"rateDone", &PlayerPrefsSave::rateDone, &PlayerPrefsSave::rateDone, 0, true},
      {"IsFirstTimePlay", &PlayerPrefsSave::IsFirstTimePlay, &PlayerPrefsSave::IsFirstTimePlay, 0, true},
      {"IsFinishTutorial", &PlayerPrefsSave::IsFinishTutorial, &PlayerPrefsSave::IsFinishTutorial, 1, false},
      {"IsAcceptNotiAndroid13", &PlayerPrefsSave::IsAcceptNotiAndroid13, &PlayerPrefsSave::IsAcceptNotiAndroid13, 1,
       false},
  };
  return flags;
}

class PlayerPrefsSaveTest : public ::testing::Test {
 protected:
  platform::KeyValueStore& Store() { return engine.Store(); }
  platform::Engine engine;
};

TEST_F(PlayerPrefsSaveTest, FreshInstallReadsTheDefaults) {
  for (const Flag& f : Flags()) EXPECT_EQ(f.get(), f.freshValue) << f.key;
  EXPECT_EQ(PlayerPrefsSave::level(), 0);
  EXPECT_EQ(PlayerPrefsSave::levelstart(), 0);
  EXPECT_EQ(PlayerPrefsSave::interCount(), 0);
  EXPECT_TRUE(Store().Entries().empty());  // reading writes nothing
}

TEST_F(PlayerPrefsSaveTest, EachFlagStoresItsOwnEncoding) {
  for (const Flag& f : Flags()) {
    SCOPED_TRACE(f.key);
    f.set(false);
    // For OnSound storedForTrue is 0, so false is stored as 1 - 0 = 1. The fallback -1 would
    // reveal a key that was not written.
    EXPECT_EQ(Store().GetInt(f.key, -1), 1 - f.storedForTrue);
    EXPECT_FALSE(f.get());
    f.set(true);
    EXPECT_EQ(Store().GetInt(f.key, -1), f.storedForTrue);
    EXPECT_TRUE(f.get());
  }
}

TEST_F(PlayerPrefsSaveTest, ValuesWrittenByOtherMeansAreReadAtOnce) {
  // Neither encoding reads 2 as true: it is not 0, and it is not exactly 1.
  for (const Flag& f : Flags()) {
    Store().SetInt(f.key, 2);
    EXPECT_FALSE(f.get()) << f.key;
  }
  Store().SetInt("IsFinishTutorial", 1);
  EXPECT_TRUE(PlayerPrefsSave::IsFinishTutorial());
  Store().SetInt("OnSound", 0);
  EXPECT_TRUE(PlayerPrefsSave::OnSound());
  // A value of another type reads as absent.
  Store().SetString("OnMussic", "off");
  EXPECT_TRUE(PlayerPrefsSave::OnMussic());
}

TEST_F(PlayerPrefsSaveTest, CountersUseTheirKeys) {
  PlayerPrefsSave::level(4);
  PlayerPrefsSave::levelstart(7);
  PlayerPrefsSave::interCount(2);
  EXPECT_EQ(Store().GetInt("level"), 4);
  EXPECT_EQ(Store().GetInt("levelstart"), 7);
  EXPECT_EQ(Store().GetInt("interCount"), 2);
  Store().SetInt("levelstart", 8);
  EXPECT_EQ(PlayerPrefsSave::levelstart(), 8);
}

TEST_F(PlayerPrefsSaveTest, EveryCallGoesToTheCurrentEnginesStore) {
  PlayerPrefsSave::OnSound(false);
  // The old store held false for OnSound. The new one is empty, so the getter has to fall back to
  // true.
  engine.SetStore(std::make_unique<platform::MemoryStore>());
  EXPECT_TRUE(PlayerPrefsSave::OnSound());
}

}  // namespace
