#pragma once
// Base of every component the cameras draw: sprites, shapes, world text,
// particle effects (and the liquid, elsewhere). The RenderSystem walks the
// scene in hierarchy order and asks each enabled drawable on an active
// object in a camera's culling mask to draw; lower sorting orders draw
// first and equal orders keep hierarchy order. Draw runs inside the frame's
// drawing, so it must not create, destroy or move objects.
#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/render/affine2.h"

namespace platform {

class Camera;
class Renderer2D;

struct DrawContext {
  const Camera* camera = nullptr;
  Affine2 world{};      // the object's world matrix
  int64_t sortKey = 0;  // pass to every draw (already holds the sorting order)
};

class Drawable : public Component {
 public:
  ~Drawable() override = default;
  int SortingOrder() const { return sortingOrder_; }
  void SortingOrder(int order) { sortingOrder_ = order; }

  virtual void Draw(Renderer2D& renderer, const DrawContext& context) = 0;
  // What is drawn, in the object's local space (pivot at the origin), for
  // culling and layout; nullopt when unbounded (e.g. world-space particles).
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  // LocalBounds in world space (axis-aligned).
  std::optional<Rect> Bounds() const;
  // Receives the alpha of an Animation clip's alpha track.
  virtual void ApplyAlpha(float /*alpha*/) {}

 private:
  int sortingOrder_ = 0;
};

}  // namespace platform
