#pragma once
// A picture on the GPU, shared by every sprite that shows it.
//
// Rules:
// - A texture made from pixels uploads them when it is first drawn, so
//   content can paint and register art in a headless run that never draws
//   (and before any device exists). The pixels stay in main memory so the
//   texture comes back by itself under a new context (a lost context on a
//   phone, a new device in tests).
// - Shared ownership (std::shared_ptr) because sprites, registries and
//   render targets all hold on to the same picture; it is immutable apart
//   from Update().
// - Texture coordinates: v = 0 is the top row of the picture. Render-target
//   colour buffers are stored bottom-up (FlippedY) and the renderer accounts
//   for it.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/image.h"

namespace platform {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  // nullptr (logged) for an empty or malformed image.
  static std::shared_ptr<Texture> FromImage(Image image, TextureFilter filter = TextureFilter::Linear);
  static std::shared_ptr<Texture> FromRgba(int width, int height, std::span<const uint8_t> rgba,
                                           TextureFilter filter = TextureFilter::Linear);
  // nullptr (logged) when the bytes are not a usable PNG picture.
  static std::shared_ptr<Texture> FromPng(std::span<const uint8_t> bytes, TextureFilter filter = TextureFilter::Linear);
  // One 8-bit channel (read as red): font atlases and masks.
  static std::shared_ptr<Texture> FromSingleChannel(int width, int height, std::vector<uint8_t> values,
                                                    TextureFilter filter = TextureFilter::Linear);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool FlippedY() const { return flippedY_; }
  // Every pixel fully opaque (no alpha channel, or all alpha 255): drawn over
  // with full colour it needs no blending. False for render targets.
  bool Opaque() const { return opaque_; }
  TextureFilter Filter() const { return filter_; }
  void Wrap(TextureWrap wrap);
  TextureWrap Wrap() const { return wrap_; }

  // Replaces the pixels (a repainted procedural picture); uploaded on next use.
  void Update(Image image);

  // The GL name, uploading pending pixels first. 0 when no device is current.
  uint32_t GlName() const;
  bool IsUploaded() const { return name_ != 0; }

 private:
  friend class RenderTarget;
  enum class Format { Rgba8, Rgb8, R8 };
  Texture() = default;
  // An empty GPU texture for a render target's colour buffer.
  static std::shared_ptr<Texture> CreateRenderable(int width, int height);

  void Upload() const;
  void Release();

  int width_ = 0, height_ = 0;
  Format format_ = Format::Rgba8;
  TextureFilter filter_ = TextureFilter::Linear;
  TextureWrap wrap_ = TextureWrap::Clamp;
  bool flippedY_ = false;
  bool opaque_ = false;
  std::vector<uint8_t> pixels_;
  mutable bool dirty_ = false;
  mutable uint32_t name_ = 0;
  mutable uint64_t epoch_ = 0;
};

}  // namespace platform
