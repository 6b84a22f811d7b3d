// The game's data files and their one reader: the shipped files read clean,
// and every way an edited file can go wrong is named (file and entry) and
// costs only what it breaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "content/classic/classic_catalogue.h"
#include "content/data/data_reader.h"
#include "content/data/shipped_data.h"
#include "content/gameplay/catalogue.h"
#include "platform/log/log.h"

namespace {

using content::gameplay::Catalogue;
using content::gameplay::ReadCatalogue;

// Reads the catalogue with at most one file swapped, so a problem found can be traced to that
// file. The log level is process-wide and goes back to Info after each test.
class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Log::SetMinimumLevel(platform::LogLevel::Error); }
  void TearDown() override { platform::Log::SetMinimumLevel(platform::LogLevel::Info); }

  // The shipped files, with `file` replaced by `text`.
  static Catalogue ReadWith(const std::string& file, const std::string& text) {
    // The reader asks for files by name through this function. The view it gets points into
    // `text`, which outlives the call to ReadCatalogue.
    return ReadCatalogue([&](std::string_view name) {
      return name == file ? std::string_view(text) : content::data::ShippedText(name);
    });
  }
};

TEST_F(DataFilesTest, TheShippedFilesReadWithoutAProblem) {
  const Catalogue catalogue = ReadCatalogue(content::data::ShippedText);
  // GoogleTest evaluates the streamed message only on failure, so front() is never called on an
  // empty list here.
  EXPECT_TRUE(catalogue.problems.empty()) << catalogue.problems.front();
  EXPECT_EQ(catalogue.Unusable(), "");
  // These counts follow the shipped files and change when an entry is added or removed. The
  // bad-file test below relies on the same 20 toppings and 8 stickers.
  EXPECT_EQ(catalogue.cups.size(), 6u);
  EXPECT_EQ(catalogue.taps.size(), 6u);
  EXPECT_EQ(catalogue.toppings.size(), 20u);
  EXPECT_EQ(catalogue.stickers.size(), 8u);
  EXPECT_EQ(catalogue.praiseWords.size(), 4u);
  EXPECT_EQ(catalogue.endOfDrinkTexts.size(), 10u);
  for (const char* file : {"cups.json", "taps.json", "toppings.json", "stickers.json", "praise.json",
                           "drink_texts.json", "classic_levels.json"})
    EXPECT_FALSE(content::data::ShippedText(file).empty()) << file;
  // An unknown name gives empty text rather than an error, and the reader reports empty text as
  // "missing or empty".
  EXPECT_TRUE(content::data::ShippedText("no_such_file.json").empty());
}

// One row of the bad-file table. The struct holds bare pointers, so the text behind them must live
// as long as the table.
struct BadFile {
  const char* file;
  const char* text;
  const char* problem;  // what the one problem says, file and entry included
  size_t kept;          // entries of that file that survive
};

// The two praise lists are added together because they share one file. Any name not listed above
// also ends up here.
size_t Kept(const Catalogue& c, const std::string& file) {
  if (file == "cups.json") return c.cups.size();
  if (file == "taps.json") return c.taps.size();
  if (file == "toppings.json") return c.toppings.size();
  if (file == "stickers.json") return c.stickers.size();
  return c.praiseWords.size() + c.endOfDrinkTexts.size();
}

// A cup entry whole but for what `fields` changes (JSON members, each
// replacing the one of that key).
std::string Cup(const std::string& name, const std::string& fields = "") {
  // `fields` goes in as it stands, so it must end in a comma and a space when it is not empty.
  // Cup("A", "\"lock\": \"Later\", ") gives the name, that lock and then the five other default
  // members.
  std::string out = R"({"name": ")" + name + R"(", )" + fields;
  for (const char* member :
       {R"("lock": "UnLock")", R"("kind": "Tumbler")", R"("outer": [{"h": 0, "hw": 0.6}, {"h": 2, "hw": 0.7}])",
        R"("wall": 0.07)", R"("innerBottom": 0.16)", R"("tint": {"r": 1, "g": 1, "b": 1, "a": 1})"}) {
    // The key keeps its quotation marks, as in "wall" with both quotes, so it cannot match part of
    // a longer key in `fields`.
    const std::string key = std::string(member).substr(0, std::string(member).find(':'));
    if (fields.find(key) == std::string::npos) out += std::string(member) + ", ";
  }
  // Cuts the two characters of the last separator, since JSON allows no trailing comma.
  return out.substr(0, out.size() - 2) + "}";
}

