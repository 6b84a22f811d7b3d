#pragma once
// An orthographic 2-D camera: what part of the world is shown, over which
// colour, which layers, into the screen or into a render target.
//
// Rules:
// - The camera looks from its object's world position (x, y); its object's
//   rotation is not used. A drawing turn (DrawTurn) turns what it shows on
//   the screen, and in the screen's pictures, but not in camera pictures
//   (CaptureCamera) nor in the point conversions, which stay upright. Screen points are pixels, origin bottom-left;
//   their z is the depth from the camera (ScreenToWorldPoint gives z = camera z + depth).
// - Pixel size: the target's when it has one, otherwise the screen's
//   (RenderSystem::ScreenSize, 1080 x 1920 when there is no render system).
// - Cameras with a target draw before the ones that draw to the screen;
//   within each group lower depth draws first.
// - Main(): the first active camera tagged "MainCamera", else the first
//   enabled camera in the scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/render/ortho_view.h"

namespace platform {

class RenderTarget;

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
 public:
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;

  static Camera* Main();
  // Enabled cameras on active objects, in hierarchy order.
  static std::vector<Camera*> AllCameras();

  float OrthographicSize() const { return size_; }
  void OrthographicSize(float size) { size_ = size > 0 ? size : size_; }
  Color BackgroundColor() const { return background_; }
  void BackgroundColor(Color color) { background_ = color; }
  CameraClear ClearMode() const { return clear_; }
  void ClearMode(CameraClear mode) { clear_ = mode; }
  // Bit n set: objects on layer n are drawn.
  uint32_t CullingMask() const { return cullingMask_; }
  void CullingMask(uint32_t mask) { cullingMask_ = mask; }
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }
  float Depth() const { return depth_; }
  void Depth(float depth) { depth_ = depth; }

  const std::shared_ptr<RenderTarget>& TargetTexture() const { return target_; }
  void TargetTexture(std::shared_ptr<RenderTarget> target) { target_ = std::move(target); }

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  OrthoView View() const;
  // The world drawn turned clockwise by `degrees` about `pivot` (world
  // units); 0 draws it upright.
  void DrawTurn(float degrees, Vec2 pivot) {
    turnDegrees_ = degrees;
    turnPivot_ = pivot;
  }
  float DrawTurnDegrees() const { return turnDegrees_; }
  // View() with the drawing turn.
  OrthoView TurnedView() const;

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // Viewport points run 0..1 across the camera's pixels.
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;

  // Draws this camera once, now, into its target (or the screen). Logged and
  // skipped when nothing can draw (no graphics device).
  void Render();

 private:
  float size_ = 5;
  Color background_{0.19f, 0.30f, 0.47f, 1};
  CameraClear clear_ = CameraClear::SolidColor;
  uint32_t cullingMask_ = kEverything;
  float depth_ = 0;
  float turnDegrees_ = 0;
  Vec2 turnPivot_{};
  std::shared_ptr<RenderTarget> target_;
};

}  // namespace platform
