/*
 * Checks how records become JSON text and come back. A record names its fields once, in a Fields
 * template that hands each name and member to a visitor, and that one list serves both writing and
 * reading. The tests go from exact text and exact floats to numbers out of range, values of the
 * wrong type and text that is not JSON. Reading works on a record that already has values, so its
 * starting values show which fields were left alone.
 */
#include "platform/json/json_record.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"

using namespace platform;
using platform::testkit::LogCapture;

namespace {

// Shaped like the saved cup record; the field order is the written order.
struct CupRecord {
  std::string nameCup;
  std::vector<Color> listWaterColors;
  std::vector<int> listDropUsed;
  std::vector<std::string> listToppings;
  std::vector<std::string> listStickers;
  std::string avatar;
  template <class V>
  void Fields(V& v) {
    v("nameCup", nameCup);
    v("listWaterColors", listWaterColors);
    v("listDropUsed", listDropUsed);
    v("listToppings", listToppings);
    v("listStickers", listStickers);
    v("avatar", avatar);
  }
};

// The numeric fields start away from zero, so a field that was skipped can be told from one that
// was read as 0.
struct Numbers {
  int count = -1;
  float ratio = -1;
  double precise = -1;
  bool flag = false;
  int64_t big = -1;
  uint8_t small = 9;
  std::vector<float> samples;
  template <class V>
  void Fields(V& v) {
    v("count", count);
    v("ratio", ratio);
    v("precise", precise);
    v("flag", flag);
    v("big", big);
    v("small", small);
    v("samples", samples);
  }
};

struct Outer {
  std::string id = "default";
  Numbers inner;
  std::vector<Numbers> list;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("inner", inner);
    v("list", list);
  }
};

TEST(JsonRecord, WritesFieldsInDeclaredOrderWithNoSpaces) {
  CupRecord cup;
  cup.nameCup = "Cup1";
  // The outer braces are the list and the inner ones a single colour.
  cup.listWaterColors = {{1, 0, 0, 1}};
  cup.listDropUsed = {30};
  cup.avatar = "avatar_0.png";
  // Compared as exact text: whole floats keep their ".0", integers have none, and empty lists are
  // written rather than left out.
  EXPECT_EQ(json::Write(cup),
            R"({"nameCup":"Cup1","listWaterColors":[{"r":1.0,"g":0.0,"b":0.0,"a":1.0}],"listDropUsed":[30],)"
            R"("listToppings":[],"listStickers":[],"avatar":"avatar_0.png"})");
  CupRecord back;
  ASSERT_TRUE(json::Read(json::Write(cup), back));
  EXPECT_EQ(back.nameCup, "Cup1");
  EXPECT_EQ(back.listWaterColors, cup.listWaterColors);
  EXPECT_EQ(back.listDropUsed, cup.listDropUsed);
  EXPECT_EQ(back.avatar, "avatar_0.png");
}

// Floats are compared by their bits because == treats -0 and 0 as equal and would miss a lost
// sign.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

TEST(JsonRecord, FloatsRoundTripBitForBit) {
  // Edge values first: negative zero, the smallest and largest magnitudes, and 16777217, which a
  // float cannot hold and which becomes 16777216 before it is ever written.
  std::vector<float> values = {0.1f,         1.f / 3,    0.3f * 3, -0.f,        FLT_MIN,     FLT_MAX,  -FLT_MAX,
                               FLT_TRUE_MIN, 16777217.f, 1e-10f,   0.57254905f, 123456.789f, 2.f / 255};
  std::mt19937 random(1234);  // a fixed seed: the same sweep every run
  std::uniform_int_distribution<uint32_t> anyBits;
  while (values.size() < 20000) {
    // Drawing bit patterns instead of values reaches every exponent, very small numbers included.
    const float f = std::bit_cast<float>(anyBits(random));
    // Infinities and NaN are left out because they are written as zero and could not come back.
    if (std::isfinite(f)) values.push_back(f);
  }
  Numbers n;
  n.samples = values;
  Numbers back;
  ASSERT_TRUE(json::Read(json::Write(n), back));
  ASSERT_EQ(back.samples.size(), values.size());
  for (size_t i = 0; i < values.size(); ++i)
    ASSERT_EQ(Bits(back.samples[i]), Bits(values[i])) << "value " << values[i] << " at " << i;

  Color c{0.1f, 0.2f, 0.7f, 0.99607843f};
  Color cBack{};
  // Goes through the JSON value alone, without turning it into text.
  ASSERT_TRUE(json::FromValue(json::ToValue(c), cBack));
  EXPECT_EQ(cBack, c);
}

// JSON has no way to spell these values, so a zero keeps the text readable.
TEST(JsonRecord, NotANumberAndInfinityAreWrittenAsZero) {
  Numbers n;
  n.samples = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  Numbers back;
  ASSERT_TRUE(json::Read(json::Write(n), back));
  EXPECT_EQ(back.samples, (std::vector<float>{0.f, 0.f}));
}

struct NumberCase {
  const char* text;
  int count;
  float ratio;
};

