/*
 * Owns a GL framebuffer, with a colour texture and an optional depth buffer, and copies its pixels
 * back into an Image. Creation stamps the target with the current device epoch. Destruction and
 * binding compare that stamp with the live epoch, so GL names from a closed device are not used
 * against a newer one. Reading clips the rectangle, binds the framebuffer, reads RGBA and turns
 * the rows over.
 */
#include "platform/render/render_target.h"

#include <algorithm>
#include <cstring>

#include "platform/log/log.h"
#include "platform/render/gl_api.h"

namespace platform {

std::unique_ptr<RenderTarget> RenderTarget::Create(int width, int height, bool withDepth) {
  if (gl::CurrentEpoch() == 0) {
    Log::Error("render target: no graphics device");
    return nullptr;
  }
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    Log::Error("render target: unusable size ", width, "x", height);
    return nullptr;
  }
  auto target = std::unique_ptr<RenderTarget>(new RenderTarget());
  target->width_ = width;
  target->height_ = height;
  // Set before any GL name is stored: the destructor frees names only when this epoch matches, so
  // the early return below for an incomplete framebuffer still cleans up.
  target->epoch_ = gl::CurrentEpoch();
  target->color_ = Texture::CreateRenderable(width, height);
  const GLuint colorName = target->color_->GlName();

  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  target->framebuffer_ = fbo;
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorName, 0);
  if (withDepth) {
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    target->depth_ = depth;
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  }
  // The check looks at the bound framebuffer, so it comes before the unbind. Unbinding before the
  // test means a failed creation does not leave its framebuffer bound.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("render target: ", width, "x", height, " framebuffer incomplete (status ", status, ")");
    return nullptr;
  }
  gl::CheckErrors("render target create");
  return target;
}

RenderTarget::~RenderTarget() {
  // With the device gone its GL names are gone too, and a newer device may have reused the same
  // numbers, so deleting here could destroy someone else's objects.
  if (epoch_ != gl::CurrentEpoch()) return;
  if (framebuffer_) {
    GLuint fbo = framebuffer_;
    glDeleteFramebuffers(1, &fbo);
  }
  if (depth_) {
    GLuint depth = depth_;
    glDeleteRenderbuffers(1, &depth);
  }
}

bool RenderTarget::Bind() const {
  if (epoch_ != gl::CurrentEpoch() || framebuffer_ == 0) {
    Log::Warn("render target: used after its graphics device was closed");
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  return true;
}

void RenderTarget::BindDefault() {
  if (gl::CurrentEpoch() != 0) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::ReadPixels(int channels) const { return ReadPixels(0, 0, width_, height_, channels); }

Image RenderTarget::ReadPixels(int x, int y, int width, int height, int channels) const {
  if (channels != 3 && channels != 4) {
    Log::Warn("render target: cannot read ", channels, " channels");
    return {};
  }
  // Both edges are clamped, not the size: x = -10 with width 30 on a 100 wide target gives 0..20,
  // so the picture is 20 wide. A rectangle wholly outside collapses and returns an empty image.
  const int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
  const int x1 = std::clamp(x + width, 0, width_), y1 = std::clamp(y + height, 0, height_);
  if (x1 <= x0 || y1 <= y0) return {};
  // The target stays bound after the read, so code drawing elsewhere must bind its own framebuffer
  // again.
  if (!Bind()) return {};
  const int w = x1 - x0, h = y1 - y0;

  Image image;
  image.width = w;
  image.height = h;
  image.channels = channels;
  image.pixels.resize(static_cast<size_t>(w) * h * channels);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);

  const size_t rgbaStride = static_cast<size_t>(w) * 4;
  if (channels == 4) {
    // Read straight into the picture, then turn the bottom-up rows over in place.
    glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    std::vector<uint8_t> row(rgbaStride);
    // Rows swap in pairs from the outside in: with h = 5, 0 and 4, then 1 and 3, while row 2 stays
    // put.
    for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
      uint8_t* a = image.pixels.data() + top * rgbaStride;
      uint8_t* b = image.pixels.data() + bottom * rgbaStride;
      std::memcpy(row.data(), a, rgbaStride);
      std::memcpy(a, b, rgbaStride);
      std::memcpy(b, row.data(), rgbaStride);
    }
  } else {
    // GL ES only promises RGBA reads; drop alpha while turning rows over.
    std::vector<uint8_t> rgba(rgbaStride * h);
    glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int row = 0; row < h; ++row) {
      const uint8_t* src = rgba.data() + static_cast<size_t>(h - 1 - row) * rgbaStride;
      uint8_t* dst = image.Pixel(0, row);
      // Four-byte copies, each overlapping the next pixel's first byte,
      // compile to plain word moves; the last pixel of a row takes three.
      for (int i = 0; i + 1 < w; ++i, src += 4, dst += 3) std::memcpy(dst, src, 4);
      std::memcpy(dst, src, 3);
    }
  }
  gl::CheckErrors("render target read");
  return image;
}

}  // namespace platform
