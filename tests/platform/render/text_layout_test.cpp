/*
 * Measures and lays out text with the default font and checks the geometry mostly by relations
 * between results, since exact glyph sizes depend on the font. Measure gives a size without a box,
 * while Build places glyph quads in a box whose y axis points up. The fixture fetches the font for
 * each test, and the alignment table runs on that same fixture.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running, so the tests can dereference font_ without a
  // check of their own.
  void SetUp() override {
    font_ = FontAtlas::Default();
    if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
  }
  float Width(const char* text, TextStyle style = {}) const { return TextLayout::Measure(*font_, text, style).x; }
  std::shared_ptr<const FontAtlas> font_;
};

TEST_F(TextLayoutTest, MeasuresWidthAndHeight) {
  TextStyle style{.fontSize = 40};
  EXPECT_EQ(Width("", style), 0);
  EXPECT_GT(Width("Hello", style), Width("Hell", style));
  EXPECT_NEAR(Width("Hello", {.fontSize = 80}), 2 * Width("Hello", style), 1e-3);
  // Trailing spaces do not widen a line.
  EXPECT_FLOAT_EQ(Width("Hi   ", style), Width("Hi", style));

  const Vec2 one = TextLayout::Measure(*font_, "A", style);
  const Vec2 two = TextLayout::Measure(*font_, "A\nB", style);
  const Vec2 three = TextLayout::Measure(*font_, "A\nB\nC", style);
  EXPECT_GT(one.y, 30);
  EXPECT_LT(one.y, 60);
  EXPECT_NEAR(three.y - two.y, two.y - one.y, 1e-3);  // one line height per line
  EXPECT_GT(Width("Bold", {.fontSize = 40, .bold = true}), Width("Bold", style));
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
  TextStyle style{.fontSize = 100};
  // Single letters have no neighbour to be kerned against, so the sum of their widths is the width
  // without kerning.
  EXPECT_LT(Width("AV", style), Width("A", style) + Width("V", style));
}

TEST_F(TextLayoutTest, TagsTakeNoRoom) {
  TextStyle style{.fontSize = 40};
  EXPECT_FLOAT_EQ(Width("<color=#FF0000>Red</color>", style), Width("Red", style));
  style.richText = false;
  EXPECT_GT(Width("<b>x</b>", style), Width("x", style));
}

TEST_F(TextLayoutTest, MissingGlyphsDrawAsQuestionMarks) {
  // The three bytes are one character in UTF-8, so one question mark stands in for them, not
  // three.
  EXPECT_FLOAT_EQ(Width("\xE4\xB8\xAD"), Width("?"));  // a CJK character the atlas lacks
}

struct AlignCase {
  HorizontalAlign horizontal;
  VerticalAlign vertical;
  float expectedLeft;    // of the text bounds, as a fraction of the free width
  float expectedBottom;  // as a fraction of the free height
};

// TextLayoutTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TextAlignment : public TextLayoutTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, PlacesTheTextInTheBox) {
  const AlignCase c = GetParam();
  const Rect box{100, 200, 600, 300};
  const TextStyle style{.fontSize = 40, .horizontal = c.horizontal, .vertical = c.vertical};
  const TextLayout layout = TextLayout::Build(*font_, "Align me", style, box);
  const Rect b = layout.Bounds();
  // For text 200 wide, the free width is 400 and a centred line starts at 100 + 0.5 * 400 = 300.
  // As y points up, Top means a bottom fraction of 1.
  EXPECT_NEAR(b.x, box.x + c.expectedLeft * (box.width - b.width), 0.01f);
  EXPECT_NEAR(b.y, box.y + c.expectedBottom * (box.height - b.height), 0.01f);
  // Glyphs sit inside the text bounds, give or take the distance-field margin.
  const float margin = 40 * font_->Padding() / font_->BakeSize() + 0.01f;
  for (const GlyphQuad& g : layout.Glyphs()) {
    EXPECT_GE(g.quad.x, b.x - margin);
    EXPECT_LE(g.quad.x + g.quad.width, b.x + b.width + margin);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment,
                         ::testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Top, 0, 1},
                                           AlignCase{HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
                                           AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, 1, 0},
                                           AlignCase{HorizontalAlign::Center, VerticalAlign::Top, 0.5f, 1},
                                           AlignCase{HorizontalAlign::Right, VerticalAlign::Middle, 1, 0.5f}));

TEST_F(TextLayoutTest, EachLineIsAlignedOnItsOwn) {
  const TextStyle style{.fontSize = 40, .horizontal = HorizontalAlign::Center};
  const TextLayout layout = TextLayout::Build(*font_, "WWWWWW\ni", style, {0, 0, 1000, 200});
  ASSERT_EQ(layout.LineCount(), 2);
  // The last glyph is the narrow i. It must be centred near 1000 / 2 = 500; aligning the block as
  // a whole would put it under the first W.
  const GlyphQuad& i = layout.Glyphs().back();
  EXPECT_NEAR(i.quad.x + i.quad.width * 0.5f, 500, 10);
}

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheBoxWidth) {
  const char* text = "the quick brown fox jumps over the lazy dog";
  const Rect box{0, 0, 250, 1000};
  const TextLayout unwrapped = TextLayout::Build(*font_, text, {.fontSize = 30}, box);
  EXPECT_EQ(unwrapped.LineCount(), 1);
  const TextLayout wrapped = TextLayout::Build(*font_, text, {.fontSize = 30, .wrap = true}, box);
  EXPECT_GT(wrapped.LineCount(), 2);
  EXPECT_LE(wrapped.Size().x, box.width);
  // Words are not split: every new line starts right after a space.
  const auto& glyphs = wrapped.Glyphs();
  int lineStarts = 0;
  for (size_t i = 1; i < glyphs.size(); ++i) {
    // Within a line x grows, so a step back to the left marks a new line. The first line has no
    // such step, hence LineCount() - 1 below. The text is plain ASCII without tags, so charIndex
    // can index it directly.
    if (glyphs[i].quad.x >= glyphs[i - 1].quad.x) continue;
    ++lineStarts;
    EXPECT_EQ(text[glyphs[i].charIndex - 1], ' ') << "line starting at character " << glyphs[i].charIndex;
  }
  EXPECT_EQ(lineStarts, wrapped.LineCount() - 1);
  // A word longer than the box is broken at a character instead.
  const TextLayout longWord =
      TextLayout::Build(*font_, "Supercalifragilistic", {.fontSize = 30, .wrap = true}, {0, 0, 100, 500});
  EXPECT_GT(longWord.LineCount(), 1);
  EXPECT_LE(longWord.Size().x, 100);
}

TEST_F(TextLayoutTest, CountsCharactersWithoutTagsAndIndexesGlyphs) {
  const TextLayout layout =
      TextLayout::Build(*font_, "<b>Hi</b> <color=#ff0000>you</color>\nok", {.fontSize = 30}, {0, 0, 500, 200});
  // "Hi you\nok": spaces and the line break are characters too.
  EXPECT_EQ(layout.CharacterCount(), 9);
  std::vector<int> indices;
  for (const GlyphQuad& g : layout.Glyphs()) indices.push_back(g.charIndex);
  // Indices 2 and 6 are the space and the line break, which count as characters but have no quad.
  // Glyph 2 is therefore character 3, the red y.
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 3, 4, 5, 7, 8}));
  EXPECT_EQ(layout.Glyphs()[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(layout.Glyphs()[0].color, Color::White());
}

TEST_F(TextLayoutTest, ShrinksToFitDownToTheMinimumSize) {
  const Rect box{0, 0, 200, 60};
  const char* text = "A rather long label";
  TextStyle style{.fontSize = 50};
  // With minFontSize at its default the text keeps its size even though it does not fit.
  EXPECT_FLOAT_EQ(TextLayout::Build(*font_, text, style, box).FontSize(), 50);
  style.minFontSize = 10;
  const TextLayout fitted = TextLayout::Build(*font_, text, style, box);
  EXPECT_LT(fitted.FontSize(), 50);
  EXPECT_GE(fitted.FontSize(), 10);
  EXPECT_LE(fitted.Size().x, box.width + 1e-3f);
  // Short text is left at its size.
  EXPECT_FLOAT_EQ(TextLayout::Build(*font_, "ok", style, box).FontSize(), 50);
  // Nothing fits: the minimum wins.
  style.minFontSize = 40;
  EXPECT_FLOAT_EQ(TextLayout::Build(*font_, text, style, box).FontSize(), 40);
}

}  // namespace
}  // namespace platform
