#pragma once
// An offscreen picture to draw into (framebuffer object) and read back.
//
// Rules:
// - Needs a current GraphicsDevice; Create() returns nullptr (logged) without
//   one, for a size outside 1..8192 or when the driver refuses the format.
// - The colour buffer is a Texture, so a target can be drawn as a sprite.
// - ReadPixels returns rows top-down like every other Image, whatever GL's
//   bottom-up order.
#include <cstdint>
#include <memory>

#include "platform/render/image.h"
#include "platform/render/texture.h"

namespace platform {

class RenderTarget {
 public:
  static std::unique_ptr<RenderTarget> Create(int width, int height, bool withDepth = false);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasDepth() const { return depth_ != 0; }
  const std::shared_ptr<Texture>& ColorTexture() const { return color_; }

  // Whole target as RGBA (channels 4) or RGB (channels 3). Empty (logged)
  // when the target is not usable any more (its device is gone).
  Image ReadPixels(int channels = 4) const;
  // A rectangle in target pixels, origin bottom-left as GL counts; clipped
  // to the target.
  Image ReadPixels(int x, int y, int width, int height, int channels = 4) const;

  // Makes this the framebuffer that draws go to (the renderer does this).
  bool Bind() const;
  // Back to the default framebuffer (the window or offscreen surface).
  static void BindDefault();

 private:
  RenderTarget() = default;

  int width_ = 0, height_ = 0;
  std::shared_ptr<Texture> color_;
  uint32_t framebuffer_ = 0;
  uint32_t depth_ = 0;
  uint64_t epoch_ = 0;
};

}  // namespace platform
