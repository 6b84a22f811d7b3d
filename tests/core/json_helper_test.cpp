/*
 * Pins the exact text that JsonHelper writes and how forgiving it is when reading. Lists and
 * arrays share one wrapper object with two members, and the overload chosen decides which is
 * filled: a vector passed by reference goes to "Items", one passed by pointer to "ArrItem". Each
 * reader looks at its own member, so the other one's text reads as empty. Bad input never stops a
 * read: it yields defaults or an empty list and a logged warning.
 */
#include "core/json_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "tests/support/log_capture.h"

namespace {

// The shape of the classic mode's timed topping locks.
struct ToppingLockTime {
  int id = 0;
  platform::Vec2 duration;
  // One function describes the record for both writing and reading; the order of its calls is the
  // order of the keys in the text.
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("duration", duration);
  }
  bool operator==(const ToppingLockTime&) const = default;
};

const std::vector<ToppingLockTime> kLocks = {{1, {2, 30}}, {4, {0, 5}}};

TEST(JsonHelperTest, ListTravelsInTheItemsMemberOfTheWrapper) {
  const std::optional<std::string> text = JsonHelper::ToJson(kLocks);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text,
            R"({"Items":[{"id":1,"duration":{"x":2.0,"y":30.0}},{"id":4,"duration":{"x":0.0,"y":5.0}}],"ArrItem":[]})");
  EXPECT_EQ(JsonHelper::FromJsonList<ToppingLockTime>(*text), kLocks);
  EXPECT_TRUE(JsonHelper::FromJsonArray<ToppingLockTime>(*text).empty());
}

TEST(JsonHelperTest, ArrayTravelsInTheArrItemMember) {
  const std::optional<std::string> text = JsonHelper::ToJson(&kLocks);
  ASSERT_TRUE(text.has_value());
  // Searching backwards from position 0 can only match at the start, so this is a prefix check.
  EXPECT_EQ(text->rfind(R"({"Items":[],"ArrItem":[{"id":1,)", 0), 0u);
  EXPECT_EQ(JsonHelper::FromJsonArray<ToppingLockTime>(*text), kLocks);
  EXPECT_TRUE(JsonHelper::FromJsonList<ToppingLockTime>(*text).empty());

  const std::vector<ToppingLockTime> empty;
  EXPECT_EQ(JsonHelper::ToJson(&empty), std::optional<std::string>(R"({"Items":[],"ArrItem":[]})"));
  // A null pointer gives no text at all, while a pointer to an empty vector still gives the
  // wrapper with two empty arrays.
  EXPECT_EQ(JsonHelper::ToJson(static_cast<const std::vector<ToppingLockTime>*>(nullptr)), std::nullopt);
}

TEST(JsonHelperTest, EmptyListSurvivesAStoreAndLoadRoundTrip) {
  platform::Engine engine;
  const std::vector<ToppingLockTime> none;
  const std::optional<std::string> text = JsonHelper::ToJson(none);
  // Passed by reference, an empty list gives no text, unlike the pointer form, so the caller has
  // to choose what to store.
  EXPECT_EQ(text, std::nullopt);
  engine.Store().SetString("DataTimeToppingKey", text.value_or(""));
  platform::testkit::LogCapture log;
  EXPECT_TRUE(JsonHelper::FromJsonList<ToppingLockTime>(engine.Store().GetString("DataTimeToppingKey")).empty());
  EXPECT_TRUE(JsonHelper::FromJsonArray<ToppingLockTime>("").empty());
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0u);  // empty text is the normal form of an empty list
}

TEST(JsonHelperTest, TextOfTheWrongShapeReadsAsAnEmptyListAndIsLogged) {
  const std::vector<std::string> bad = {
      "not json", R"({"Items":[)", "[1,2,3]", "42", R"("Items")", R"({"Items":5})", R"({"Other":[]})", "{}",
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    platform::testkit::LogCapture log;
    EXPECT_TRUE(JsonHelper::FromJsonList<ToppingLockTime>(text).empty());
    EXPECT_TRUE(JsonHelper::FromJsonArray<ToppingLockTime>(text).empty());
    // One warning from each of the two readers, and that includes "{}", which is valid JSON but
    // lacks both members.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2u);
  }
}

TEST(JsonHelperTest, ElementsOfTheWrongShapeAreLeftOutAndLogged) {
  platform::testkit::LogCapture log;
  const auto read = JsonHelper::FromJsonList<ToppingLockTime>(R"({"Items":[{"id":3},7,"x",{"id":"five"}]})");
  // Of the four elements, 7 and "x" go. {"id":3} stays, and {"id":"five"} stays with id 0.
  ASSERT_EQ(read.size(), 2u);  // a mistyped field keeps its default, a non-object is dropped
  EXPECT_EQ(read[0], (ToppingLockTime{3, {}}));
  EXPECT_EQ(read[1], ToppingLockTime{});
  // The two dropped ones; the mistyped id is not in this number.
  EXPECT_TRUE(log.Has("2 element(s)"));
}

TEST(JsonHelperTest, SingleRecords) {
  const ToppingLockTime lock{9, {1.5f, 0}};
  EXPECT_EQ(JsonHelper::ToJson(lock), R"({"id":9,"duration":{"x":1.5,"y":0.0}})");
  EXPECT_EQ(JsonHelper::FromJson<ToppingLockTime>(JsonHelper::ToJson(lock)), lock);
  EXPECT_EQ(JsonHelper::ToJson(&lock), JsonHelper::ToJson(lock));
  // A single record from a null pointer gives empty text, where a null vector gives nullopt.
  EXPECT_EQ(JsonHelper::ToJson(static_cast<const ToppingLockTime*>(nullptr)), "");
  platform::testkit::LogCapture log;
  EXPECT_EQ(JsonHelper::FromJson<ToppingLockTime>("{broken"), ToppingLockTime{});
  EXPECT_GT(log.Count(platform::LogLevel::Warning), 0u);
}

}  // namespace
