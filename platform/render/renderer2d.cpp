/*
 * Draw calls only append vertices and records to arrays on the CPU, and GL sees them when End
 * flushes the pass. Begin binds the framebuffer, stores the matrix and size, and empties the
 * arrays. Each Draw then goes through Reserve, which notes the current clip and hands back
 * vertices to fill. End sorts the records, packs their vertices in that order, uploads them, and
 * issues one indexed draw per run of equal state. Records refer to vertices and clips by index, so
 * those arrays must only grow while a pass is open.
 */
#include "platform/render/renderer2d.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/log/log.h"
#include "platform/render/font_atlas.h"
#include "platform/render/gl_api.h"
#include "platform/render/quad_shader_source.h"
#include "platform/render/render_target.h"
#include "platform/render/shader_program.h"
#include "platform/render/text_layout.h"
#include "platform/render/texture.h"

namespace platform {

// One layout serves all the built-in programs, so some fields change meaning: text puts its
// outline width in localX and its outline colour in shape, while shapes put half size, corner
// radius and band there. With 4-byte floats a vertex is 48 bytes, and the attribute setup in
// Create must follow any change made here.
struct Renderer2D::Vertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
  float localX, localY;
  float shape[4];
  float softness;
};

// A run of quads submitted with one key and one GL state. firstVertex indexes vertices_ until
// SortRecords rewrites it to index ordered_; clip is an index into clips_, or -1 for none.
struct Renderer2D::Record {
  int64_t key;
  uint32_t sequence;
  uint32_t firstVertex;
  uint32_t quadCount;
  uint32_t texture;
  const ShaderProgram* shader;
  BlendMode blend;
  int clip;
};

// GL object names mean something only to the device that made them, and epoch says which one that
// was. It stays 0 until Create has a device and its programs, so a half-built renderer deletes
// nothing.
struct Renderer2D::GlState {
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  uint32_t indexQuads = 0;  // quads the index buffer covers
  uint64_t epoch = 0;
};

namespace {

// Adding 0.5 rounds to nearest where the cast alone would truncate: 0.5 gives 127.5 + 0.5 = 128.
// Clamping first keeps the cast within 0..255.
uint8_t Byte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f); }

struct Corners {
  Vec2 p[4];  // bottom-left, bottom-right, top-right, top-left (local)
};

// The pivot is a fraction of the size and lands on the local origin: size {4, 2} with pivot {0.5,
// 0} spans x from -2 to 2 and y from 0 to 2.
Corners LocalCorners(Vec2 size, Vec2 pivot) {
  const float x0 = -pivot.x * size.x, x1 = (1 - pivot.x) * size.x;
  const float y0 = -pivot.y * size.y, y1 = (1 - pivot.y) * size.y;
  return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

// Texture coordinates for the four corners, v = 0 at the picture's top.
void CornerUvs(Rect uv, bool flipX, bool flipY, const Texture* texture, float (&u)[4], float (&v)[4]) {
  float left = uv.x, right = uv.x + uv.width;
  float top = uv.y, bottom = uv.y + uv.height;
  if (flipX) std::swap(left, right);
  if (flipY) std::swap(top, bottom);
  // A texture stored the other way up mirrors v over the whole picture, not just the rectangle:
  // top 0 and bottom 0.25 become 1 and 0.75. It comes after the flipY swap, so the two combine.
  if (texture && texture->FlippedY()) {
    top = 1 - top;
    bottom = 1 - bottom;
  }
  u[0] = left, v[0] = bottom;
  u[1] = right, v[1] = bottom;
  u[2] = right, v[2] = top;
  u[3] = left, v[3] = top;
}

void ApplyBlend(BlendMode blend) {
  switch (blend) {
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that a target collects coverage: 0.5 drawn over 0.5 leaves
      // 0.5 + 0.5 * 0.5 = 0.75. With the colour factors it would come out as 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Light is added to the colour only; the zero and one factors leave the destination's alpha
      // as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
  }
}

// The scissor for a clip rectangle in pixels; no rectangle turns it off.
void ApplyClip(const Rect* clip) {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // glScissor rejects negative sizes, hence the clamp to 0; a zero size lets no pixel through,
  // which is what an empty intersection in PushClip needs.
  glScissor(static_cast<GLint>(std::floor(clip->x)), static_cast<GLint>(std::floor(clip->y)),
            static_cast<GLsizei>(std::ceil(std::max(0.f, clip->width))),
            static_cast<GLsizei>(std::ceil(std::max(0.f, clip->height))));
}

}  // namespace