std::string Cups(const std::string& entries) { return R"({"cups": [)" + entries + "]}"; }

// Each text breaks one thing and must raise exactly one problem, which shows that a fault is not
// reported twice and does not spill over into its neighbours.
TEST_F(DataFilesTest, ABadFileOrEntryIsNamedAndLeftOut) {
  const std::string a = Cup("A");
  // The strings are kept in this array because the table below stores their c_str() pointers. The
  // table picks them by index, so a new one belongs at the end. Where numbers matter they cross a
  // limit: heights of 1 and 1 do not rise, a half width of 0.05 is less than the 0.07 wall, and a
  // floor at 3 lies above an outline that ends at 2.
  const std::string cupLists[] = {
      Cups(a + ", 7"),
      Cups(a + R"(, {"name": "B"})"),
      Cups(Cup("A", R"("lock": "Later", )") + ", " + Cup("B")),
      Cups(Cup("A", R"("kind": "Bucket", )") + ", " + Cup("B")),
      Cups(Cup("", "") + ", " + Cup("B")),
      Cups(a + ", " + Cup("A")),
      Cups(Cup("A", R"("outer": [{"h": 0, "hw": 0.6}], )") + ", " + Cup("B")),
      Cups(Cup("A", R"("outer": [{"h": 1, "hw": 0.6}, {"h": 1, "hw": 0.7}], )") + ", " + Cup("B")),
      Cups(Cup("A", R"("outer": [{"h": 0, "hw": 0.05}, {"h": 2, "hw": 0.7}], )") + ", " + Cup("B")),
      Cups(Cup("A", R"("innerBottom": 3, )") + ", " + Cup("B")),
      Cups(Cup("A", R"("outer": [{"h": 0}, {"h": 2, "hw": 0.7}], )") + ", " + Cup("B")),
  };
  // The last column shows how far the damage reaches. A file that cannot be read as a whole keeps
  // 0 entries, while a cup list with one bad entry keeps the other. In many lists the bad cup
  // stands first and a good "B" follows, which proves that reading goes on past the fault. For a
  // name used twice, the first holder stays and cups[1] is dropped.
  const BadFile cases[] = {
      {"cups.json", "", "data/cups.json: the file: missing or empty", 0},
      {"cups.json", "{\"cups\": [", "data/cups.json: the file: not valid JSON", 0},
      {"cups.json", "[1, 2]", "data/cups.json: the file: not a JSON object", 0},
      {"cups.json", "{}", "data/cups.json: \"cups\": missing", 0},
      {"cups.json", "{\"cups\": {}}", "data/cups.json: \"cups\": not a list", 0},
      {"cups.json", cupLists[0].c_str(), "data/cups.json: cups[1]: not an object", 1},
      {"cups.json", cupLists[1].c_str(), "data/cups.json: cups[1] \"B\": no \"lock\"; left out", 1},
      {"cups.json", cupLists[2].c_str(), "data/cups.json: cups[0] \"A\": unknown lock \"Later\"; left out", 1},
      {"cups.json", cupLists[3].c_str(), "data/cups.json: cups[0] \"A\": unknown kind \"Bucket\"; left out", 1},
      {"cups.json", R"({"cups": [{"name": 5, "lock": "UnLock"}]})", "data/cups.json: cups[0]: \"name\" is not a string",
       0},
      {"cups.json", cupLists[4].c_str(), "data/cups.json: cups[0] \"\": empty name; left out", 1},
      {"cups.json", cupLists[5].c_str(), "data/cups.json: cups[1] \"A\": the name is already taken; left out", 1},
      {"cups.json", cupLists[6].c_str(), "data/cups.json: cups[0] \"A\": an outline of fewer than two points", 1},
      {"cups.json", cupLists[7].c_str(), "data/cups.json: cups[0] \"A\": outline heights that do not rise", 1},
      {"cups.json", cupLists[8].c_str(), "data/cups.json: cups[0] \"A\": an outline half width not between", 1},
      {"cups.json", cupLists[9].c_str(), "data/cups.json: cups[0] \"A\": a floor outside the outline", 1},
      {"cups.json", cupLists[10].c_str(), "data/cups.json: cups[0] \"A\": \"outer\"[0]: no \"hw\"; left out", 1},
      {"taps.json", R"({"taps": [{"label": "x", "color": {"r": 1, "g": 0, "b": 0}, "lock": "UnLock"}]})",
       "data/taps.json: taps[0] \"x\": \"color\": no \"a\"", 0},
      {"taps.json", R"({"taps": [{"label": "x", "color": {"r": 2, "g": 0, "b": 0, "a": 1}, "lock": "UnLock"}]})",
       "data/taps.json: taps[0] \"x\": a colour channel outside 0 to 1", 0},
      {"toppings.json",
       R"({"toppings": [{"name": "T", "panel": "Soup", "lock": "UnLock", "shape": "Box", "color": "#ffffff", "accent": "#ffffff", "size": 0.3}]})",
       "data/toppings.json: toppings[0] \"T\": unknown panel \"Soup\"", 0},
      {"toppings.json",
       R"({"toppings": [{"name": "T", "panel": "Ice", "lock": "UnLock", "shape": "Cone", "color": "#ffffff", "accent": "#ffffff", "size": 0.3}]})",
       "data/toppings.json: toppings[0] \"T\": unknown shape \"Cone\"", 0},
      {"toppings.json",
       R"({"toppings": [{"name": "T", "panel": "Ice", "lock": "UnLock", "shape": "Box", "color": "white", "accent": "#ffffff", "size": 0.3}]})",
       "data/toppings.json: toppings[0] \"T\": a colour that is not \"#rrggbb\"", 0},
      {"toppings.json",
       R"({"toppings": [{"name": "T", "panel": "Ice", "lock": "UnLock", "shape": "Box", "color": "#ffffff", "accent": "#ffffff", "size": -1}]})",
       "data/toppings.json: toppings[0] \"T\": a size outside 0.01 to 5", 0},
      {"toppings.json",
       R"({"toppings": [{"name": "T", "panel": "Ice", "lock": "UnLock", "shape": "Box", "color": "#ffffff", "accent": "#ffffff", "size": "big"}]})",
       "data/toppings.json: toppings[0] \"T\": \"size\" is not a number", 0},
      {"stickers.json", R"({"stickers": [{"name": "S", "lock": 1}]})",
       "data/stickers.json: stickers[0] \"S\": \"lock\" is not a string", 0},
      {"praise.json", R"({"praiseWords": [], "endOfDrinkTexts": ["Yum", 3]})",
       "data/praise.json: endOfDrinkTexts[1]: not a string; left out", 1},
      {"praise.json",
       R"({"praiseWords": [{"name": "P", "text": "Hi", "top": "#fff", "bottom": "#000000"}], "endOfDrinkTexts": []})",
       "data/praise.json: praiseWords[0] \"P\": a colour that is not \"#rrggbb\"", 0},
  };
  for (const BadFile& bad : cases) {
    SCOPED_TRACE(std::string(bad.file) + ": " + bad.text);
    const Catalogue catalogue = ReadWith(bad.file, bad.text);
    // Joins the messages so that a wrong count prints what was reported.
    std::string all;
    for (const std::string& problem : catalogue.problems) all += problem + "\n";
    // Must be an ASSERT, because the next check reads problems[0].
    ASSERT_EQ(catalogue.problems.size(), 1u) << all;
    // Looks for a part of the message, so a row may give just its beginning, as the half width row
    // does.
    EXPECT_NE(catalogue.problems[0].find(bad.problem), std::string::npos) << catalogue.problems[0];
    EXPECT_EQ(Kept(catalogue, bad.file), bad.kept);
    // The other files are untouched by one file's fault.
    if (std::string(bad.file) != "toppings.json") {
      // Still the shipped count, because ReadWith replaced another file.
      EXPECT_EQ(catalogue.toppings.size(), 20u);
    }
    if (std::string(bad.file) != "stickers.json") {
      EXPECT_EQ(catalogue.stickers.size(), 8u);
    }
  }
}

