#pragma once
// Text in the scene (world units), laid out in a box centred on the object
// (or placed by the pivot), with rich-text tags, alignment, outline and a
// visible-character count for typewriter reveals. The layout is kept until
// the text, style or box changes; glyphs come from the shared font atlas.
#include <memory>
#include <string>

#include "platform/render/drawable.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_style.h"

namespace platform {

class TextRenderer : public Drawable {
 public:
  TextRenderer() = default;
  TextRenderer(std::string text, TextStyle style, Vec2 boxSize)
      : text_(std::move(text)), style_(style), boxSize_(boxSize) {}

  const std::string& Text() const { return text_; }
  void Text(std::string text);
  const TextStyle& Style() const { return style_; }
  void Style(const TextStyle& style);
  Vec2 BoxSize() const { return boxSize_; }
  void BoxSize(Vec2 size);
  Vec2 Pivot() const { return pivot_; }
  void Pivot(Vec2 pivot);
  Color GetColor() const { return style_.color; }
  void SetColor(Color color);

  // Characters shown (tags excluded, spaces included); < 0 shows all.
  int VisibleCharacters() const { return visibleCharacters_; }
  void VisibleCharacters(int count) { visibleCharacters_ = count; }
  int CharacterCount();

  Color OutlineColor() const { return outlineColor_; }
  float OutlineWidth() const { return outlineWidth_; }
  void Outline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
  }

  // The current layout (built if needed); nullptr without a font.
  const TextLayout* Layout();

  void Draw(Renderer2D& renderer, const DrawContext& context) override;
  std::optional<Rect> LocalBounds() const override { return LocalBox(); }
  void ApplyAlpha(float alpha) override { alpha_ = alpha; }

 private:
  Rect LocalBox() const { return {-pivot_.x * boxSize_.x, -pivot_.y * boxSize_.y, boxSize_.x, boxSize_.y}; }

  std::string text_;
  TextStyle style_{.fontSize = 0.5f};
  Vec2 boxSize_{4, 1};
  Vec2 pivot_{0.5f, 0.5f};
  int visibleCharacters_ = -1;
  Color outlineColor_ = Color::Black();
  float outlineWidth_ = 0;
  float alpha_ = 1;
  std::shared_ptr<const FontAtlas> font_;
  TextLayout layout_;
  bool dirty_ = true;
};

}  // namespace platform