// GlState is only declared in the header, so the constructor and destructor have to be defined
// here, where the type is complete.
Renderer2D::Renderer2D() : gl_(std::make_unique<GlState>()) {}

Renderer2D::~Renderer2D() {
  // After the device has gone, or been replaced, these names could belong to someone else's
  // objects, so they are deleted only in the epoch that made them.
  if (gl_->epoch != gl::CurrentEpoch()) return;
  glDeleteVertexArrays(1, &gl_->vao);
  glDeleteBuffers(1, &gl_->vertexBuffer);
  glDeleteBuffers(1, &gl_->indexBuffer);
}

std::unique_ptr<Renderer2D> Renderer2D::Create() {
  if (gl::CurrentEpoch() == 0) {
    Log::Error("renderer: no graphics device");
    return nullptr;
  }
  auto renderer = std::unique_ptr<Renderer2D>(new Renderer2D());
  const char* labels[quad_shader::kBuiltInCount] = {"quad", "rounded rect", "ellipse", "text", "outlined text"};
  for (int i = 0; i < quad_shader::kBuiltInCount; ++i) {
    renderer->programs_[i] = ShaderProgram::Create(quad_shader::kVertex, quad_shader::BuiltInFragment(i), labels[i]);
    if (!renderer->programs_[i]) return nullptr;
    // The sampler reads texture unit 0, the unit DrawBatches binds to. Uniforms persist in the
    // program, so setting it once is enough.
    renderer->programs_[i]->SetInt("u_texture", 0);
  }
  const uint8_t white[4] = {255, 255, 255, 255};
  // Stands in when a draw has no texture: sampling white leaves the vertex colour unchanged, so
  // plain and pictured quads can share a program.
  renderer->white_ = Texture::FromRgba(1, 1, white, TextureFilter::Nearest);

  GlState& g = *renderer->gl_;
  g.epoch = gl::CurrentEpoch();
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vertexBuffer);
  glGenBuffers(1, &g.indexBuffer);
  // The vertex array remembers the index buffer binding and, for each attribute, the array buffer
  // bound when its pointer is set. It must therefore be bound first, and both buffers before the
  // attribute calls. Later uploads refill the same buffers, so none of this is repeated per pass.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
  auto attribute = [](GLuint index, GLint components, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, type, normalised ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, false, offsetof(Vertex, x));
  attribute(1, 2, GL_FLOAT, false, offsetof(Vertex, u));
  // Normalised, so bytes 0..255 reach the shader as 0..1.
  attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, r));
  attribute(3, 2, GL_FLOAT, false, offsetof(Vertex, localX));
  attribute(4, 4, GL_FLOAT, false, offsetof(Vertex, shape));
  attribute(5, 1, GL_FLOAT, false, offsetof(Vertex, softness));
  glBindVertexArray(0);
  gl::CheckErrors("renderer create");
  return renderer;
}

// The prelude goes in front of the caller's body, and the vertex stage is the built-in one, so the
// program accepts the same vertices and can be passed in a QuadDraw.
std::unique_ptr<ShaderProgram> Renderer2D::CreateShader(std::string_view fragmentBody, std::string_view label) const {
  std::string fragment(quad_shader::kFragmentPrelude);
  fragment += fragmentBody;
  auto program = ShaderProgram::Create(quad_shader::kVertex, fragment, label);
  if (program) program->SetInt("u_texture", 0);
  return program;
}

bool Renderer2D::CheckInPass() {
  if (inPass_) return true;
  if (!warnedOutsidePass_) Log::Warn("renderer: draw outside Begin/End ignored");
  warnedOutsidePass_ = true;
  return false;
}

