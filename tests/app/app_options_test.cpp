/*
 * Checks how command-line words become options, and that unusable input gives an error text. Each
 * test passes its words through one helper and reads the error, which is empty on success, before
 * relying on the options.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The parser skips the first word as the program name, so one is put in front.
app::ParsedOptions Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "fizzmug");
  return app::ParseOptions(static_cast<int>(args.size()), args.data());
}

TEST(AppOptions, ReadsEveryOption) {
  auto p = Parse({"--headless", "--frames", "30", "--data-dir", "/tmp/d", "--settings", "s.json", "--seed", "7",
                  "--scene", "GamePlay", "--script", "play.txt"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.frames, 30);
  EXPECT_EQ(p.options.dataDir, "/tmp/d");
  EXPECT_EQ(p.options.settingsFile, "s.json");
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.scene, "GamePlay");
  EXPECT_EQ(p.options.scriptFile, "play.txt");
}

TEST(AppOptions, ClassicLevelAndKind) {
  auto p = Parse({"--classic", "3", "--drink"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.classicLevel, 3);
  EXPECT_TRUE(p.options.classicDrink);
}

TEST(AppOptions, ScreenSize) {
  EXPECT_EQ(Parse({}).options.width, 0) << "the game's default";
  auto p = Parse({"--size", "1440x3440"});
  EXPECT_EQ(p.error, "");
  EXPECT_EQ(p.options.width, 1440);
  EXPECT_EQ(p.options.height, 3440);
  // Both sides must be whole positive numbers joined by a small x, with nothing before, between or
  // after them, and 9000 is already too large.
  for (const char* bad : {"1080", "x1920", "1080x", "0x1920", "1080x-5", "1080X1920", "99999x1920", "1080x1920x3",
                          "10 80x1920", "9000x1920"}) {
    SCOPED_TRACE(bad);
    EXPECT_NE(Parse({"--size", bad}).error, "");
  }
  EXPECT_NE(Parse({"--size"}).error, "");
}

TEST(AppOptions, RejectsWhatItCannotUse) {
  EXPECT_NE(Parse({"--frames"}).error, "");
  EXPECT_NE(Parse({"--frames", "ten"}).error, "");
  EXPECT_NE(Parse({"--frames", "-3"}).error, "");
  // Past what the option is stored in: these wrapped to a negative or small count.
  EXPECT_NE(Parse({"--frames", "2147483648"}).error, "");
  EXPECT_NE(Parse({"--frames", "99999999999999999999999"}).error, "");
  EXPECT_NE(Parse({"--seed", "4294967296"}).error, "");
  EXPECT_NE(Parse({"--classic", "2147483648"}).error, "");
  // These are the largest values that fit, a signed and an unsigned 32-bit number; one more is
  // refused above.
  EXPECT_EQ(Parse({"--frames", "2147483647", "--seed", "4294967295"}).error, "");
  EXPECT_NE(Parse({"--fly"}).error, "");
  // Autoplay and a script cannot be combined.
  EXPECT_NE(Parse({"--autoplay", "--script", "x.txt"}).error, "");
  // The drink switch only has meaning together with a classic level.
  EXPECT_NE(Parse({"--drink"}).error, "");
}

}  // namespace
