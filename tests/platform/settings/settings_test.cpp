/*
 * Checks how settings are looked up by dotted key across three layers: an override made with Set
 * wins over the loaded text, which wins over the registered defaults. The fixture registers two
 * sections of defaults and collects each log line above Info, so tests can check the value read
 * and the number of warnings together. A load that is refused returns false, warns once and drops
 * what an earlier load had supplied.
 */
#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/core/engine.h"
#include "platform/log/log.h"

using namespace platform;
using nlohmann::json;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink belongs to the whole process and captures this fixture, so TearDown has to remove
    // it before the fixture is destroyed.
    Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) warnings.emplace_back(line);
    });
    settings.RegisterDefaults("network", {{"reachability", "local_area"}, {"retry_seconds", 2.5}});
    settings.RegisterDefaults("ads", {{"app_key", "demo-key"},
                                      {"fill_rate", 0.8},
                                      {"load_delay_frames", 30},
                                      {"enabled", true},
                                      {"units", {{"banner", "b-1"}, {"inter", "i-1"}}}});
  }
  void TearDown() override { Log::SetSink(nullptr); }

  // Overwrites the same settings.json on each call. The stream is a temporary that closes at the
  // end of its statement, so the text is on disk before the path is returned.
  std::string WriteFile(const std::string& text) {
    const std::string path = engine.Files().FullPath("settings.json");
    std::ofstream(path) << text;
    return path;
  }

  std::vector<std::string> warnings;
  Engine engine;
  // Initialised from the engine, so it must stay declared after it.
  Settings& settings = Settings::Of(engine);
};

TEST_F(SettingsTest, DefaultsAreReadByTypeAndDottedKey) {
  EXPECT_EQ(settings.GetString("network.reachability"), "local_area");
  EXPECT_FLOAT_EQ(settings.GetFloat("network.retry_seconds"), 2.5f);
  EXPECT_EQ(settings.GetInt("ads.load_delay_frames"), 30);
  EXPECT_TRUE(settings.GetBool("ads.enabled"));
  EXPECT_EQ(settings.GetString("ads.units.banner"), "b-1");
  EXPECT_EQ(settings.GetObject("ads.units"), (json{{"banner", "b-1"}, {"inter", "i-1"}}));
  EXPECT_TRUE(settings.Has("ads.units.inter"));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SettingsTest, FileOverridesSomeKeysAndKeepsTheirSiblings) {
  // The file is merged key by key: naming units.inter leaves units.banner at its default, and a
  // section with no defaults, extra, is kept.
  ASSERT_TRUE(settings.LoadFile(WriteFile(R"({
    // comments are allowed, people edit this file by hand
    "ads": {"fill_rate": 0.25, "units": {"inter": "i-live"}},
    "extra": {"note": "kept"}
  })")));
  EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 0.25f);
  EXPECT_EQ(settings.GetString("ads.units.inter"), "i-live");
  EXPECT_EQ(settings.GetString("ads.units.banner"), "b-1");
  EXPECT_EQ(settings.GetString("ads.app_key"), "demo-key");
  EXPECT_EQ(settings.GetString("extra.note"), "kept");
}

TEST_F(SettingsTest, DefaultsRegisteredAfterTheFileStillLoseToIt) {
  // Loaded before the camera defaults exist. Registering them later fills in answer_delay_seconds
  // but doesn't replace the loaded authorization.
  ASSERT_TRUE(settings.LoadText(R"({"camera": {"authorization": "denied"}})", "test"));
  settings.RegisterDefaults("camera", {{"authorization", "granted"}, {"answer_delay_seconds", 0.2}});
  EXPECT_EQ(settings.GetString("camera.authorization"), "denied");
  EXPECT_DOUBLE_EQ(settings.GetDouble("camera.answer_delay_seconds"), 0.2);
}

