#pragma once
// Image: a picture (a registered sprite) or a plain shape in a UI element.
//
// - Tint multiplies the picture; without a picture the tint is the colour.
// - Shape: a rounded rectangle or ellipse edge, with an optional vertical
//   gradient, outline band and soft edge, drawn crisp at any size. With a
//   picture the shape masks it. This is what glossy buttons, badges and
//   panels are made of without any art.
// - Type: simple (stretched over the rectangle), sliced (nine-slice by
//   SliceBorder, corners kept at their natural size) or filled (a share of
//   the picture shown horizontally, vertically or radially by FillAmount).
//   Shapes apply to simple images and horizontal or vertical fills; a
//   radial fill of an ellipse without a picture is a round pie (a timer);
//   otherwise radial fills and slices follow the picture's own outline.
// - PreserveAspect fits simple and filled pictures inside the rectangle.
// - Natural size: the sprite's pixels at 100 pixels per unit (a sprite made
//   at 200 pixels per unit shows at half its pixel size).
// - A sprite name that is not registered draws the tint alone and is logged
//   once; the name is looked up again while it is missing, so art that is
//   registered later still shows.
#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/radial_fill.h"
#include "platform/ui/rect_offset.h"

namespace platform::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class ImageShape { Rectangle, RoundedRect, Ellipse };

class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}

  const std::string& SpriteName() const { return spriteName_; }
  void SpriteName(const std::string& name);
  std::shared_ptr<const Sprite> GetSprite() const;
  void SetSprite(std::shared_ptr<const Sprite> sprite);

  ImageType Type() const { return type_; }
  void Type(ImageType t) { type_ = t; }
  FillMethod Method() const { return fillMethod_; }
  void Method(FillMethod m) { fillMethod_ = m; }
  float FillAmount() const { return fillAmount_; }
  void FillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  // Horizontal and vertical fills grow from the left / bottom, or from the
  // right / top when set.
  bool FillFromEnd() const { return fillFromEnd_; }
  void FillFromEnd(bool v) { fillFromEnd_ = v; }
  RadialOrigin FillOrigin() const { return radialOrigin_; }
  void FillOrigin(RadialOrigin o) { radialOrigin_ = o; }
  bool FillClockwise() const { return fillClockwise_; }
  void FillClockwise(bool v) { fillClockwise_ = v; }
  bool PreserveAspect() const { return preserveAspect_; }
  void PreserveAspect(bool v) { preserveAspect_ = v; }
  // Nine-slice insets in sprite pixels.
  const RectOffset& SliceBorder() const { return sliceBorder_; }
  void SliceBorder(RectOffset border) { sliceBorder_ = border; }

  ImageShape Shape() const { return shape_; }
  void Shape(ImageShape s) { shape_ = s; }
  float CornerRadius() const { return cornerRadius_; }
  void CornerRadius(float r) { cornerRadius_ = r; }
  // > 0: only a band this thick inside the edge (a ring or frame).
  float OutlineWidth() const { return outline_; }
  void OutlineWidth(float w) { outline_ = w; }
  float Softness() const { return softness_; }
  void Softness(float s) { softness_ = s; }
  // A vertical gradient: the tint at the top, this colour at the bottom.
  bool HasGradient() const { return gradient_; }
  Color GradientBottom() const { return gradientBottom_; }
  void Gradient(Color bottom) {
    gradient_ = true;
    gradientBottom_ = bottom;
  }
  void ClearGradient() { gradient_ = false; }

  // The sprite's natural size in canvas units; zero without a sprite.
  Vec2 NativeSize() const;
  // Sizes the element to the natural size (no change without a sprite).
  void SetNativeSize();

  Vec2 PreferredSize() const override { return NativeSize(); }
  void Draw(const UiDrawContext& context) const override;

 private:
  std::string spriteName_;
  mutable std::shared_ptr<const Sprite> sprite_;
  mutable bool warnedMissing_ = false;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  bool fillFromEnd_ = false;
  RadialOrigin radialOrigin_ = RadialOrigin::Top;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  RectOffset sliceBorder_;
  ImageShape shape_ = ImageShape::Rectangle;
  float cornerRadius_ = 0;
  float outline_ = 0;
  float softness_ = 0;
  bool gradient_ = false;
  Color gradientBottom_ = Color::White();
};

}  // namespace platform::ui
