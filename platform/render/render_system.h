#pragma once
// The engine service that draws the scene: every enabled camera, in order,
// over the active objects on its layers, then the screen-space overlays
// (the UI canvas) on top. Also takes screenshots and camera pictures.
//
// Rules:
// - In a window it draws and presents once per frame, after LateUpdate.
//   Headless it draws only when asked (Screenshot, CaptureScreen, a
//   camera's Render); a scripted minute of play must not pay for frames
//   nobody looks at.
// - Without a graphics device (none could be made) everything except
//   drawing still works: camera maths, sprites, particles, animation.
// - Order: cameras with a render target first, then screen cameras, each
//   group by depth; within a camera, lower sorting order first, then
//   hierarchy order. Overlays follow in their order, each in its own pass
//   in screen pixels (origin bottom-left).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/system.h"
#include "platform/render/graphics_device.h"
#include "platform/render/image.h"
#include "platform/render/render_pass.h"

namespace platform {

class Camera;
class Engine;
class Renderer2D;
class RenderTarget;

struct RenderSettings {
  // false: no GL at all (unit tests of scene logic); the screen size is then
  // device.width x device.height, or the reference size.
  bool createDevice = true;
  GraphicsDeviceDef device{};  // device.headless selects the offscreen surface
};

class RenderSystem : public System {
 public:
  // The pass is already begun in screen pixels; draw into it, do not End it.
  using OverlayDrawer = std::function<void(Renderer2D& renderer, const RenderPass& pass)>;

  // Adds a SpriteRegistry (unless there is one) and a RenderSystem.
  static RenderSystem& Install(Engine& engine, const RenderSettings& settings = {});
  static RenderSystem* Current();

  RenderSystem(std::unique_ptr<GraphicsDevice> device, SurfaceSize fallbackScreen);
  ~RenderSystem() override;

  bool CanDraw() const { return renderer_ != nullptr; }
  GraphicsDevice* Device() const { return device_.get(); }
  Renderer2D* Renderer() const { return renderer_.get(); }

  // What the game calls the screen: the play area when one is set, else
  // the whole drawable.
  SurfaceSize ScreenSize() const;
  // Headless or without a device: changes the screen size the game sees.
  void ScreenSize(SurfaceSize size);
  // The part of the drawable the game draws in, in pixels from its
  // bottom-left corner; the rest is drawn black (the bars beside a portrait
  // game in a wide desktop window). An empty area means the whole drawable.
  struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelArea&) const = default;
  };
  void PlayArea(PixelArea area) { playArea_ = area; }
  PixelArea PlayArea() const { return playArea_; }
  bool DrawsEveryFrame() const { return drawEveryFrame_; }
  void DrawsEveryFrame(bool every) { drawEveryFrame_ = every; }

  int AddOverlay(OverlayDrawer drawer, int order = 0);
  void RemoveOverlay(int id);

  // Draws the whole screen now (cameras and overlays) onto the default surface.
  void RenderFrame();
  // The whole screen drawn offscreen at `scale` times the screen size.
  // Empty (logged) when nothing can draw.
  Image CaptureScreen(int scale = 1, int channels = 4);
  bool Screenshot(const std::string& path, int scale = 1);
  // One camera into its own target, or the screen when it has none.
  void RenderCamera(Camera& camera);
  // One camera into a fresh width x height picture; the camera's own target
  // is left alone. Empty (logged) when nothing can draw.
  Image CaptureCamera(Camera& camera, int width, int height, int channels = 3);
  // The same picture without stalling this frame: the camera is drawn now
  // and read back at the start of the next frame, once the driver has had
  // the time to draw it. `done` then runs with the picture (empty when
  // nothing can draw: at once, or when the device went away meanwhile).
  void CaptureCameraLater(Camera& camera, int width, int height, int channels, std::function<void(Image)> done);
  size_t PendingCaptures() const { return pendingCaptures_.size(); }

  void FrameBegin() override;

  void FrameEnd() override;

 private:
  struct Overlay {
    int id;
    int order;
    OverlayDrawer drawer;
  };
  // `turned`: with the camera's drawing turn (the screen), or upright (a camera picture).
  void DrawCamera(Camera& camera, const RenderTarget* target, SurfaceSize size, bool turned = true);
  void DrawOverlays(const RenderTarget* target, SurfaceSize size);
  void DrawEverything(const RenderTarget* target, SurfaceSize size);
  bool UsesPlayArea() const;
  void DrawIntoPlayArea();

  std::unique_ptr<GraphicsDevice> device_;
  std::unique_ptr<Renderer2D> renderer_;
  std::unique_ptr<RenderTarget> captureTarget_;
  std::unique_ptr<RenderTarget> playTarget_;  // the frame, before it goes between the bars
  PixelArea playArea_;
  struct PendingCapture {
    std::unique_ptr<RenderTarget> target;
    int channels = 3;
    std::function<void(Image)> done;
  };
  std::vector<PendingCapture> pendingCaptures_;
  std::unique_ptr<RenderTarget> spareCapture_;
  SurfaceSize fallbackScreen_;
  bool drawEveryFrame_ = false;
  std::vector<Overlay> overlays_;
  int nextOverlayId_ = 1;
};

}  // namespace platform