TEST_F(SettingsTest, MissingOrMalformedFileFallsBackToDefaults) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"not json", "{ \"ads\": { \"fill_rate\": 0.1, "},
      {"not an object", "[1, 2, 3]"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A good file first, so a failed load must also forget it.
    ASSERT_TRUE(settings.LoadText(R"({"ads": {"fill_rate": 0.1}})", "good"));
    warnings.clear();
    const bool loaded = c.text ? settings.LoadFile(WriteFile(c.text))
                               : settings.LoadFile(engine.Files().FullPath("no-such-settings.json"));
    EXPECT_FALSE(loaded);
    // Reads 0.8 and not the 0.1 of the good text, so the failed load has cleared it.
    EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 0.8f);
    // The one warning comes from the load; falling back to the default afterwards adds none.
    EXPECT_EQ(warnings.size(), 1u);
  }
}

// A valid file of 50 MB took seconds and gigabytes to start; the cap refuses
// it after reading one byte past 1 MiB. A file right at the cap loads.
TEST_F(SettingsTest, AFileOverTheCapIsRefusedAndTheDefaultsAreUsed) {
  // Builds valid JSON of exactly the given size by filling a string with x, so size is the only
  // possible reason for a refusal. The size must be at least head and tail together, or the
  // unsigned subtraction wraps round.
  auto fileOf = [](size_t bytes) {
    const std::string head = R"({"ads": {"fill_rate": 0.1}, "padding": ")", tail = "\"}";
    return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
  };
  ASSERT_TRUE(settings.LoadFile(WriteFile(fileOf(Settings::kMaxFileBytes))));
  EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 0.1f);
  warnings.clear();
  // One byte over the cap. The load just before succeeded with 0.1, so reading 0.8 next shows that
  // those values were dropped too.
  EXPECT_FALSE(settings.LoadFile(WriteFile(fileOf(Settings::kMaxFileBytes + 1))));
  EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 0.8f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("is larger than 1024 KiB; using the built-in defaults"), std::string::npos) << warnings[0];
}

// A fifo held the start for ever (nothing ever writes to it) and a device
// never ends; neither is read.
TEST_F(SettingsTest, APathThatIsNotARegularFileIsRefused) {
  const std::string fifo = engine.Files().FullPath("settings.fifo");
  // Nobody opens the writing end, so a plain blocking open for reading would wait here without
  // end.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = engine.Files().FullPath("settings.d");
  std::filesystem::create_directory(folder);
  for (const std::string& path : {fifo, folder, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    // Puts 0.1 in place first, so that each refusal can be seen to bring back the default 0.8.
    ASSERT_TRUE(settings.LoadText(R"({"ads": {"fill_rate": 0.1}})", "good"));
    warnings.clear();
    EXPECT_FALSE(settings.LoadFile(path));
    EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 0.8f);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path + " is not a regular file"), std::string::npos) << warnings[0];
  }
}

// The data folder's own settings file is never read through a link put in
// its place (it could lead anywhere); a file named on the command line may be one.
TEST_F(SettingsTest, TheDataFoldersSettingsFileIsNotReadThroughALink) {
  // The link's target is a good settings file, so the refusal below can only come from the link
  // itself.
  const std::string outside = WriteFile(R"({"ads": {"fill_rate": 0.1}})");
  const std::string planted = engine.Files().FullPath("planted_settings.json");
  std::filesystem::create_symlink(outside, planted);
  warnings.clear();
  EXPECT_FALSE(settings.LoadFile(planted, Settings::FollowLinks::No));
  EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 0.8f);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("is a symbolic link, not followed"), std::string::npos) << warnings[0];
  // The same path with the default argument follows the link and reads 0.1.
  EXPECT_TRUE(settings.LoadFile(planted));
  EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 0.1f);
}

