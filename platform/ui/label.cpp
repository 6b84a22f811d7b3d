/*
 * Draws a block of text, laying it out again only when something that shapes it has changed. The
 * setters for text and style clear a validity flag, and LayoutFor rebuilds the cached layout at
 * the next draw if the flag is down or the box or tint colour differs. Outline, shadow, alpha and
 * the visible character limit are applied at draw time, so changing them keeps the cache.
 */
#include "platform/ui/label.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/font_atlas.h"
#include "platform/render/renderer2d.h"
#include "platform/render/rich_text.h"
#include "platform/render/text_draw.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void Label::Text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  characterCount_ = -1;
  layoutValid_ = false;
}

void Label::FontSize(float size) {
  // A size of zero or below keeps the previous one.
  style_.fontSize = size > 0 ? size : style_.fontSize;
  layoutValid_ = false;
}
void Label::Bold(bool v) {
  style_.bold = v;
  layoutValid_ = false;
}
void Label::Alignment(HorizontalAlign h, VerticalAlign v) {
  style_.horizontal = h;
  style_.vertical = v;
  layoutValid_ = false;
}
void Label::Wrap(bool v) {
  style_.wrap = v;
  layoutValid_ = false;
}
void Label::MinFontSize(float size) {
  style_.minFontSize = std::max(0.f, size);
  layoutValid_ = false;
}
void Label::LineSpacing(float spacing) {
  style_.lineSpacing = spacing;
  layoutValid_ = false;
}
void Label::RichText(bool v) {
  style_.richText = v;
  // The count depends on whether tags are parsed, so it is cleared along with the layout.
  characterCount_ = -1;
  layoutValid_ = false;
}

void Label::Outline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::clamp(width, 0.f, 1.f);
}

void Label::Shadow(Color color, Vec2 offset) {
  shadow_ = true;
  shadowColor_ = color;
  shadowOffset_ = offset;
}

int Label::CharacterCount() const {
  // The base colour passed here does not matter, since only the number of parsed characters is
  // used.
  if (characterCount_ < 0)
    characterCount_ = static_cast<int>(ParseRichText(text_, style_.richText, Color::White()).size());
  return characterCount_;
}

int Label::VisibleCharacterCount() const {
  const int count = CharacterCount();
  return maxVisible_ < 0 ? count : std::min(maxVisible_, count);
}

TextStyle Label::LayoutStyle() const {
  TextStyle s = style_;
  const Color tint = Tint();
  // Alpha is fixed at 1 and left out of the cached layout; Draw applies the real one.
  s.color = {tint.r, tint.g, tint.b, 1};
  return s;
}

const TextLayout* Label::LayoutFor(Rect box) const {
  if (!font_) font_ = FontAtlas::Default();
  if (!font_) return nullptr;
  const Color tint = Tint();
  const Color rgb{tint.r, tint.g, tint.b, 1};
  if (!layoutValid_ || !(box == layoutBox_) || !(rgb == layoutColor_)) {
    layout_ = TextLayout::Build(*font_, text_, LayoutStyle(), box);
    layoutBox_ = box;
    layoutColor_ = rgb;
    layoutValid_ = true;
  }
  return &layout_;
}

Vec2 Label::PreferredSize() const {
  if (!font_) font_ = FontAtlas::Default();
  if (!font_) return {};
  float width = 0;
  if (style_.wrap)
    if (const RectTransform* rt = GetRectTransform()) width = rt->Size().x;
  return TextLayout::Measure(*font_, text_, LayoutStyle(), width);
}

void Label::Draw(const UiDrawContext& ctx) const {
  if (text_.empty() || maxVisible_ == 0) return;
  const Color transition = TransitionTint();
  const float alpha = Tint().a * transition.a * ctx.alpha;
  if (alpha <= 0) return;
  const TextLayout* layout = LayoutFor(ctx.rect);
  if (!layout) return;
  TextDraw d;
  d.font = font_.get();
  d.layout = layout;
  d.visibleCharacters = maxVisible_;
  // The shadow goes first so the text lands on top. A shadow alpha of 0.5 under a label alpha of
  // 0.5 is drawn at 0.25.
  if (shadow_) {
    d.transform = ctx.toScreen * Affine2::Translate(shadowOffset_);
    d.tint = {shadowColor_.r, shadowColor_.g, shadowColor_.b, shadowColor_.a * alpha};
    ctx.renderer.Draw(d);
  }
  d.transform = ctx.toScreen;
  // The tint's colour is already in the layout, so passing it again here would apply it twice.
  d.tint = {transition.r, transition.g, transition.b, alpha};
  d.outlineColor = outlineColor_;
  d.outlineWidth = outlineWidth_;
  ctx.renderer.Draw(d);
}

}  // namespace platform::ui
