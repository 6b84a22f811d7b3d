#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/quad_draw.h"
#include "platform/render/renderer2d.h"
#include "platform/render/shape_draw.h"
#include "platform/render/sprite_registry.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {
namespace {

// Sprites are authored at 100 pixels per canvas unit's worth of art.
constexpr float kReferencePixelsPerUnit = 100;

// Vertical gradient over the whole image, sampled by height so that separate pieces join without a
// colour step.
struct Colours {
  Color top, bottom;
  Rect span;  // the rectangle the gradient runs over
  Color At(float y) const {
    if (span.height <= 0) return top;
    return Lerp(bottom, top, Clamp01((y - span.y) / span.height));
  }
};

Rect FitAspect(Rect r, float aspect) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  // Too wide for the aspect: keep the height and centre the narrower result. A 200 x 100 rectangle
  // at aspect 1 becomes 100 x 100, moved right by 50.
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// The part `n` (normalised, y up) of a rectangle and of its uv rectangle (v down).
Rect SubRect(Rect r, Rect n) {
  return {r.x + n.x * r.width, r.y + n.y * r.height, n.width * r.width, n.height * r.height};
}
Rect SubUv(Rect uv, Rect n) {
  return {uv.x + n.x * uv.width, uv.y + (1 - n.y - n.height) * uv.height, n.width * uv.width, n.height * uv.height};
}

// One quad of an image: where it goes and which part of the picture it shows.
struct Piece {
  Rect local;
  Rect uv;
};

// The nine pieces of a sliced image, bottom row first: the corners keep their
// natural size (`unitsPerPixel` canvas units a sprite pixel) and the middle
// stretches.
std::array<Piece, 9> SlicedPieces(Rect r, Rect uv, const RectOffset& border, float unitsPerPixel,
                                  const Texture& texture) {
  float left = border.left * unitsPerPixel, right = border.right * unitsPerPixel;
  float top = border.top * unitsPerPixel, bottom = border.bottom * unitsPerPixel;
  // A rectangle smaller than its corners shrinks the corners alike.
  if (left + right > r.width && left + right > 0) {
    const float s = r.width / (left + right);
    left *= s;
    right *= s;
  }
  if (top + bottom > r.height && top + bottom > 0) {
    const float s = r.height / (top + bottom);
    top *= s;
    bottom *= s;
  }
  const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
  const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
  const float us[4] = {uv.x, uv.x + border.left / tw, uv.x + uv.width - border.right / tw, uv.x + uv.width};
  // v runs down: the bottom row of pieces is the bottom of the picture.
  const float vs[4] = {uv.y + uv.height, uv.y + uv.height - border.bottom / th, uv.y + border.top / th, uv.y};
  std::array<Piece, 9> pieces;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      pieces[static_cast<size_t>(j * 3 + i)] = {{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                                                {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}};
  return pieces;
}

// How many strips per quadrant a radial fill needs on screen: one per pixel
// and a half of the quadrant, so the edge's steps stay below a pixel.
int RadialStrips(const UiDrawContext& ctx, Rect r) {
  const float w = ctx.toScreen.ApplyVector({r.width, 0}).Length();
  const float h = ctx.toScreen.ApplyVector({0, r.height}).Length();
  // A quadrant is half the side, so a side of 300 pixels gives 150 / 1.5 = 100 strips. The cap is
  // reached at 384 pixels.
  return std::clamp(static_cast<int>(std::max(w, h) / 3.f), 4, 128);
}

// A round pie (a timer, a cooldown) is the common radial fill: without a
// sprite, an ellipse image fills from this disc so the pie is round.
const Texture* Disc() {
  // Built on the first call and shared by later ones.
  static const std::shared_ptr<Texture> disc = [] {
    constexpr int kSize = 256;
    platform::Image image = platform::Image::Blank(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float dx = x + 0.5f - kSize * 0.5f, dy = y + 0.5f - kSize * 0.5f;
        // Alpha is 1 up to radius 126.5, a half at 127 and 0 from 127.5, which gives a soft rim
        // one pixel wide.
        const float edge = kSize * 0.5f - 1 - std::sqrt(dx * dx + dy * dy);
        image.SetPixel(x, y, {1, 1, 1, Clamp01(edge + 0.5f)});
      }
    return Texture::FromImage(std::move(image));
  }();
  return disc.get();
}

}  // namespace

void Image::SpriteName(const std::string& name) {
  spriteName_ = name;
  // The old sprite must go first, since GetSprite searches only while none is cached.
  sprite_.reset();
  warnedMissing_ = false;
  GetSprite();
}

std::shared_ptr<const Sprite> Image::GetSprite() const {
  // A failed search is repeated on the next call, so a sprite registered later is still found; the
  // warning is given once per assigned name.
  if (!sprite_ && !spriteName_.empty()) {
    if (const SpriteRegistry* registry = SpriteRegistry::Current()) sprite_ = registry->Find(spriteName_);
    if (!sprite_ && !warnedMissing_) {
      warnedMissing_ = true;
      Log::Warn("ui: no sprite named '", spriteName_, "' for '", Owner() ? Owner()->Path() : std::string("?"), "'");
    }
  }
  return sprite_;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  // Read before the move below empties the pointer. A null sprite also clears the name, so no
  // search brings one back.
  spriteName_ = sprite ? sprite->name : std::string();
  sprite_ = std::move(sprite);
  warnedMissing_ = false;
}

Vec2 Image::NativeSize() const {
  const auto sprite = GetSprite();
  if (!sprite) return {};
  const float k =
      kReferencePixelsPerUnit / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : kReferencePixelsPerUnit);
  return {sprite->rect.width * k, sprite->rect.height * k};
}

