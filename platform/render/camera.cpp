/*
 * Finds the scene's cameras and converts points between world, screen pixels and viewport
 * fractions. The conversions go through View(), built afresh on each call from the owner's
 * position, the size and the current pixel size, so a moved object or a changed target takes
 * effect at once. Render() leaves the drawing to the current RenderSystem.
 */
#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/render/render_target.h"

namespace platform {
namespace {

SurfaceSize ScreenOrDefault() {
  if (RenderSystem* system = RenderSystem::Current()) return system->ScreenSize();
  return {1080, 1920};
}

// Takes a parent before its children, the order Main() relies on for its fallback. The early
// return drops the whole subtree, so cameras below an object awaiting destruction are left out
// too.
void Collect(const GameObject& o, std::vector<Camera*>& out) {
  if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
  for (Camera* c : o.GetComponents<Camera>())
    if (c->Enabled()) out.push_back(c);
  for (size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), out);
}

}  // namespace

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return cameras;
  engine->ForEachRoot([&](const GameObject& root) { Collect(root, cameras); });
  return cameras;
}

Camera* Camera::Main() {
  const std::vector<Camera*> cameras = AllCameras();
  for (Camera* c : cameras)
    if (c->Owner()->CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

int Camera::PixelWidth() const { return target_ ? target_->Width() : ScreenOrDefault().width; }
int Camera::PixelHeight() const { return target_ ? target_->Height() : ScreenOrDefault().height; }

float Camera::Aspect() const {
  const int h = PixelHeight();
  // The cast keeps the division from truncating: 1080 x 1920 gives 0.5625, not 0.
  return h > 0 ? static_cast<float>(PixelWidth()) / h : 1.f;
}

OrthoView Camera::View() const {
  // Without an owner there is no transform to ask, so the view centres on the world origin.
  const Vec3 p = Owner() ? GetTransform().Position() : Vec3{};
  return {{p.x, p.y}, size_, PixelWidth(), PixelHeight()};
}

OrthoView Camera::TurnedView() const {
  OrthoView view = View();
  view.turnDegrees = turnDegrees_;
  view.turnPivot = turnPivot_;
  return view;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 world = View().ScreenToWorld({screen.x, screen.y});
  const float z = Owner() ? GetTransform().Position().z : 0.f;
  return {world.x, world.y, z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 screen = View().WorldToScreen({world.x, world.y});
  const float z = Owner() ? GetTransform().Position().z : 0.f;
  // Undoes ScreenToWorldPoint's depth: with the camera at z -10, world z 0 gives 10, and -10 + 10
  // returns 0.
  return {screen.x, screen.y, world.z - z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  return ScreenToWorldPoint({viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 screen = WorldToScreenPoint(world);
  // An empty surface counts as one pixel, which avoids dividing by zero.
  const float w = static_cast<float>(PixelWidth() > 0 ? PixelWidth() : 1);
  const float h = static_cast<float>(PixelHeight() > 0 ? PixelHeight() : 1);
  return {screen.x / w, screen.y / h, screen.z};
}

void Camera::Render() {
  RenderSystem* system = RenderSystem::Current();
  if (!system || !system->CanDraw()) {
    Log::Warn("camera: cannot render ", Owner() ? Owner()->Name() : "a detached camera", " without a graphics device");
    return;
  }
  system->RenderCamera(*this);
}

}  // namespace platform
