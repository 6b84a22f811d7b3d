/*
 * Checks the comparison of a dotted path in a JSON dump with a value given as text. Each table row
 * is run through Check against one constant dump, and a last test covers paths that lead nowhere.
 */
#include "platform/script/expectation.h"

#include <gtest/gtest.h>

using namespace platform::script;

namespace {

const Json kDump = Json::parse(R"({
  "scene": "GamePlay",
  "timeScale": 1,
  "prefs": {"cupIndex": 3, "name": "Mango"},
  "objects": [{"path": "Canvas/Menu/btnDone", "layer": 5, "tag": "Untagged"}],
  "popups": ["PopupSetting"],
  "ads": {"isAdsShowing": false}
})");

struct Case {
  const char* path;
  const char* op;
  const char* value;
  bool holds;
};

class ExpectationTest : public ::testing::TestWithParam<Case> {};

TEST_P(ExpectationTest, Holds) {
  const Case& c = GetParam();
  EXPECT_EQ(Check(kDump, c.path, c.op, c.value).holds, c.holds) << c.path << " " << c.op << " " << c.value;
}

// Numbers compare by value, so 3 equals 3.0 and is less than 10. On objects, contains matches
// whole steps at the end of the path, which is why btnDone is found and Done is not. A missing
// value equals nothing, not even 0, so != holds for it.
INSTANTIATE_TEST_SUITE_P(
    Table, ExpectationTest,
    ::testing::Values(Case{"scene", "==", "GamePlay", true}, Case{"scene", "!=", "Home_halo", true},
                      Case{"prefs.cupIndex", "==", "3", true}, Case{"prefs.cupIndex", "==", "3.0", true},
                      Case{"prefs.cupIndex", "<", "10", true},  // numeric, not text order
                      Case{"prefs.cupIndex", ">=", "4", false}, Case{"prefs.name", "contains", "ang", true},
                      Case{"objects", "contains", "btnDone", true}, Case{"objects", "contains", "Menu/btnDone", true},
                      Case{"objects", "contains", "Done", false}, Case{"popups", "contains", "PopupSetting", true},
                      Case{"ads.isAdsShowing", "==", "false", true}, Case{"prefs.missing", "==", "0", false},
                      Case{"prefs.missing", "!=", "0", true}, Case{"objects.0.layer", "==", "5", true}));

TEST(ExpectationLookup, MissingStepsAreNotFound) {
  EXPECT_FALSE(Lookup(kDump, "prefs.cupIndex.deeper"));
  EXPECT_FALSE(Lookup(kDump, "objects.7"));
  EXPECT_EQ(Check(kDump, "nowhere", "==", "1").seen, "(missing)");
}

}  // namespace
