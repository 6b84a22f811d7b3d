#include "platform/liquid/liquid_blobs.h"

#include <algorithm>

#include "platform/liquid/liquid_system.h"
#include "platform/liquid/metaball_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/render_target.h"

namespace platform {

LiquidBlobs::LiquidBlobs() = default;
LiquidBlobs::~LiquidBlobs() = default;

MetaballRenderer* LiquidBlobs::Metaballs(Renderer2D& renderer) {
  if (madeFor_ != &renderer) {
    metaballs_ = MetaballRenderer::Create(renderer);
    madeFor_ = &renderer;
    failed_ = !metaballs_;
  }
  return metaballs_.get();
}

void LiquidBlobs::Draw(Renderer2D& renderer, const DrawContext& context) {
  if (!context.camera || !context.camera->TargetTexture()) return;
  drops_.clear();
  // Find, not Get: drawing runs inside the render system's hook, where no
  // system may be added; no liquid system simply means no drops yet.
  const LiquidSystem* liquid = LiquidSystem::Find();
  cutoff_ = liquid ? liquid->CollectDrops(drops_, context.camera->CullingMask()) : 0.6f;
  bounds_ = MetaballRenderer::Bounds(drops_);
  // The field is filtered when the fluid reads it, so a blob's coverage
  // reaches a texel or so past its quad: the cover keeps two texels more.
  const float worldPerTexel = context.camera->View().WorldRect().width /
                              static_cast<float>(std::max(1, context.camera->TargetTexture()->Width()));
  cover_ = MetaballRenderer::Cover(drops_, 2 * worldPerTexel);
  if (drops_.empty()) return;
  if (MetaballRenderer* m = Metaballs(renderer)) m->DrawBlobs(renderer, drops_, context.sortKey);
}

}  // namespace platform