TEST_F(DataFilesTest, WithoutACupOrATapTheCatalogueIsUnusableAndSaysWhichFile) {
  // An empty list is valid, yet it leaves nothing to choose from. Unusable answers with a sentence
  // naming the file, or with an empty string when play is possible; a single cup is enough for
  // that.
  EXPECT_EQ(ReadWith("cups.json", R"({"cups": []})").Unusable(), "data/cups.json offers no cup");
  EXPECT_EQ(ReadWith("cups.json", Cups(Cup("A"))).Unusable(), "");
  EXPECT_EQ(ReadWith("taps.json", "not json").Unusable(), "data/taps.json offers no tap");
  // Losing every topping or sticker leaves a playable screen with empty panels.
  EXPECT_EQ(ReadWith("toppings.json", "").Unusable(), "");
  EXPECT_EQ(ReadWith("stickers.json", "").Unusable(), "");
}

TEST_F(DataFilesTest, AMissingOrBadTextKeepsItsBuiltInWords) {
  // Puts three situations into one file: a good text, one of the wrong type, and four that are
  // absent. Each is settled by itself, so the good one is taken even though the others fall back.
  const Catalogue catalogue = ReadWith("drink_texts.json", R"({"done": "OK", "finish": 3})");
  EXPECT_EQ(catalogue.texts.done, "OK");
  EXPECT_EQ(catalogue.texts.finish, "Finish");
  EXPECT_EQ(catalogue.texts.pour, "Tip your phone to drink!");
  ASSERT_EQ(catalogue.problems.size(), 5u);  // finish is no string; pour, shake, remove and drink are missing
  // Index 2 also fixes the order of the reports: two of the absent texts are named before this
  // one.
  EXPECT_EQ(catalogue.problems[2],
            "data/drink_texts.json: the file: \"finish\" is not a string; kept the built-in one");
}

