#pragma once
// Label: a rich-text label laid out in its element's rectangle.
//
// - Tags <b>, <color=...> (see render/rich_text.h) style parts of the text
//   when RichText() is on; they take no character positions.
// - MaxVisibleCharacters() shows only the first n characters (spaces and
//   line breaks count, tags do not): typewriter reveals and the loading
//   caption. A negative count (the default) shows everything.
// - The tint's colour is the text's base colour; its alpha, a button's
//   transition tint and the fade groups multiply every glyph, so fading a
//   label never lays it out again.
// - Outline and drop shadow keep labels readable over busy art; the shadow
//   multiplies the glyph colours by its colour.
// - Labels are not raycast targets unless asked: a caption over a button
//   must not stop presses reaching it.
// - Without the font files the label draws nothing (the font atlas logs).
#include <memory>
#include <string>

#include "platform/render/text_layout.h"
#include "platform/render/text_style.h"
#include "platform/ui/graphic.h"

namespace platform {
class FontAtlas;
}

namespace platform::ui {

class Label final : public Graphic {
 public:
  Label() : Graphic(false) {}

  const std::string& Text() const { return text_; }
  void Text(std::string text);
  float FontSize() const { return style_.fontSize; }
  void FontSize(float size);
  bool Bold() const { return style_.bold; }
  void Bold(bool v);
  HorizontalAlign Horizontal() const { return style_.horizontal; }
  VerticalAlign Vertical() const { return style_.vertical; }
  void Alignment(HorizontalAlign h, VerticalAlign v);
  bool Wrap() const { return style_.wrap; }
  void Wrap(bool v);
  // Shrinks the text down to this size until it fits (0: never).
  float MinFontSize() const { return style_.minFontSize; }
  void MinFontSize(float size);
  float LineSpacing() const { return style_.lineSpacing; }
  void LineSpacing(float spacing);
  bool RichText() const { return style_.richText; }
  void RichText(bool v);

  int MaxVisibleCharacters() const { return maxVisible_; }
  void MaxVisibleCharacters(int count) { maxVisible_ = count; }
  // Characters of the text with the tags taken out.
  int CharacterCount() const;
  // Characters actually shown: the count, capped by MaxVisibleCharacters.
  int VisibleCharacterCount() const;

  Color OutlineColor() const { return outlineColor_; }
  float OutlineWidth() const { return outlineWidth_; }
  // Width 0..1 of the glyphs' edge range; 0 turns the outline off.
  void Outline(Color color, float width);
  bool HasShadow() const { return shadow_; }
  void Shadow(Color color, Vec2 offset);
  void ClearShadow() { shadow_ = false; }

  // The size the text needs (wrapped at the element's width when wrapping).
  Vec2 PreferredSize() const override;
  void Draw(const UiDrawContext& context) const override;

 private:
  TextStyle LayoutStyle() const;
  const TextLayout* LayoutFor(Rect box) const;

  std::string text_;
  TextStyle style_{.fontSize = 48, .horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle};
  int maxVisible_ = -1;
  mutable int characterCount_ = -1;  // -1: count again
  Color outlineColor_ = Color::Black();
  float outlineWidth_ = 0;
  bool shadow_ = false;
  Color shadowColor_{0, 0, 0, 0.5f};
  Vec2 shadowOffset_{0, -3};

  mutable std::shared_ptr<const FontAtlas> font_;
  mutable TextLayout layout_;
  mutable bool layoutValid_ = false;
  mutable Rect layoutBox_;
  mutable Color layoutColor_;
};

}  // namespace platform::ui
