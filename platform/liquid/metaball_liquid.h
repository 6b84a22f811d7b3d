#pragma once
// The liquid on screen: put this on an object the main camera draws, and
// every drop of the liquid kit on `LiquidLayer` shows as one fluid.
//
// When it wakes it makes two children: a liquid camera that follows the
// view camera at half its resolution into a target of its own, seeing only
// the liquid layer, and a LiquidBlobs on that layer which draws the drops
// into it. Cameras with targets draw first, so when the view camera reaches
// this component the field is ready, and one quad over the liquid's bounds
// turns it into the fluid (MetaballRenderer).
//
// Rules:
// - This object must not be on the liquid layer, and the main camera should
//   not see that layer (the blobs would not show there anyway).
// - Tag the main camera "MainCamera": Camera::Main() otherwise picks the
//   first camera in the scene, which may be the liquid camera.
// - Without a graphics device nothing is made to draw and nothing fails.
// - A headless picture of one camera (not of the whole screen) must call
//   RenderField() first, since only whole-screen drawing renders the liquid
//   camera by itself.
#include <memory>

#include "platform/core/object.h"
#include "platform/render/drawable.h"

namespace platform {

class Camera;
class LiquidBlobs;
class RenderTarget;

class MetaballLiquid final : public Drawable {
 public:
  explicit MetaballLiquid(int liquidLayer = 4) : liquidLayer_(liquidLayer) {}

  int LiquidLayer() const { return liquidLayer_; }
  void LiquidLayer(int layer);
  float Opacity() const { return opacity_; }
  void Opacity(float opacity) { opacity_ = opacity; }
  // The camera the liquid is seen through; unset: Camera::Main().
  void ViewCamera(Camera* camera) { view_ = camera; }
  Camera* LiquidCamera() const;
  LiquidBlobs* Blobs() const;

  // Brings the liquid camera in line with the view camera and draws the field now.
  void RenderField();

  void Awake() override;
  void LateUpdate() override;
  void Draw(Renderer2D& renderer, const DrawContext& context) override;

 private:
  Camera* ViewSource() const;
  void Sync();

  int liquidLayer_;
  float opacity_ = 0.96f;
  Handle<Camera> view_;
  Handle<Camera> liquidCamera_;
  Handle<LiquidBlobs> blobs_;
  std::shared_ptr<RenderTarget> field_;
};

}  // namespace platform