TEST_F(DataFilesTest, TheClassicLevelsGoThroughTheSameReader) {
  using content::classic::ClassicCatalogue;
  const ClassicCatalogue shipped = ClassicCatalogue::FromJson(content::data::ShippedText(ClassicCatalogue::kDataFile));
  EXPECT_EQ(shipped.components.size(), 24u);
  EXPECT_EQ(shipped.glasses.size(), 8u);
  EXPECT_TRUE(shipped.problems.empty()) << shipped.problems.front();
  // Input of the wrong shape gives an empty catalogue instead of an exception, and so does a
  // member that is absent, as the glasses are in the next check.
  EXPECT_TRUE(ClassicCatalogue::FromJson("[]").components.empty());
  EXPECT_TRUE(ClassicCatalogue::FromJson(R"({"components": []})").glasses.empty());
  // Levels name components by place, so a bad one stays where it is.
  const ClassicCatalogue bad = ClassicCatalogue::FromJson(
      R"({"dataGame": {}, "components": [{"name": "Ice", "kind": "ice", "color": {"r": 1, "g": 1, "b": 1, "a": 1},
          "size": 0.3, "density": 1}, {"name": "Kiwi", "kind": "slice", "size": "big"}], "glasses": []})");
  // Both entries stay, unlike in the cup list, where a bad one is dropped. Removing one here would
  // shift the places that levels refer to. The ASSERT guards the reads of components[1].
  ASSERT_EQ(bad.components.size(), 2u);
  EXPECT_EQ(bad.components[1].name, "Kiwi");
  EXPECT_EQ(bad.components[1].size, 0.3f) << "the built-in size";
  // Each line is searched for in full but in any position, so the reader may report further
  // problems without failing the test. The last two come from the counts: 2 components against 24
  // and 0 glasses against 8.
  const std::vector<std::string> expected = {
      "data/classic_levels.json: components[1] \"Kiwi\": no \"color\"; read with the built-in values",
      "data/classic_levels.json: \"components\": 2 listed, not 24",
      "data/classic_levels.json: \"glasses\": 0 listed, not 8"};
  for (const std::string& line : expected)
    EXPECT_NE(std::find(bad.problems.begin(), bad.problems.end(), line), bad.problems.end()) << line;
}

}  // namespace