void Renderer2D::Begin(const RenderPass& pass) {
  if (inPass_) {
    Log::Warn("renderer: Begin inside a pass; ending the previous pass first");
    End();
  }
  // Returning here, or when the target fails to bind, leaves inPass_ false: the draws that follow
  // are ignored and End does nothing.
  if (gl_->epoch != gl::CurrentEpoch()) {
    Log::Error("renderer: its graphics device is gone");
    return;
  }
  if (pass.target) {
    if (!pass.target->Bind()) return;
    passSize_ = {pass.target->Width(), pass.target->Height()};
  } else {
    RenderTarget::BindDefault();
    passSize_ = {pass.width, pass.height};
  }
  passTarget_ = pass.target;
  inPass_ = true;
  ++stats_.passes;
  const Affine2& m = pass.viewProjection;
  // The 2x3 affine is widened to 3x3, column by column: x becomes a * x + c * y + tx.
  // PixelsPerUnit reads the same layout, with m[0], m[1] as the first column and m[3], m[4] as the
  // second.
  const float columnMajor[9] = {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
  std::copy(std::begin(columnMajor), std::end(columnMajor), viewProjection_);
  glViewport(0, 0, passSize_.width, passSize_.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // glClear obeys the scissor, so a clip left on from earlier would confine the clear to its
  // rectangle.
  glDisable(GL_SCISSOR_TEST);
  if (pass.clear) {
    glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, pass.clear->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // These are emptied together because records index into both vertices_ and clips_. Clearing
  // keeps the vectors' memory for the next pass.
  vertices_.clear();
  records_.clear();
  clips_.clear();
  clipStack_.clear();
}

void Renderer2D::PushClip(Rect pixels) {
  if (!CheckInPass()) return;
  if (!clipStack_.empty()) {
    const Rect& outer = clips_[static_cast<size_t>(clipStack_.back())];
    const float x0 = std::max(pixels.x, outer.x), y0 = std::max(pixels.y, outer.y);
    const float x1 = std::min(pixels.x + pixels.width, outer.x + outer.width);
    const float y1 = std::min(pixels.y + pixels.height, outer.y + outer.height);
    // The stored rectangle is already cut by its parents, so a batch needs only the innermost one.
    // Pushing {80, 80, 50, 50} inside {0, 0, 100, 100} stores {80, 80, 20, 20}; rectangles that
    // miss each other store a zero size.
    pixels = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips_.push_back(pixels);
  clipStack_.push_back(static_cast<int>(clips_.size() - 1));
}

void Renderer2D::PopClip() {
  // Only the stack shrinks. The rectangle stays in clips_ because records already submitted still
  // point at it; a pop too many does nothing.
  if (!clipStack_.empty()) clipStack_.pop_back();
}

// Returns room for quads * 4 vertices, in the corner order of LocalCorners. The pointer holds only
// until the next Reserve, since growing the vector may move it, so callers fill their vertices
// before reserving again.
Renderer2D::Vertex* Renderer2D::Reserve(int64_t sortKey, uint32_t texture, const ShaderProgram* shader, BlendMode blend,
                                        uint32_t quads) {
  const int clip = clipStack_.empty() ? -1 : clipStack_.back();
  const auto first = static_cast<uint32_t>(vertices_.size());
  // Consecutive submissions with one key and state share a record, so a
  // text label or a particle burst sorts as one item.
  if (!records_.empty()) {
    Record& last = records_.back();
    if (last.key == sortKey && last.texture == texture && last.shader == shader && last.blend == blend &&
        last.clip == clip && last.firstVertex + last.quadCount * 4 == first) {
      last.quadCount += quads;
      vertices_.resize(vertices_.size() + quads * 4);
      return vertices_.data() + first;
    }
  }
  records_.push_back({sortKey, static_cast<uint32_t>(records_.size()), first, quads, texture, shader, blend, clip});
  vertices_.resize(vertices_.size() + quads * 4);
  return vertices_.data() + first;
}

void Renderer2D::Draw(const QuadDraw& q) {
  if (!CheckInPass()) return;
  const Texture* texture = q.texture ? q.texture : white_.get();
  const uint32_t name = texture->GlName();
  // An opaque picture in full colour covers what is below it whatever the
  // blend: drawn without blending, the software rasteriser writes its tiles
  // without reading them back and drops what a full tile hides.
  BlendMode blend = q.blend;
  // A custom shader is left out because its output alpha can't be known from the inputs. Alpha is
  // compared as the byte that will be stored, so 0.999 counts as full (255) while 0.998 becomes
  // 254 and still blends; a gradient needs both ends full.
  if (blend == BlendMode::Alpha && !q.shader && texture->Opaque() && Byte(q.color.a) == 255 &&
      (!q.gradient || Byte(q.bottomColor.a) == 255))
    blend = BlendMode::Opaque;
  Vertex* v = Reserve(q.sortKey, name, q.shader ? q.shader : programs_[quad_shader::kTextured].get(), blend, 1);
  const Corners corners = LocalCorners(q.size, q.pivot);
  float u[4], t[4];
  CornerUvs(q.uv, q.flipX, q.flipY, texture, u, t);
  const Color bottom = q.gradient ? q.bottomColor : q.color;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = q.transform.Apply(corners.p[i]);
    // Corners 0 and 1 are the bottom pair, so a gradient runs from bottomColor up to color.
    const Color c = i < 2 ? bottom : q.color;
    v[i] = {p.x, p.y, u[i], t[i], Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), 0, 0, {0, 0, 0, 0}, 0};
  }
}

// The axis is carried through the transform and the view matrix as a direction, without
// translation. Clip space is 2 units wide, so half the pass size turns it into pixels: a clip
// length of 0.01 on an 800-pixel pass is 0.01 * 0.5 * 800 = 4 pixels.
float Renderer2D::PixelsPerUnit(const Affine2& transform, Vec2 axis) const {
  const float* m = viewProjection_;
  const Vec2 w = transform.ApplyVector(axis);
  const float cx = (m[0] * w.x + m[3] * w.y) * 0.5f * static_cast<float>(passSize_.width);
  const float cy = (m[1] * w.x + m[4] * w.y) * 0.5f * static_cast<float>(passSize_.height);
  return std::sqrt(cx * cx + cy * cy);
}

void Renderer2D::Draw(const ShapeDraw& s) {
  if (!CheckInPass()) return;
  const Texture* texture = s.texture ? s.texture : white_.get();
  const uint32_t name = texture->GlName();
  const int program = s.kind == ShapeKind::Ellipse ? quad_shader::kEllipse : quad_shader::kRoundedRect;
  const Corners corners = LocalCorners(s.size, s.pivot);
  // Edge coordinates are measured from the middle of the shape whatever the pivot: size {4, 2}
  // with pivot {0, 0} has its centre at (2, 1) and its corners at ±2, ±1.
  const Vec2 centre{(corners.p[0].x + corners.p[2].x) * 0.5f, (corners.p[0].y + corners.p[2].y) * 0.5f};
  float u[4], t[4];
  CornerUvs(s.uv, false, false, texture, u, t);
  const Color bottom = s.gradient ? s.bottomColor : s.color;
  const float halfW = std::abs(s.size.x) * 0.5f, halfH = std::abs(s.size.y) * 0.5f;
  // Used only to size the rim below: a radius of 50 on a 40 x 20 shape counts as 10. The vertices
  // carry the requested radius with just negatives removed.
  const float radius = std::min(std::max(0.f, s.cornerRadius), std::min(halfW, halfH));
  const float band = std::max(0.f, s.outline), softness = std::max(0.f, s.softness);

  // A vertex of the shape's program: where it lands, its picture and colour,
  // and where it sits in the shape for the edge's maths.
  auto shapeVertex = [&](Vec2 p, float pu, float pt, Color c, Vec2 local) {
    return Vertex{p.x,
                  p.y,
                  pu,
                  pt,
                  Byte(c.r),
                  Byte(c.g),
                  Byte(c.b),
                  Byte(c.a),
                  local.x,
                  local.y,
                  {halfW, halfH, std::max(0.f, s.cornerRadius), band},
                  softness};
  };

  // One piece of the shape: the part [fx0, fx1] x [fy0, fy1] of it, as
  // fractions from its bottom-left corner, with the corners' colours and
  // picture carried across.
  auto piece = [&](float fx0, float fy0, float fx1, float fy1, const ShaderProgram* shader, BlendMode blend) {
    // Each piece fills its vertices before the next one reserves. All of them use the shape's sort
    // key, so they stay together in submission order.
    Vertex* v = Reserve(s.sortKey, name, shader, blend, 1);
    const float fx[4] = {fx0, fx1, fx1, fx0}, fy[4] = {fy0, fy0, fy1, fy1};
    const Vec2 span = corners.p[2] - corners.p[0];
    for (int i = 0; i < 4; ++i) {
      const Vec2 at{corners.p[0].x + span.x * fx[i], corners.p[0].y + span.y * fy[i]};
      const Vec2 local = at - centre;
      // The fractions run from the bottom-left, so fy 0 takes the bottom colour and t[0], and fy 1
      // the top colour and t[3]. Neighbouring pieces agree along a shared edge, so no seam shows
      // in the gradient or picture.
      const Color c = Lerp(bottom, s.color, fy[i]);
      const Vec2 p = s.transform.Apply(at);
      v[i] = shapeVertex(p, Lerp(u[0], u[1], fx[i]), Lerp(t[0], t[3], fy[i]), c, local);
    }
  };

  // A large rounded rectangle is mostly inside its edge, where the edge's
  // maths gives full coverage (or none, inside a ring): that middle is a
  // plain picture quad, or nothing, and only the rim pays for the shape.
  // `inset` keeps the rim wider than the corner, the band, the feathering
  // and the anti-aliasing (three pixels of this pass).
  const ShaderProgram* shape = programs_[program].get();
  if (s.kind == ShapeKind::RoundedRect && s.size.x > 0 && s.size.y > 0) {
    // The smaller scale of the two axes makes the three-pixel margin large enough on both, and
    // errs low when the middle's area is estimated.
    const float pixels = std::min(PixelsPerUnit(s.transform, {1, 0}), PixelsPerUnit(s.transform, {0, 1}));
    if (pixels > 0) {
      const float inset = radius + 2 * band + softness + 3 / pixels;
      const float innerW = halfW - inset, innerH = halfH - inset;
      // The middle must cover at least 4096 pixels, or the extra quads aren't worth it. A plain
      // 200 x 100 shape with radius 10 at one pixel per unit has inset 13, so the middle is 174 x
      // 74 = 12876 pixels and the shape is split, with a = 0.065 and c = 0.13.
      if (innerW > 0 && innerH > 0 && 4 * innerW * innerH * pixels * pixels >= 4096) {
        const float a = inset / (2 * halfW), b = 1 - a;  // across
        const float c = inset / (2 * halfH), d = 1 - c;  // up
        // Bottom and top strips take the full width, left and right only the height between them.
        // Nothing overlaps, so no pixel of a translucent shape is blended twice.
        piece(0, 0, 1, c, shape, s.blend);
        piece(0, d, 1, 1, shape, s.blend);
        piece(0, c, a, d, shape, s.blend);
        piece(b, c, 1, d, shape, s.blend);
        if (band <= 0) {
          const bool opaque =
              s.blend == BlendMode::Alpha && texture->Opaque() && Byte(s.color.a) == 255 && Byte(bottom.a) == 255;
          piece(a, c, b, d, programs_[quad_shader::kTextured].get(), opaque ? BlendMode::Opaque : s.blend);
        }
        return;
      }
    }
  }
  Vertex* v = Reserve(s.sortKey, name, shape, s.blend, 1);
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = s.transform.Apply(corners.p[i]);
    const Vec2 local = corners.p[i] - centre;
    const Color c = i < 2 ? bottom : s.color;
    v[i] = shapeVertex(p, u[i], t[i], c, local);
  }
}

void Renderer2D::Draw(const TextDraw& d) {
  if (!CheckInPass() || !d.font || !d.layout) return;
  const Texture* texture = d.font->AtlasTexture().get();
  if (!texture) return;
  const uint32_t name = texture->GlName();
  const auto& glyphs = d.layout->Glyphs();
  // Reserve needs the exact number of quads beforehand, so the test here has to match the one in
  // the fill loop; a mismatch would write past the reserved vertices or leave blank quads.
  uint32_t shown = 0;
  for (const GlyphQuad& g : glyphs)
    if (d.visibleCharacters < 0 || g.charIndex < d.visibleCharacters) ++shown;
  if (shown == 0) return;
  const float outline = std::clamp(d.outlineWidth, 0.f, 1.f);
  const int program = outline > 0 ? quad_shader::kOutlinedText : quad_shader::kText;
  Vertex* v = Reserve(d.sortKey, name, programs_[program].get(), d.blend, shown);
  const Color oc = d.outlineColor;
  // Glyph quads carry the whole distance-field margin; without an outline
  // only a pixel or two of it can show, so trim the rest rather than shade it.
  const float atlasW = static_cast<float>(d.font->AtlasWidth()), atlasH = static_cast<float>(d.font->AtlasHeight());
  // A thicker outline needs more of the margin: with padding 8 the trim is 6.5 without an outline,
  // 2.5 at 0.5, and 0 at 1.
  const float trim = std::max(0.f, d.font->Padding() * (1 - outline) - 1.5f);  // atlas pixels
  for (const GlyphQuad& g : glyphs) {
    if (d.visibleCharacters >= 0 && g.charIndex >= d.visibleCharacters) continue;
    const Color c{g.color.r * d.tint.r, g.color.g * d.tint.g, g.color.b * d.tint.b, g.color.a * d.tint.a};
    const float tu = trim / atlasW, tv = trim / atlasH;
    // Turns the trim into local units so quad and picture shrink by the same part: 6.5 pixels off
    // a glyph 32 atlas pixels and 16 units wide is 3.25 units. A glyph with no atlas area is left
    // untrimmed, avoiding a division by zero.
    const float tx = g.uv.width > 0 ? tu * g.quad.width / g.uv.width : 0;
    const float ty = g.uv.height > 0 ? tv * g.quad.height / g.uv.height : 0;
    const float x0 = g.quad.x + tx, x1 = g.quad.x + g.quad.width - tx;
    const float y0 = g.quad.y + ty, y1 = g.quad.y + g.quad.height - ty;
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const float u0 = g.uv.x + tu, u1 = g.uv.x + g.uv.width - tu;
    const float v0 = g.uv.y + tv, v1 = g.uv.y + g.uv.height - tv;
    const float u[4] = {u0, u1, u1, u0};
    const float t[4] = {v1, v1, v0, v0};
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = d.transform.Apply(local[i]);
      v[i] = {p.x, p.y, u[i], t[i], Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), outline, 0, {oc.r, oc.g, oc.b, oc.a},
              0};
    }
    v += 4;
  }
}