TEST_F(SettingsTest, ValueOfTheWrongTypeReadsTheDefaultAndWarnsOnce) {
  // Gives each key a value of another JSON type than its default. Near misses count as wrong too:
  // 1 is not taken for true, nor true for a number.
  ASSERT_TRUE(settings.LoadText(R"({
    "ads": {"load_delay_frames": "thirty", "fill_rate": true, "enabled": 1, "app_key": 5, "units": 3},
    "network": 7
  })",
                                "test"));
  // The second pass gets the same answers and must add no warnings.
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(settings.GetInt("ads.load_delay_frames"), 30);
    EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 0.8f);
    EXPECT_TRUE(settings.GetBool("ads.enabled"));
    EXPECT_EQ(settings.GetString("ads.app_key"), "demo-key");
    // The loaded units is the number 3, so there is nothing below it to look in, and the default
    // banner is found instead.
    EXPECT_EQ(settings.GetString("ads.units.banner"), "b-1");
    EXPECT_EQ(settings.GetObject("ads.units").size(), 2u);
    // A scalar where a whole section belongs hides nothing of the section.
    EXPECT_EQ(settings.GetString("network.reachability"), "local_area");
  }
  // Two passes of seven reads make 14, but each of the seven keys warns only the first time.
  EXPECT_EQ(warnings.size(), 7u);
}

TEST_F(SettingsTest, IntegersAcceptWholeNumbersOnly) {
  // Written as a fraction but whole in value, so it reads as 12. The 12.5 that follows is refused,
  // not cut to 12, and the default 30 is read.
  ASSERT_TRUE(settings.LoadText(R"({"ads": {"load_delay_frames": 12.0}})", "test"));
  EXPECT_EQ(settings.GetInt("ads.load_delay_frames"), 12);
  ASSERT_TRUE(settings.LoadText(R"({"ads": {"load_delay_frames": 12.5}})", "test"));
  EXPECT_EQ(settings.GetInt("ads.load_delay_frames"), 30);
  // Whole, but far beyond the 2147483647 that a 32-bit int can hold. The caller's fallback of -1
  // is returned here, ahead of the registered default of 30.
  ASSERT_TRUE(settings.LoadText(R"({"ads": {"load_delay_frames": 1e12}})", "test"));
  EXPECT_EQ(settings.GetInt("ads.load_delay_frames", -1), -1);
  // An integer is a fine float.
  ASSERT_TRUE(settings.LoadText(R"({"ads": {"fill_rate": 1}})", "test"));
  EXPECT_FLOAT_EQ(settings.GetFloat("ads.fill_rate"), 1.0f);
}

TEST_F(SettingsTest, UnknownKeyReadsTheCallersFallbackAndWarnsOnce) {
  EXPECT_EQ(settings.GetInt("nobody.registered.this", 42), 42);
  // The same key read as another type; the warning already given for it is not repeated.
  EXPECT_EQ(settings.GetString("nobody.registered.this", "x"), "x");
  EXPECT_FALSE(settings.Has("nobody.registered.this"));
  // The reads of the longer key created nothing on the way, so its first part is unknown as well.
  EXPECT_TRUE(settings.GetObject("nobody").empty());
  EXPECT_TRUE(settings.GetValue("nobody").is_null());
  EXPECT_EQ(warnings.size(), 2u);  // one per key, however often it is read
}

TEST_F(SettingsTest, OverridesWinOverTheFileUntilRemoved) {
  ASSERT_TRUE(settings.LoadText(R"({"network": {"reachability": "carrier"}})", "test"));
  settings.Set("network.reachability", "none");
  EXPECT_EQ(settings.GetString("network.reachability"), "none");
  // A null removes the override and is not stored as a value, so the file's carrier shows again.
  settings.Set("network.reachability", nullptr);
  EXPECT_EQ(settings.GetString("network.reachability"), "carrier");
  // A fresh key can be made by override alone.
  settings.Set("script.seed", 7);
  EXPECT_EQ(settings.GetInt("script.seed"), 7);
}

// The three ways to reach the settings must give the same object, or an override set through one
// would be missed by readers of another.
TEST_F(SettingsTest, EngineHasOneSettings) {
  EXPECT_EQ(&Settings::Of(engine), &settings);
  EXPECT_EQ(&Settings::Current(), &settings);
  EXPECT_EQ(engine.GetSystem<Settings>(), &settings);
}

}  // namespace
