#pragma once
// Draws the live drops of every spawner as soft blobs, for the liquid
// camera (see MetaballLiquid, which makes one of these on the liquid layer).
//
// Rules:
// - Draws only for cameras that render into a target: the blob field is
//   never meant for the screen, whatever a camera's culling mask says.
// - Draws the drops whose layer the camera sees, and remembers their bounds
//   and cut-off for the composite that follows in the same frame.
#include <memory>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/liquid/metaball_drop.h"
#include "platform/render/drawable.h"

namespace platform {

class MetaballRenderer;

class LiquidBlobs final : public Drawable {
 public:
  LiquidBlobs();
  ~LiquidBlobs() override;

  void Draw(Renderer2D& renderer, const DrawContext& context) override;

  // What the last field held: its world bounds (empty: no liquid) and cut-off.
  Rect LastBounds() const { return bounds_; }
  // Rectangles inside LastBounds that hold all of the last field's liquid
  // (see MetaballRenderer::Cover); empty when there is none.
  const std::vector<Rect>& LastCover() const { return cover_; }
  float LastCutoff() const { return cutoff_; }
  int LastDropCount() const { return static_cast<int>(drops_.size()); }
  // The metaball pass for this renderer, made on first use; nullptr when it cannot be made.
  MetaballRenderer* Metaballs(Renderer2D& renderer);

 private:
  std::vector<MetaballDrop> drops_;
  Rect bounds_;
  std::vector<Rect> cover_;
  float cutoff_ = 0.6f;
  std::unique_ptr<MetaballRenderer> metaballs_;
  const Renderer2D* madeFor_ = nullptr;
  bool failed_ = false;
};

}  // namespace platform
