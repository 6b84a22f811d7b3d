#pragma once
// Draws liquid drops as one fluid, in two steps through Renderer2D:
//   1. DrawBlobs, in a pass into a transparent field target (the liquid
//      camera's, half the screen's resolution): every drop a soft blob of
//      its colour; overlapping blobs mix their colours and add up coverage.
//   2. DrawFluid, in the scene's pass: quads over the liquid (its bounding
//      rectangle, or the few rectangles Cover gives) that show the field
//      where its coverage reaches the alpha cut-off, in the mixed colours.
// An isolated drop shows about 0.47 of its blob radius at a cut-off of 0.6;
// neighbours closer than a blob radius flow into each other.
//
// Rules:
// - Needs the current graphics device of the Renderer2D it was made with.
// - The field texture and the drops must live until the pass ends.
// - The cut-off is program state: one fluid cut-off per pass.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/liquid/metaball_drop.h"
#include "platform/render/ortho_view.h"

namespace platform {

class Renderer2D;
class ShaderProgram;
class Texture;

class MetaballRenderer {
 public:
  // nullptr (logged) without a device or when the shader fails.
  static std::unique_ptr<MetaballRenderer> Create(Renderer2D& renderer);
  ~MetaballRenderer();
  MetaballRenderer(const MetaballRenderer&) = delete;
  MetaballRenderer& operator=(const MetaballRenderer&) = delete;

  void DrawBlobs(Renderer2D& renderer, std::span<const MetaballDrop> drops, int64_t sortKey = 0) const;
  // `field` was drawn through `fieldView`; only `bounds` (world) is covered.
  void DrawFluid(Renderer2D& renderer, const Texture& field, const OrthoView& fieldView, Rect bounds, float alphaCutoff,
                 float opacity = 1, int64_t sortKey = 0) const;

  // World rectangle the blobs of these drops cover; empty for no drops.
  static Rect Bounds(std::span<const MetaballDrop> drops);
  // A few rectangles, inside Bounds, that hold every blob grown by `margin`
  // (world units): rows of a grid of cells about a blob radius across, the
  // touched cells of a row joined into runs. Drawing the fluid over these
  // instead of the whole bounds skips the empty parts of a spill.
  static std::vector<Rect> Cover(std::span<const MetaballDrop> drops, float margin);

 private:
  MetaballRenderer() = default;
  std::shared_ptr<Texture> blob_;
  std::unique_ptr<ShaderProgram> composite_;
};

}  // namespace platform
