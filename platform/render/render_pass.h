#pragma once
// Where and how one Renderer2D pass draws: target, viewport, view matrix
// and whether to clear first.
#include <optional>

#include "platform/core/math_types.h"
#include "platform/render/affine2.h"

namespace platform {

class RenderTarget;

struct RenderPass {
  // nullptr: the default framebuffer (window or offscreen surface) of
  // `width` x `height` pixels; otherwise the whole target.
  const RenderTarget* target = nullptr;
  int width = 0;
  int height = 0;
  // World to clip space, e.g. OrthoView::WorldToClip().
  Affine2 viewProjection{};
  std::optional<Color> clear{};
};

}  // namespace platform
