/*
 * Draws the engine's scene through GL and reads pictures back from it. A frame, screenshot or
 * play-area picture goes through DrawEverything, which runs DrawCamera for each camera and then
 * DrawOverlays; single-camera pictures call DrawCamera directly. Each camera gets one renderer
 * pass, filled by a depth-first walk over the engine's roots. CanDraw guards the public drawing
 * calls, because the private ones use renderer_ and device_ without testing them. Delayed captures
 * cross frames: they are drawn when asked for, queued in pendingCaptures_, and read back by the
 * next FrameBegin.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/render/gl_api.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer2d.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/world_matrix.h"

namespace platform {
namespace {

// One camera's walk over the object tree, used between the renderer's Begin and End. It holds
// references, so it must not outlive the DrawCamera call that makes it.
struct SceneWalk {
  Renderer2D& renderer;
  const Camera& camera;
  Rect visible;

  void Visit(const GameObject& o, const Affine2& parent) {
    // Returning here drops the whole subtree, whereas a layer the camera does not see skips just
    // this object's own drawables: its children are still visited.
    if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
    const Affine2 world = parent * LocalMatrix(o.GetTransform());
    if (camera.SeesLayer(o.Layer())) {
      for (const auto& component : o.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable || !drawable->IsActiveAndEnabled()) continue;
        // Culling compares world-space bounds with the camera's rectangle. A drawable that gives
        // no bounds is drawn regardless.
        if (const auto local = drawable->LocalBounds(); local && !Overlaps(TransformedBounds(world, *local), visible))
          continue;
        drawable->Draw(renderer, {&camera, world, drawable->SortingOrder()});
      }
    }
    // Children come after their parent's components, so submission follows the hierarchy; that
    // decides between quads with equal sort keys.
    for (size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), world);
  }
};

// Cameras with targets first (their pictures may be shown by the others), then by depth.
std::vector<Camera*> DrawOrder() {
  // For example, screen cameras at depths 0 and -1 and a target camera at depth 5 draw as 5, -1,
  // 0. Equal depths keep the order AllCameras gave.
  std::vector<Camera*> cameras = Camera::AllCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->TargetTexture() != nullptr, tb = b->TargetTexture() != nullptr;
    if (ta != tb) return ta;
    return a->Depth() < b->Depth();
  });
  return cameras;
}

}  // namespace

// May be called again: a second call returns the system already there and ignores its settings.
RenderSystem& RenderSystem::Install(Engine& engine, const RenderSettings& settings) {
  if (!engine.GetSystem<SpriteRegistry>()) engine.AddSystem(std::make_unique<SpriteRegistry>());
  if (RenderSystem* existing = engine.GetSystem<RenderSystem>()) return *existing;
  std::unique_ptr<GraphicsDevice> device;
  if (settings.createDevice) {
    device = GraphicsDevice::Create(settings.device);
    if (!device) Log::Error("render: carrying on without drawing; pictures and screenshots will be empty");
  }
  // Width and height fall back separately, so a width of 0 with a height of 720 takes the
  // reference width and keeps 720.
  SurfaceSize fallback{settings.device.width > 0 ? settings.device.width : settings.device.referenceWidth,
                       settings.device.height > 0 ? settings.device.height : settings.device.referenceHeight};
  auto system = std::make_unique<RenderSystem>(std::move(device), fallback);
  system->DrawsEveryFrame(!settings.device.headless && system->CanDraw());
  return *engine.AddSystem(std::move(system));
}

RenderSystem* RenderSystem::Current() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

// The renderer is made only with a device, so a non-null renderer_ implies a non-null device_.
// FrameEnd relies on this when it presents after testing CanDraw alone.
RenderSystem::RenderSystem(std::unique_ptr<GraphicsDevice> device, SurfaceSize fallbackScreen)
    : device_(std::move(device)), fallbackScreen_(fallbackScreen) {
  if (device_) renderer_ = Renderer2D::Create();
}

// Targets still held in spareCapture_ and pendingCaptures_ are released by member destruction,
// which reaches device_ last because it is declared first.
RenderSystem::~RenderSystem() {
  // GL objects first, while their context is alive.
  captureTarget_.reset();
  playTarget_.reset();
  renderer_.reset();
}

SurfaceSize RenderSystem::ScreenSize() const {
  if (UsesPlayArea()) return {playArea_.width, playArea_.height};
  return device_ ? device_->DrawableSize() : fallbackScreen_;
}

// The area must lie wholly inside the drawable and differ from it in size. In a 1920x1080
// drawable, 608x1080 at x = 656 ends at 1264 and qualifies; 1920x1080 at the origin does not,
// which saves the extra copy.
bool RenderSystem::UsesPlayArea() const {
  if (!device_ || playArea_.width <= 0 || playArea_.height <= 0) return false;
  const SurfaceSize drawable = device_->DrawableSize();
  return playArea_.x >= 0 && playArea_.y >= 0 && playArea_.x + playArea_.width <= drawable.width &&
         playArea_.y + playArea_.height <= drawable.height &&
         (playArea_.width != drawable.width || playArea_.height != drawable.height);
}

void RenderSystem::DrawIntoPlayArea() {
  const SurfaceSize size{playArea_.width, playArea_.height};
  // The target is kept between frames; moving the area reuses it, resizing it makes a new one.
  if (!playTarget_ || playTarget_->Width() != size.width || playTarget_->Height() != size.height)
    playTarget_ = RenderTarget::Create(size.width, size.height);
  if (!playTarget_) {
    DrawEverything(nullptr, device_->DrawableSize());
    return;
  }
  DrawEverything(playTarget_.get(), size);
  // One copy onto the window, between black bars.
  playTarget_->Bind();
  // Only the draw binding moves to the window, leaving the read binding for the blit.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const SurfaceSize drawable = device_->DrawableSize();
  // A scissor left on would clip both the clear and the blit. The clear covers the full drawable,
  // so it has to come before the copy.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawable.width, drawable.height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, size.width, size.height, playArea_.x, playArea_.y, playArea_.x + size.width,
                    playArea_.y + size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  RenderTarget::BindDefault();
  gl::CheckErrors("play area");
}

void RenderSystem::ScreenSize(SurfaceSize size) {
  if (size.width <= 0 || size.height <= 0) {
    Log::Warn("render: ignoring screen size ", size.width, "x", size.height);
    return;
  }
  fallbackScreen_ = size;
  if (device_) device_->Resize(size.width, size.height);
}

// Ids count up and are not reused, so an old id cannot remove a newer overlay. Overlays of equal
// order stay in the order they were added.
int RenderSystem::AddOverlay(OverlayDrawer drawer, int order) {
  const int id = nextOverlayId_++;
  overlays_.push_back({id, order, std::move(drawer)});
  std::stable_sort(overlays_.begin(), overlays_.end(),
                   [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
  return id;
}

void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void RenderSystem::DrawCamera(Camera& camera, const RenderTarget* target, SurfaceSize size, bool turned) {
  OrthoView view = turned ? camera.TurnedView() : camera.View();
  // The pixel size is replaced before the matrix and the visible rectangle are taken from the
  // view, so both are computed for the surface being drawn.
  view.pixelWidth = size.width;
  view.pixelHeight = size.height;
  RenderPass pass;
  pass.target = target;
  pass.width = size.width;
  pass.height = size.height;
  pass.viewProjection = view.WorldToClip();
  if (camera.ClearMode() == CameraClear::SolidColor) pass.clear = camera.BackgroundColor();
  renderer_->Begin(pass);
  SceneWalk walk{*renderer_, camera, view.WorldRect()};
  if (Engine* engine = Engine::CurrentOrNull())
    engine->ForEachRoot([&](const GameObject& root) { walk.Visit(root, Affine2::Identity()); });
  // Quads borrow their texture and shader pointers until End, so it must run before anything drawn
  // in the walk can be released.
  renderer_->End();
}

void RenderSystem::DrawOverlays(const RenderTarget* target, SurfaceSize size) {
  // Copied: a drawer may add or remove overlays.
  const std::vector<Overlay> overlays = overlays_;
  // An overlay removed by an earlier drawer still runs this time, and an added one waits for the
  // next draw. These passes set no clear, which keeps the cameras' picture underneath.
  for (const Overlay& overlay : overlays) {
    RenderPass pass;
    pass.target = target;
    pass.width = size.width;
    pass.height = size.height;
    pass.viewProjection = OrthoView::PixelToClip(size.width, size.height);
    renderer_->Begin(pass);
    overlay.drawer(*renderer_, pass);
    renderer_->End();
  }
}

// The given target stands in for the screen. Cameras with their own target are redrawn into it on
// each call, captures included.
void RenderSystem::DrawEverything(const RenderTarget* target, SurfaceSize size) {
  bool screenCleared = false;
  for (Camera* camera : DrawOrder()) {
    if (const auto& own = camera->TargetTexture()) {
      DrawCamera(*camera, own.get(), {own->Width(), own->Height()});
    } else {
      DrawCamera(*camera, target, size);
      screenCleared = true;
    }
  }
  if (!screenCleared) {
    // No camera sees the screen: show black rather than last frame's leftovers.
    renderer_->Begin({.target = target, .width = size.width, .height = size.height, .clear = Color::Black()});
    renderer_->End();
  }
  DrawOverlays(target, size);
}

void RenderSystem::RenderFrame() {
  if (!CanDraw()) return;
  if (UsesPlayArea()) return DrawIntoPlayArea();
  DrawEverything(nullptr, ScreenSize());
}

void RenderSystem::RenderCamera(Camera& camera) {
  if (!CanDraw()) {
    Log::Warn("render: no graphics device; camera not drawn");
    return;
  }
  if (const auto& own = camera.TargetTexture())
    DrawCamera(camera, own.get(), {own->Width(), own->Height()});
  else
    DrawCamera(camera, nullptr, ScreenSize());
}

Image RenderSystem::CaptureScreen(int scale, int channels) {
  if (!CanDraw()) {
    Log::Warn("render: no graphics device; the screen picture is empty");
    return {};
  }
  // Scale is held to 1..4: a 1280x720 screen at scale 2 gives 2560x1440, and a request for 9 is
  // treated as 4.
  scale = std::clamp(scale, 1, 4);
  const SurfaceSize screen = ScreenSize();
  const SurfaceSize size{screen.width * scale, screen.height * scale};
  if (!captureTarget_ || captureTarget_->Width() != size.width || captureTarget_->Height() != size.height)
    captureTarget_ = RenderTarget::Create(size.width, size.height);
  if (!captureTarget_) return {};
  DrawEverything(captureTarget_.get(), size);
  return captureTarget_->ReadPixels(channels);
}

bool RenderSystem::Screenshot(const std::string& path, int scale) {
  // Three channels make EncodePng write an RGB file with no alpha.
  const Image image = CaptureScreen(scale, 3);
  if (image.Empty()) return false;
  return WritePngFile(path, image);
}

Image RenderSystem::CaptureCamera(Camera& camera, int width, int height, int channels) {
  if (!CanDraw()) {
    Log::Warn("render: no graphics device; the camera picture is empty");
    return {};
  }
  auto target = RenderTarget::Create(width, height);
  if (!target) return {};
  DrawCamera(camera, target.get(), {width, height}, false);
  return target->ReadPixels(channels);
}

// On failure `done` runs before this returns, so callers must be ready for it during the call. An
// empty `done` is allowed.
void RenderSystem::CaptureCameraLater(Camera& camera, int width, int height, int channels,
                                      std::function<void(Image)> done) {
  if (!CanDraw()) {
    Log::Warn("render: no graphics device; the camera picture is empty");
    if (done) done({});
    return;
  }
  // A target of the same size is kept from the last capture: making one
  // costs more than drawing the cup.
  std::unique_ptr<RenderTarget> target;
  // Taking the spare leaves spareCapture_ null, so a second capture in the same frame makes its
  // own target instead of drawing over the first.
  if (spareCapture_ && spareCapture_->Width() == width && spareCapture_->Height() == height)
    target = std::move(spareCapture_);
  else
    target = RenderTarget::Create(width, height);
  if (!target) {
    if (done) done({});
    return;
  }
  DrawCamera(camera, target.get(), {width, height}, false);
  glFlush();  // the driver starts drawing now, while the frame goes on
  pendingCaptures_.push_back({std::move(target), channels, std::move(done)});
}

void RenderSystem::FrameBegin() {
  if (pendingCaptures_.empty()) return;
  // Callbacks may ask for another capture: it waits for the next frame.
  std::vector<PendingCapture> ready;
  ready.swap(pendingCaptures_);
  for (PendingCapture& capture : ready) {
    Image picture = CanDraw() ? capture.target->ReadPixels(capture.channels) : Image{};
    // Handed back before the callback runs, so a callback asking for the same size can reuse it at
    // once. With several captures, each replaces the previous spare and the last one stays.
    spareCapture_ = std::move(capture.target);
    if (capture.done) capture.done(std::move(picture));
  }
}

void RenderSystem::FrameEnd() {
  if (!drawEveryFrame_ || !CanDraw()) return;
  RenderFrame();
  device_->Present();
}

}  // namespace platform