TEST(JsonRecord, AnyJsonNumberIsAcceptedForAnyNumericField) {
  // Fractions for an integer go to the nearest one, and -2.5 goes to -3. Values out of range stop
  // at the limit: 4294967296 gives INT_MAX where wrapping would give 0, and 1e300 gives FLT_MAX
  // instead of infinity.
  const NumberCase cases[] = {
      {R"({"count":3,"ratio":3})", 3, 3.f},
      {R"({"count":3.0,"ratio":0.5})", 3, 0.5f},
      {R"({"count":2.6,"ratio":1e2})", 3, 100.f},
      {R"({"count":-2.5,"ratio":-0})", -3, -0.f},
      {R"({"count":1e2,"ratio":1E-3})", 100, 0.001f},
      {R"({"count":4294967296,"ratio":1e300})", INT_MAX, FLT_MAX},
      {R"({"count":-5e20,"ratio":-1e300})", INT_MIN, -FLT_MAX},
      {R"({"count":18446744073709551615,"ratio":18446744073709551615})", INT_MAX, 1.8446744e19f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Numbers n;
    ASSERT_TRUE(json::Read(c.text, n));
    EXPECT_EQ(n.count, c.count);
    EXPECT_EQ(n.ratio, c.ratio);
  }
  Numbers n;
  // 9007199254740993 is 2^53 + 1, which a double would round to ...992. The 300 stops at 255,
  // where wrapping would give 44.
  ASSERT_TRUE(json::Read(R"({"flag":1,"big":9007199254740993,"small":300,"precise":0.1})", n));
  EXPECT_TRUE(n.flag);
  EXPECT_EQ(n.big, 9007199254740993);  // integers stay exact beyond double precision
  EXPECT_EQ(n.small, 255);
  EXPECT_EQ(n.precise, 0.1);
  // The same record is read again, so small starts at 255 here. A result of 0 shows that -4 was
  // taken and held at the lower limit, not skipped.
  ASSERT_TRUE(json::Read(R"({"small":-4})", n));
  EXPECT_EQ(n.small, 0);
}

TEST(JsonRecord, MissingMistypedAndUnknownKeysLeaveFieldsAsTheyWere) {
  Outer o;
  // Fields of the wrong type do not make the read fail. "seven" leaves count at -1 while its
  // neighbour ratio is still read, and "x" drops out of the list, leaving 1 and 2.
  ASSERT_TRUE(json::Read(R"({"extra":[1,2],"inner":{"count":"seven","ratio":0.25,"samples":[1,"x",2]}})", o));
  EXPECT_EQ(o.id, "default");
  EXPECT_EQ(o.inner.count, -1);
  EXPECT_EQ(o.inner.ratio, 0.25f);
  EXPECT_EQ(o.inner.samples, (std::vector<float>{1.f, 2.f}));
  EXPECT_TRUE(o.list.empty());

  CupRecord cup;
  // The 7 is no colour and is dropped, so two entries remain. Channels that are missing or of the
  // wrong type stay at 1.
  ASSERT_TRUE(json::Read(R"({"listWaterColors":[{"r":0.5},7,{"g":0.25,"b":"no"}]})", cup));
  ASSERT_EQ(cup.listWaterColors.size(), 2u);
  EXPECT_EQ(cup.listWaterColors[0], (Color{0.5f, 1, 1, 1}));
  EXPECT_EQ(cup.listWaterColors[1], (Color{1, 0.25f, 1, 1}));
  EXPECT_EQ(cup.nameCup, "");
  EXPECT_TRUE(cup.listDropUsed.empty());
}

TEST(JsonRecord, MalformedTextIsLoggedReadAsEmptyAndNeverThrows) {
  // A parser that calls itself for each level could run out of stack on this much nesting.
  const std::string deep(100000, '[');
  // The last three are valid JSON but not objects, and a record can only be read from an object.
  const std::string cases[] = {"",
                               "   ",
                               "{",
                               "not json",
                               R"({"count":})",
                               R"({"count":1,})",
                               "[1,2",
                               "{\"nameCup\":\"\xff\xfe\"}",
                               "{} trailing",
                               "nul\0l",
                               deep,
                               "null",
                               "[]",
                               "42"};
  for (const auto& text : cases) {
    SCOPED_TRACE(text.substr(0, 20));
    LogCapture capture;
    Numbers n;
    // Starts as true, so that the false checked below must have come from the read.
    bool ok = true;
    EXPECT_NO_THROW(ok = json::Read(text, n, "InfoCupData_3"));
    EXPECT_FALSE(ok);
    // Holds for {"count":1,} as well: the 1 comes before the error, yet the record is not left
    // partly filled.
    EXPECT_EQ(n.count, -1);
    EXPECT_TRUE(capture.Has("InfoCupData_3"));
  }
}

TEST(JsonRecord, WritingTextThatIsNotUtf8NeverThrows) {
  CupRecord cup;
  cup.nameCup = "bad \xff\xfe bytes";
  std::string text;
  EXPECT_NO_THROW(text = json::Write(cup));
  CupRecord back;
  // What is written must still be readable JSON. The bad bytes may change on the way, but the
  // readable text before them has to survive.
  ASSERT_TRUE(json::Read(text, back));
  EXPECT_NE(back.nameCup.find("bad "), std::string::npos);
}

TEST(JsonRecord, NestedRecordsAndListsOfRecordsRoundTrip) {
  Outer o;
  o.id = "wrapped";
  o.inner.count = 5;
  // Element 0 keeps its defaults and only element 1 is changed, so entries that were swapped or
  // merged would show.
  o.list.resize(2);
  o.list[1].ratio = 0.7f;
  o.list[1].flag = true;
  Outer back;
  ASSERT_TRUE(json::Read(json::Write(o), back));
  EXPECT_EQ(back.id, "wrapped");
  EXPECT_EQ(back.inner.count, 5);
  ASSERT_EQ(back.list.size(), 2u);
  EXPECT_EQ(back.list[1].ratio, 0.7f);
  EXPECT_TRUE(back.list[1].flag);
  // Comparing the written text covers every field, including those not checked one by one above.
  EXPECT_EQ(json::Write(back), json::Write(o));
}

}  // namespace
