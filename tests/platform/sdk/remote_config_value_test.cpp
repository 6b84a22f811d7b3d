/*
 * Pins down how remote config text turns into typed values, and how a published JSON object turns
 * into that text. RemoteValuesFile::Parse reduces each value to a string, and RemoteConfigValue
 * reads a string as a boolean, whole number or double. The plain reads answer false or 0 for text
 * they cannot use, while the checked reads answer with an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/sdk/remote_config_service.h"
#include "platform/sdk/remote_values_file.h"

using namespace platform::sdk;

TEST(RemoteConfigValueTest, TypedReadsOfTheTextAsTheServiceSendsIt) {
  struct Case {
    const char* text;
    bool boolean;
    int64_t whole;
    double number;
  };
  // A whole-number read does not truncate: "30.9" gives 0, while "30.0" and "1e3" have whole
  // values and give 30 and 1000. Surrounding spaces are accepted; hexadecimal, "nan" and "inf" are
  // not.
  const Case cases[] = {
      {"30.9", false, 0, 30.9},  // the interval the game truncates itself
      {"30", false, 30, 30},    {"30.0", false, 30, 30}, {" 12 ", false, 12, 12}, {"-4", false, -4, -4},
      {"true", true, 0, 0},     {"TRUE", true, 0, 0},    {"1", true, 1, 1},       {"0", false, 0, 0},
      {"yes", true, 0, 0},      {"false", false, 0, 0},  {"", false, 0, 0},       {"abc", false, 0, 0},
      {"nan", false, 0, 0},     {"inf", false, 0, 0},    {"0x10", false, 0, 0},   {"1e3", false, 1000, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RemoteConfigValue v(c.text, RemoteValueSource::Remote);
    EXPECT_EQ(v.StringValue(), c.text);
    EXPECT_EQ(v.BooleanValue(), c.boolean);
    EXPECT_EQ(v.LongValue(), c.whole);
    EXPECT_DOUBLE_EQ(v.DoubleValue(), c.number);
  }
  // A value built without text or source counts as Static, which tells it apart from one that was
  // fetched.
  EXPECT_EQ(RemoteConfigValue().Source(), RemoteValueSource::Static);
}

// The optional separates a real 0 from unusable text, which the plain reads both report as 0. "1"
// and "0.0" are number and switch at once, "2" is only a number, and "on" is only a switch.
TEST(RemoteConfigValueTest, CheckedReadsSayNothingForTextThatIsNoNumberOrSwitch) {
  struct Case {
    const char* text;
    std::optional<double> number;
    std::optional<bool> choice;
  };
  const Case cases[] = {
      {"30.9", 30.9, std::nullopt},
      {" -7 ", -7, std::nullopt},
      {"1e3", 1000, std::nullopt},
      {"1", 1, true},
      {"0.0", 0, false},
      {"-0", 0, false},
      {"true", std::nullopt, true},
      {"No", std::nullopt, false},
      {"on", std::nullopt, true},
      {"1e400", std::nullopt, std::nullopt},  // too large for a double
      {"-1e400", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"1.5.2", std::nullopt, std::nullopt},
      {"2", 2, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    RemoteConfigValue v(c.text, RemoteValueSource::Remote);
    EXPECT_EQ(v.NumberValue(), c.number);
    EXPECT_EQ(v.BooleanChoice(), c.choice);
  }
}

TEST(RemoteValuesFileTest, PublishedValuesBecomeText) {
  auto values = RemoteValuesFile::Parse(R"({
      "ads_interval": 30.9, "resume_ads": true, "rating_location": 3, "label": "hi",
      "nested": {"a": [1, 2]}, "gone": null})",
                                        "test");
  ASSERT_TRUE(values);
  // Strings lose their quotes, numbers and booleans keep their JSON spelling, and nested values
  // become compact JSON without spaces.
  EXPECT_EQ(values->at("ads_interval"), "30.9");
  EXPECT_EQ(values->at("resume_ads"), "true");
  EXPECT_EQ(values->at("rating_location"), "3");
  EXPECT_EQ(values->at("label"), "hi");
  EXPECT_EQ(values->at("nested"), R"({"a":[1,2]})");
  // A null leaves no key at all, so at() on it would throw.
  EXPECT_EQ(values->count("gone"), 0u);
  // Compared exactly: the trip through text must not shift the double.
  EXPECT_EQ(RemoteConfigValue(values->at("ads_interval"), RemoteValueSource::Remote).DoubleValue(), 30.9);
}

TEST(RemoteValuesFileTest, AnythingButAJsonObjectIsRefused) {
  // The last text fails only for its trailing comma, so parsing is strict.
  for (const char* text : {"", "{", "[1,2]", "\"text\"", "42", "{\"a\": 1,}"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(RemoteValuesFile::Parse(text, "test"));
  }
  // A file that cannot be opened, or an empty path, gives the same empty result as bad text.
  EXPECT_FALSE(RemoteValuesFile::Read("/nonexistent/folder/remote.json"));
  EXPECT_FALSE(RemoteValuesFile::Read(""));
}