void Renderer2D::End() {
  if (!inPass_) return;
  Flush();
  inPass_ = false;
  glDisable(GL_SCISSOR_TEST);
  RenderTarget::BindDefault();
}

void Renderer2D::Flush() {
  if (records_.empty()) return;
  const uint32_t totalQuads = SortRecords();

  // Someone may have bound another framebuffer since Begin (a read-back).
  if (passTarget_) {
    // If the target can't be bound, the pass is dropped rather than drawn into whatever
    // framebuffer is current.
    if (!passTarget_->Bind()) return;
  } else {
    RenderTarget::BindDefault();
  }
  glViewport(0, 0, passSize_.width, passSize_.height);

  glBindVertexArray(gl_->vao);
  Upload(totalQuads);
  DrawBatches();
  glBindVertexArray(0);
  gl::CheckErrors("renderer flush");
}

uint32_t Renderer2D::SortRecords() {
  // The sort must be stable, as equal keys keep submission order. Moving small records first means
  // each vertex is copied only once afterwards.
  std::stable_sort(records_.begin(), records_.end(), [](const Record& a, const Record& b) { return a.key < b.key; });
  ordered_.resize(vertices_.size());
  uint32_t cursor = 0;
  for (Record& r : records_) {
    std::copy_n(vertices_.data() + r.firstVertex, r.quadCount * 4, ordered_.data() + cursor);
    // From here the record points into ordered_. If a one-quad record with key 5 came before a
    // two-quad one with key 2, the second now starts at vertex 0 and the first at 8, and the total
    // is 3 quads.
    r.firstVertex = cursor;
    cursor += r.quadCount * 4;
  }
  return cursor / 4;
}

