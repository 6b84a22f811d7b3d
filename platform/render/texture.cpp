/*
 * Keeps a picture's pixels in main memory and turns them into a GL texture on demand. The
 * factories check their input, store the pixels and mark them dirty; GlName uploads them when a
 * caller needs the name. Each name is paired with the device epoch it was made under, which tells
 * a live name from one that died with its context.
 */
#include "platform/render/texture.h"

#include "platform/log/log.h"
#include "platform/render/gl_api.h"
#include "platform/render/png_codec.h"

namespace platform {
namespace {

GLint GlFilter(TextureFilter f) { return f == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR; }
GLint GlWrap(TextureWrap w) { return w == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE; }

}  // namespace

std::shared_ptr<Texture> Texture::FromImage(Image image, TextureFilter filter) {
  if (!image.Valid()) {
    Log::Warn("texture: empty or malformed picture (", image.width, "x", image.height, "x", image.channels, ")");
    return nullptr;
  }
  // The constructor is private, which rules out std::make_shared here.
  auto texture = std::shared_ptr<Texture>(new Texture());
  texture->filter_ = filter;
  texture->Update(std::move(image));
  return texture;
}

std::shared_ptr<Texture> Texture::FromRgba(int width, int height, std::span<const uint8_t> rgba, TextureFilter filter) {
  // Signs are checked before the cast, as a negative size would become a huge size_t. The cast
  // also makes the product size_t arithmetic instead of int. A 2x2 picture needs exactly 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::Warn("texture: ", rgba.size(), " bytes do not make a ", width, "x", height, " RGBA picture");
    return nullptr;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.channels = 4;
  image.pixels.assign(rgba.begin(), rgba.end());
  return FromImage(std::move(image), filter);
}

std::shared_ptr<Texture> Texture::FromPng(std::span<const uint8_t> bytes, TextureFilter filter) {
  Image image = DecodePng(bytes);
  if (image.Empty()) return nullptr;
  return FromImage(std::move(image), filter);
}

std::shared_ptr<Texture> Texture::FromSingleChannel(int width, int height, std::vector<uint8_t> values,
                                                    TextureFilter filter) {
  if (width <= 0 || height <= 0 || values.size() != static_cast<size_t>(width) * height) {
    Log::Warn("texture: ", values.size(), " bytes do not make a ", width, "x", height, " single-channel picture");
    return nullptr;
  }
  // Fills the fields directly because Update only tells four channels from three and would label
  // this data as RGB. opaque_ keeps its default of false.
  auto texture = std::shared_ptr<Texture>(new Texture());
  texture->filter_ = filter;
  texture->width_ = width;
  texture->height_ = height;
  texture->format_ = Format::R8;
  texture->pixels_ = std::move(values);
  texture->dirty_ = true;
  return texture;
}

std::shared_ptr<Texture> Texture::CreateRenderable(int width, int height) {
  auto texture = std::shared_ptr<Texture>(new Texture());
  texture->width_ = width;
  texture->height_ = height;
  // Render targets are stored bottom-up. A later Update would clear this flag, since pictures
  // start at the top row.
  texture->flippedY_ = true;
  texture->dirty_ = true;  // allocates storage with no pixels on first use
  return texture;
}

Texture::~Texture() { Release(); }

void Texture::Release() {
  // Delete only under the epoch that made the name: in a newer context the same number may belong
  // to another texture.
  if (name_ != 0 && epoch_ == gl::CurrentEpoch()) {
    GLuint name = name_;
    glDeleteTextures(1, &name);
  }
  name_ = 0;
  epoch_ = 0;
}

void Texture::Update(Image image) {
  if (!image.Valid()) {
    Log::Warn("texture: ignoring update with an empty or malformed picture");
    return;
  }
  // Has to compare before the size fields are overwritten. With an unchanged size the GL name
  // survives and the next upload refills it.
  if (image.width != width_ || image.height != height_) Release();
  width_ = image.width;
  height_ = image.height;
  format_ = image.channels == 4 ? Format::Rgba8 : Format::Rgb8;
  flippedY_ = false;
  pixels_ = std::move(image.pixels);
  opaque_ = true;
  // Alpha is every fourth byte starting at index 3; the scan stops at the first value below 255.
  // Three-channel pictures have no alpha and stay opaque.
  if (format_ == Format::Rgba8)
    for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
  dirty_ = true;
}

void Texture::Wrap(TextureWrap wrap) {
  wrap_ = wrap;
  // Without a live name the mode is only stored, and Upload applies it later. With one, this
  // leaves the texture bound to the active unit.
  if (name_ != 0 && epoch_ == gl::CurrentEpoch()) {
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap_));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap_));
  }
}

uint32_t Texture::GlName() const {
  // Epoch 0 means no device. Returning early keeps dirty_ set, so the upload still happens once a
  // device exists.
  if (gl::CurrentEpoch() == 0) return 0;
  if (name_ != 0 && epoch_ != gl::CurrentEpoch()) {
    // Made under an earlier device: that name is gone with its context.
    name_ = 0;
    dirty_ = true;
  }
  if (dirty_ || name_ == 0) Upload();
  return name_;
}

void Texture::Upload() const {
  if (name_ == 0) {
    GLuint name = 0;
    glGenTextures(1, &name);
    name_ = name;
    epoch_ = gl::CurrentEpoch();
  }
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GlFilter(filter_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GlFilter(filter_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap_));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap_));
  // Rows are tightly packed. Under GL's default alignment of 4, a 3-pixel RGB row of 9 bytes would
  // be read as 12 and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A null pointer makes GL allocate storage with undefined contents, which is what a render
  // target's colour buffer needs.
  const void* data = pixels_.empty() ? nullptr : pixels_.data();
  switch (format_) {
    case Format::Rgba8:
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
      break;
    case Format::Rgb8:
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width_, height_, 0, GL_RGB, GL_UNSIGNED_BYTE, data);
      break;
    case Format::R8: glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width_, height_, 0, GL_RED, GL_UNSIGNED_BYTE, data); break;
  }
  gl::CheckErrors("texture upload");
  // The pixels are kept after the upload so that a new context can be filled from them again.
  dirty_ = false;
}

}  // namespace platform
