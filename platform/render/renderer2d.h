#pragma once
// The batched 2-D renderer: quads, procedural shapes and text, collected
// during a pass, sorted by key and drawn in as few GL calls as the textures,
// blend modes and clip rectangles allow.
//
// Usage:
//   renderer.Begin({.target = target, .viewProjection = view.WorldToClip(), .clear = sky});
//   renderer.Draw(QuadDraw{...}); renderer.Draw(ShapeDraw{...}); renderer.Draw(TextDraw{...});
//   renderer.End();  // sorts and draws
//
// Rules:
// - Needs a current GraphicsDevice for its whole life.
// - Everything a draw borrows (textures, shaders, text layouts) must live
//   until End().
// - Equal sort keys keep submission order, so callers that submit in
//   hierarchy order get hierarchy order among equal sorting orders.
// - Draws outside Begin/End are logged once and ignored.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/render/graphics_device.h"
#include "platform/render/quad_draw.h"
#include "platform/render/render_pass.h"
#include "platform/render/shape_draw.h"
#include "platform/render/text_draw.h"

namespace platform {

class RenderTarget;
class ShaderProgram;
class Texture;

struct RenderStats {
  int passes = 0;
  int drawCalls = 0;
  int quads = 0;
};

class Renderer2D {
 public:
  // nullptr (logged) without a current device or when the shader fails.
  static std::unique_ptr<Renderer2D> Create();
  ~Renderer2D();
  Renderer2D(const Renderer2D&) = delete;
  Renderer2D& operator=(const Renderer2D&) = delete;

  void Begin(const RenderPass& pass);
  void Draw(const QuadDraw& quad);
  void Draw(const ShapeDraw& shape);
  void Draw(const TextDraw& text);
  // Clip rectangles in pass pixels (origin bottom-left); nest by intersection.
  void PushClip(Rect pixels);
  void PopClip();
  void End();

  bool InPass() const { return inPass_; }
  SurfaceSize PassSize() const { return passSize_; }

  // A program using the renderer's vertex stage and the fragment body given
  // (see quad_shader_source.h for its inputs); nullptr (logged) on errors.
  // For effects such as the liquid's threshold pass.
  std::unique_ptr<ShaderProgram> CreateShader(std::string_view fragmentBody, std::string_view label) const;

  const RenderStats& Stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 private:
  struct Vertex;
  struct Record;
  struct GlState;
  Renderer2D();

  Vertex* Reserve(int64_t sortKey, uint32_t texture, const ShaderProgram* shader, BlendMode blend, uint32_t quads);
  bool CheckInPass();
  // Pixels of this pass that one local unit along `axis` covers.
  float PixelsPerUnit(const Affine2& transform, Vec2 axis) const;
  void Flush();
  // Orders the records by key, and their vertices with them; returns the quads.
  uint32_t SortRecords();
  // The ordered vertices into the vertex buffer; the index buffer grown to cover them.
  void Upload(uint32_t totalQuads);
  // One draw call per run of records that share texture, shader, blend and clip.
  void DrawBatches();

  std::unique_ptr<GlState> gl_;
  std::unique_ptr<ShaderProgram> programs_[5];  // see quad_shader::BuiltIn
  std::shared_ptr<Texture> white_;
  std::vector<Vertex> vertices_;
  std::vector<Vertex> ordered_;
  std::vector<Record> records_;
  std::vector<Rect> clips_;     // every clip rectangle used this pass
  std::vector<int> clipStack_;  // indices into clips_
  bool inPass_ = false;
  bool warnedOutsidePass_ = false;
  SurfaceSize passSize_;
  const RenderTarget* passTarget_ = nullptr;
  float viewProjection_[9] = {};
  RenderStats stats_;
};

}  // namespace platform
