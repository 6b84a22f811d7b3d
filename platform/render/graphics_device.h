#pragma once
// The GL ES 3 context and the surface it draws to: a portrait window on a
// desktop, or SDL's offscreen (EGL, no display) surface for headless runs,
// tests and benchmarks. One code path serves both; under Xvfb the windowed
// path works too.
//
// Rules:
// - Create() initialises SDL's video subsystem itself (and quits it again on
//   destruction), so audio and input can initialise theirs independently.
//   Headless, it must come before anything else starts SDL video, or SDL
//   keeps the driver it already chose.
// - Only one device at a time; every Texture, RenderTarget and Renderer2D
//   must be used while it is alive and current. GL objects that outlive the
//   device are dropped without touching GL.
// - Main thread only.
#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

struct GraphicsDeviceDef {
  bool headless = false;
  std::string title = "Fizzmug";
  // The portrait screen the game is designed for.
  int referenceWidth = 1080;
  int referenceHeight = 1920;
  // Explicit surface size; 0 means: headless uses the reference size, a
  // window scales the reference size down to fit the desktop.
  int width = 0;
  int height = 0;
  bool resizable = true;
  bool vsync = true;
};

struct SurfaceSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const SurfaceSize&) const = default;
};

class GraphicsDevice {
 public:
  // nullptr (logged) when no GL ES 3 context can be made, e.g. no EGL.
  static std::unique_ptr<GraphicsDevice> Create(const GraphicsDeviceDef& def = {});
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  bool IsHeadless() const { return headless_; }
  void MakeCurrent();
  // Shows the frame in a window; a no-op headless (nobody looks at it).
  void Present();
  // Pixels of the default framebuffer: what the game calls the screen.
  SurfaceSize DrawableSize() const;
  // Window coordinates, in which SDL reports the mouse (differs on high-DPI).
  SurfaceSize WindowSize() const;
  // Resizes the surface (headless tests use it to try other phone shapes).
  void Resize(int width, int height);
  void Vsync(bool on);

  // For input and the app loop (window events, ids); may be used, not kept.
  SDL_Window* Window() const { return window_; }
  // "llvmpipe (LLVM ...)", for logs and benchmark notes.
  const std::string& RendererName() const { return rendererName_; }

 private:
  GraphicsDevice() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool headless_ = false;
  SurfaceSize headlessSize_;  // the offscreen surface is never shown; its size is ours to define
  std::string rendererName_;
};

}  // namespace platform