void Image::SetNativeSize() {
  const Vec2 size = NativeSize();
  // Without a sprite the size is zero, and the element keeps the one it has.
  if (size.x <= 0 || size.y <= 0) return;
  if (RectTransform* rt = GetRectTransform()) rt->SetSize(size);
}

void Image::Draw(const UiDrawContext& ctx) const {
  const auto sprite = GetSprite();
  const Texture* texture = sprite ? sprite->texture.get() : nullptr;
  const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
  Rect r = ctx.rect;
  if (preserveAspect_ && sprite && type_ != ImageType::Sliced && sprite->rect.height > 0)
    r = FitAspect(r, sprite->rect.width / sprite->rect.height);

  Colours colours;
  colours.top = DrawColor(ctx.alpha);
  colours.bottom = colours.top;
  if (gradient_) {
    colours.bottom = Multiply(gradientBottom_, TransitionTint());
    colours.bottom.a *= ctx.alpha;
  }
  colours.span = r;
  if (colours.top.a <= 0 && colours.bottom.a <= 0) return;

  auto piece = [&](Rect local, Rect pieceUv, bool shaped) {
    if (local.width <= 0 || local.height <= 0) return;
    const Affine2 at = ctx.toScreen * Affine2::Translate({local.x + local.width * 0.5f, local.y + local.height * 0.5f});
    const Color top = colours.At(local.y + local.height), bottom = colours.At(local.y);
    if (shaped && shape_ != ImageShape::Rectangle) {
      ShapeDraw s;
      s.transform = at;
      s.size = {local.width, local.height};
      s.kind = shape_ == ImageShape::Ellipse ? ShapeKind::Ellipse : ShapeKind::RoundedRect;
      s.cornerRadius = cornerRadius_;
      s.outline = outline_;
      s.softness = softness_;
      s.color = top;
      s.gradient = gradient_;
      s.bottomColor = bottom;
      s.texture = texture;
      s.uv = pieceUv;
      ctx.renderer.Draw(s);
      return;
    }
    QuadDraw q;
    q.transform = at;
    q.size = {local.width, local.height};
    q.texture = texture;
    q.uv = pieceUv;
    q.color = top;
    q.gradient = gradient_;
    q.bottomColor = bottom;
    ctx.renderer.Draw(q);
  };

  if (type_ == ImageType::Sliced && texture && texture->Width() > 0 && texture->Height() > 0 &&
      (sliceBorder_.Horizontal() > 0 || sliceBorder_.Vertical() > 0)) {
    const float k =
        kReferencePixelsPerUnit / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : kReferencePixelsPerUnit);
    for (const Piece& p : SlicedPieces(r, uv, sliceBorder_, k, *texture)) piece(p.local, p.uv, false);
    return;
  }

  if (type_ == ImageType::Filled && fillAmount_ < 1) {
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) {
      if (!texture && shape_ == ImageShape::Ellipse) texture = Disc();
      for (const Rect& n : RadialFillRects(fillAmount_, radialOrigin_, fillClockwise_, RadialStrips(ctx, r)))
        piece(SubRect(r, n), SubUv(uv, n), false);
      return;
    }
    Rect n{0, 0, 1, 1};
    float& start = fillMethod_ == FillMethod::Horizontal ? n.x : n.y;
    float& extent = fillMethod_ == FillMethod::Horizontal ? n.width : n.height;
    extent = fillAmount_;
    if (fillFromEnd_) start = 1 - fillAmount_;
    piece(SubRect(r, n), SubUv(uv, n), true);
    return;
  }
  piece(r, uv, true);
}

}  // namespace platform::ui