// Flush must have bound the vertex array: the index upload goes to the element buffer attached to
// it.
void Renderer2D::Upload(uint32_t totalQuads) {
  GlState& g = *gl_;
  glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered_.size() * sizeof(Vertex)), ordered_.data(),
               GL_STREAM_DRAW);
  // Indices depend only on a quad's position, so the buffer is kept across passes and rebuilt only
  // when too small. It grows by doubling from 1024: 3000 quads make it 4096.
  if (totalQuads <= g.indexQuads) return;
  uint32_t capacity = std::max<uint32_t>(1024, g.indexQuads);
  while (capacity < totalQuads) capacity *= 2;
  std::vector<uint32_t> indices(static_cast<size_t>(capacity) * 6);
  for (uint32_t q = 0; q < capacity; ++q) {
    const uint32_t b = q * 4;
    uint32_t* i = indices.data() + static_cast<size_t>(q) * 6;
    // Two triangles share the diagonal from bottom-left to top-right: 0, 1, 2 and 0, 2, 3.
    i[0] = b, i[1] = b + 1, i[2] = b + 2, i[3] = b, i[4] = b + 2, i[5] = b + 3;
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  g.indexQuads = capacity;
}

void Renderer2D::DrawBatches() {
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  // Nothing is assumed about GL state left by others, so the starting values match no real one;
  // the clip starts at -2 because -1 already means no clip. The matrix is therefore also sent
  // again for every shader in each flush.
  const ShaderProgram* boundShader = nullptr;
  uint32_t boundTexture = UINT32_MAX;
  int boundBlend = -1;
  int boundClip = -2;

  size_t i = 0;
  while (i < records_.size()) {
    const Record& head = records_[i];
    uint32_t quads = head.quadCount;
    size_t j = i + 1;
    // Only neighbours are joined, even across different keys, because reaching further would
    // change what covers what: textures A, B, A take three calls.
    while (j < records_.size() && records_[j].texture == head.texture && records_[j].shader == head.shader &&
           records_[j].blend == head.blend && records_[j].clip == head.clip) {
      quads += records_[j].quadCount;
      ++j;
    }
    if (head.shader != boundShader) {
      // Setting the matrix also makes the program current, which the draw below relies on.
      head.shader->SetMat3("u_viewProjection", viewProjection_);
      boundShader = head.shader;
    }
    if (head.texture != boundTexture) {
      glBindTexture(GL_TEXTURE_2D, head.texture);
      boundTexture = head.texture;
    }
    if (static_cast<int>(head.blend) != boundBlend) {
      ApplyBlend(head.blend);
      boundBlend = static_cast<int>(head.blend);
    }
    if (head.clip != boundClip) {
      ApplyClip(head.clip < 0 ? nullptr : &clips_[static_cast<size_t>(head.clip)]);
      boundClip = head.clip;
    }
    // SortRecords packed the run without gaps, so one index range covers it. With 32-bit indices,
    // firstVertex 8 is quad 2, index 12, byte offset 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(head.firstVertex / 4) * 6 * sizeof(uint32_t)));
    ++stats_.drawCalls;
    stats_.quads += static_cast<int>(quads);
    i = j;
  }
}

}  // namespace platform
