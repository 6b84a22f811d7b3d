/*
 * The setters only record a new value and raise dirty_; the next Layout() call, made directly or
 * through Draw() or CharacterCount(), then rebuilds the layout once, however many setters ran
 * before it. Without a font there is no layout, so the count is 0 and Draw() submits nothing.
 */
#include "platform/render/text_renderer.h"

#include "platform/render/renderer2d.h"

namespace platform {

void TextRenderer::Text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void TextRenderer::Style(const TextStyle& style) {
  style_ = style;
  dirty_ = true;
}

void TextRenderer::BoxSize(Vec2 size) {
  boxSize_ = size;
  dirty_ = true;
}

void TextRenderer::Pivot(Vec2 pivot) {
  pivot_ = pivot;
  dirty_ = true;
}

void TextRenderer::SetColor(Color color) {
  style_.color = color;
  dirty_ = true;  // the colour is baked into the glyphs that have no colour tag
}

const TextLayout* TextRenderer::Layout() {
  // Asked again on each call while no font is held; dirty_ stays set meanwhile, so the first call
  // that gets a font builds the layout.
  if (!font_) font_ = FontAtlas::Default();
  if (!font_) return nullptr;
  if (dirty_) {
    layout_ = TextLayout::Build(*font_, text_, style_, LocalBox());
    dirty_ = false;
  }
  return &layout_;
}

int TextRenderer::CharacterCount() {
  const TextLayout* layout = Layout();
  return layout ? layout->CharacterCount() : 0;
}

void TextRenderer::Draw(Renderer2D& renderer, const DrawContext& context) {
  const TextLayout* layout = Layout();
  if (!layout || alpha_ <= 0) return;
  TextDraw text;
  text.font = font_.get();
  text.layout = layout;
  text.transform = context.world;
  // Alpha travels in the tint, outside the layout, so fading text does not force a rebuild.
  text.tint = {1, 1, 1, alpha_};
  text.visibleCharacters = visibleCharacters_;
  text.outlineColor = outlineColor_;
  text.outlineWidth = outlineWidth_;
  text.sortKey = context.sortKey;
  renderer.Draw(text);
}

}  // namespace platform
