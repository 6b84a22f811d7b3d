/*
 * Checks how ParseRichText turns tagged UTF-8 text into characters that each carry a colour and a
 * bold mark. The table compares just the characters left once tags are gone; later tests read the
 * style of each character, and the last one tries the colour parser by itself.
 */
#include "platform/render/rich_text.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

constexpr Color kBase{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{1, 0, 0, 1};

std::u32string Codepoints(const std::vector<RichChar>& chars) {
  std::u32string out;
  for (const RichChar& c : chars) out += c.codepoint;
  return out;
}

struct StripCase {
  const char* input;
  std::u32string shown;
};

class RichTextStrip : public ::testing::TestWithParam<StripCase> {};

TEST_P(RichTextStrip, KeepsOnlyTheCharactersShown) {
  EXPECT_EQ(Codepoints(ParseRichText(GetParam().input, true, kBase)), GetParam().shown) << GetParam().input;
}

// A tag that cannot be used stays as text, but a closing tag with nothing to close disappears;
// that is why the case with the bad colour still loses its closing tag. Broken UTF-8 becomes
// U+FFFD: one for each of the two bytes of a cut-off sequence, but a single one for the overlong
// pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextStrip,
    ::testing::Values(
        StripCase{"plain", U"plain"}, StripCase{"<b>bold</b> text", U"bold text"},
        StripCase{"<color=#FF0000>red</color>!", U"red!"}, StripCase{"<COLOR=#ff0000>case</COLOR>", U"case"},
        StripCase{"<color=\"#00ff00\">quoted</color>", U"quoted"}, StripCase{"1 < 2 and 3 > 2", U"1 < 2 and 3 > 2"},
        StripCase{"<color=#zzzzzz>x</color>", U"<color=#zzzzzz>x"},  // bad colour stays text
        StripCase{"<color=#ff0000 never closed", U"<color=#ff0000 never closed"},
        StripCase{"<i>unknown</i>", U"<i>unknown</i>"}, StripCase{"</b></color>stray", U"stray"},
        StripCase{"line\nbreak", U"line\nbreak"}, StripCase{"", U""},
        StripCase{"caf\xC3\xA9 \xE2\x80\xA6", U"caf\u00E9 \u2026"}, StripCase{"bad \xFF byte", U"bad \uFFFD byte"},
        StripCase{"cut \xE2\x80", U"cut \uFFFD\uFFFD"}, StripCase{"overlong \xC0\xAF", U"overlong \uFFFD"}));

TEST(RichText, TagsOffKeepsEverythingLiteral) {
  EXPECT_EQ(Codepoints(ParseRichText("<b>x</b>", false, kBase)), U"<b>x</b>");
}

TEST(RichText, ColoursNestAndRestore) {
  // The closing tag after c returns to red, not to the base colour, so open colours have to be
  // kept as a stack.
  const auto chars = ParseRichText("a<color=#FF0000>b<color=#0000FF80>c</color>d</color>e", true, kBase);
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_EQ(chars[0].color, kBase);
  EXPECT_EQ(chars[1].color, kRed);
  EXPECT_FLOAT_EQ(chars[2].color.b, 1);
  EXPECT_NEAR(chars[2].color.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(chars[3].color, kRed);
  EXPECT_EQ(chars[4].color, kBase);
}

TEST(RichText, BoldNestsAndAddsToTheBaseStyle) {
  // The first closing tag leaves d bold because the outer pair is still open; a plain on/off flag
  // would end bold there.
  const auto chars = ParseRichText("a<b>b<b>c</b>d</b>e", true, kBase);
  ASSERT_EQ(chars.size(), 5u);
  EXPECT_FALSE(chars[0].bold);
  EXPECT_TRUE(chars[1].bold);
  EXPECT_TRUE(chars[2].bold);
  EXPECT_TRUE(chars[3].bold);
  EXPECT_FALSE(chars[4].bold);
  for (const RichChar& c : ParseRichText("all", true, kBase, true)) EXPECT_TRUE(c.bold);
}

TEST(RichText, ColourNamesAndShortHex) {
  Color c;
  ASSERT_TRUE(ParseColorName("white", c));
  EXPECT_EQ(c, Color::White());
  ASSERT_TRUE(ParseColorName("#f00", c));
  EXPECT_EQ(c, kRed);
  EXPECT_FALSE(ParseColorName("#12345", c));
  EXPECT_FALSE(ParseColorName("chartreuse-ish", c));
}

}  // namespace
}  // namespace platform
