/*
 * Keeps a second camera matched to the view camera, has it draw the drops into an off-screen
 * field, then draws that field as fluid in the scene. Awake builds the camera and the blob drawer,
 * and Sync realigns them on every LateUpdate and RenderField. The blob pass must run before Draw,
 * which takes its bounds, cover and cut-off from that pass.
 */
#include "platform/liquid/metaball_liquid.h"

#include "platform/core/game_object.h"
#include "platform/liquid/liquid_blobs.h"
#include "platform/liquid/metaball_renderer.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"

namespace platform {

void MetaballLiquid::Awake() {
  auto* cameraObject = GameObject::Create("Liquid camera", Owner());
  auto* camera = cameraObject->AddComponent<Camera>();
  // The composite reads the field's alpha as coverage, so the background must add none.
  camera->BackgroundColor(Color::Clear());
  camera->ClearMode(CameraClear::SolidColor);
  camera->CullingMask(LayerBit(liquidLayer_));
  camera->Depth(-100);
  camera->Enabled(false);  // until it has a target: it must never draw to the screen
  liquidCamera_ = camera;

  auto* blobsObject = GameObject::Create("Liquid blobs", Owner());
  blobsObject->Layer(liquidLayer_);
  blobs_ = blobsObject->AddComponent<LiquidBlobs>();
  Sync();
}

// Camera mask and blob object change together: the mask also picks which drops are collected, and
// the camera must still see the blobs.
void MetaballLiquid::LiquidLayer(int layer) {
  liquidLayer_ = layer;
  if (Camera* c = liquidCamera_.Get()) c->CullingMask(LayerBit(layer));
  if (LiquidBlobs* b = blobs_.Get()) b->Owner()->Layer(layer);
}

Camera* MetaballLiquid::LiquidCamera() const { return liquidCamera_.Get(); }
LiquidBlobs* MetaballLiquid::Blobs() const { return blobs_.Get(); }

// Never gives the liquid camera itself, which would then be following its own position and size.
Camera* MetaballLiquid::ViewSource() const {
  if (Camera* c = view_.Get()) return c;
  Camera* main = Camera::Main();
  return main == liquidCamera_.Get() ? nullptr : main;
}

void MetaballLiquid::Sync() {
  Camera* liquid = liquidCamera_.Get();
  Camera* view = ViewSource();
  if (!liquid || !view) return;
  liquid->GetTransform().Position(view->GetTransform().Position());
  liquid->OrthographicSize(view->OrthographicSize());

  RenderSystem* system = RenderSystem::Current();
  if (!system || !system->CanDraw()) return;
  // Half resolution: the field is soft by nature, and a quarter of the pixels to fill.
  const int width = (view->PixelWidth() + 1) / 2, height = (view->PixelHeight() + 1) / 2;
  // Sizes round up, so a 1081 pixel wide view gets a 541 pixel field; the target is remade only
  // when that size changes.
  if (!field_ || field_->Width() != width || field_->Height() != height) {
    field_ = RenderTarget::Create(width, height);
    liquid->TargetTexture(field_);
  }
  // If creation failed, the camera stays off and the next Sync tries again.
  liquid->Enabled(field_ != nullptr);
}

void MetaballLiquid::LateUpdate() { Sync(); }

void MetaballLiquid::RenderField() {
  Sync();
  Camera* liquid = liquidCamera_.Get();
  RenderSystem* system = RenderSystem::Current();
  if (liquid && liquid->Enabled() && field_ && system) system->RenderCamera(*liquid);
}

void MetaballLiquid::Draw(Renderer2D& renderer, const DrawContext& context) {
  Camera* liquid = liquidCamera_.Get();
  LiquidBlobs* blobs = blobs_.Get();
  // The field cannot be sampled while it is being drawn into.
  if (!liquid || !blobs || !field_ || context.camera == liquid || context.camera->TargetTexture() == field_) return;
  const Rect bounds = blobs->LastBounds();
  if (bounds.width <= 0 || bounds.height <= 0) return;
  MetaballRenderer* m = blobs->Metaballs(renderer);
  if (!m) return;
  // Only where there is liquid: a spill on both sides of the glass leaves
  // most of its bounding rectangle empty, and the fluid's shader is dear.
  for (const Rect& part : blobs->LastCover())
    m->DrawFluid(renderer, *field_->ColorTexture(), liquid->View(), part, blobs->LastCutoff(), opacity_,
                 context.sortKey);
}

}  // namespace platform
