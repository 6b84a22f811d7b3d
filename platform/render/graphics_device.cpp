#include "platform/render/graphics_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/log/log.h"
#include "platform/render/gl_api.h"

namespace platform {
namespace {

bool g_deviceAlive = false;

// Scales the reference size by one factor for both axes, so the aspect ratio survives up to
// rounding. With 1080x1920 on a usable area of 1920x1040, the height limits: 0.92 * 1040 / 1920 is
// about 0.498, which gives 538x957. If SDL cannot report the desktop, the reference size is
// returned unscaled.
SurfaceSize FitToDesktop(const GraphicsDeviceDef& def) {
  SurfaceSize size{def.referenceWidth, def.referenceHeight};
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return size;
  // Leave room for window decorations; never enlarge beyond the reference.
  const double scale = std::min({1.0, 0.92 * usable.w / def.referenceWidth, 0.92 * usable.h / def.referenceHeight});
  // Rounding a very small scale could give 0, so each side is kept at 1 pixel or more.
  size.width = std::max(1, static_cast<int>(std::lround(def.referenceWidth * scale)));
  size.height = std::max(1, static_cast<int>(std::lround(def.referenceHeight * scale)));
  return size;
}

}  // namespace

namespace {

// The GL driver keeps a few allocations for the life of the process and is
// unloaded when the context closes, after which a leak checker can no longer
// name their owner. Pinning the loaded driver libraries costs nothing (they
// would stay until exit anyway) and keeps such reports attributable.
void PinGraphicsDrivers() {
  // Visits each shared object loaded in the process. This can only find the drivers once the
  // context exists, which is why Create calls it last.
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* path = info->dlpi_name;
        if (path && (std::strstr(path, "dri") || std::strstr(path, "mesa") || std::strstr(path, "LLVM") ||
                     std::strstr(path, "gallium") || std::strstr(path, "EGL")))
          dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // raises the pin only; never loads
        // Zero tells dl_iterate_phdr to go on to the next object; any other value would end the
        // walk early.
        return 0;
      },
      nullptr);
}

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(const GraphicsDeviceDef& def) {
  if (g_deviceAlive) {
    Log::Error("render: a graphics device already exists");
    return nullptr;
  }
#if !defined(__EMSCRIPTEN__)  // a browser has no offscreen driver: a headless run draws on the page's canvas
  if (def.headless) {
    // Override any SDL_VIDEODRIVER from the environment: headless must never open a window.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("render: cannot start SDL video: ", SDL_GetError());
    return nullptr;
  }
#if !defined(__EMSCRIPTEN__)
  if (def.headless && std::string_view(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") != "offscreen")
    Log::Warn("render: SDL video was started before the headless device; using the ", SDL_GetCurrentVideoDriver(),
              " driver");
#endif
  auto device = std::unique_ptr<GraphicsDevice>(new GraphicsDevice());
  device->headless_ = def.headless;

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  SurfaceSize size{def.width, def.height};
  if (size.width <= 0 || size.height <= 0)
    size = def.headless ? SurfaceSize{def.referenceWidth, def.referenceHeight} : FitToDesktop(def);

  device->headlessSize_ = size;
#if defined(__EMSCRIPTEN__)
  // In a browser the page sizes the canvas: the size asked for is already in
  // the screen's own pixels, and a resize comes from the page, not from SDL
  // (which would take the canvas's CSS size, in the page's coarser units).
  Uint32 flags = SDL_WINDOW_OPENGL;
#else
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (def.resizable && !def.headless) flags |= SDL_WINDOW_RESIZABLE;
#endif
  if (def.headless) flags |= SDL_WINDOW_HIDDEN;
  device->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, flags);
  if (!device->window_) {
    Log::Error("render: cannot create ", def.headless ? "offscreen surface" : "window", ": ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  device->context_ = SDL_GL_CreateContext(device->window_);
  if (!device->context_) {
    Log::Error("render: cannot create an OpenGL ES 3 context: ", SDL_GetError());
    SDL_DestroyWindow(device->window_);
    device->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_MakeCurrent(device->window_, device->context_);
  gl::BeginEpoch();
  g_deviceAlive = true;
  device->Vsync(def.vsync && !def.headless);

  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  device->rendererName_ = renderer ? renderer : "unknown";
  const SurfaceSize drawable = device->DrawableSize();
  Log::Info("render: ", version ? version : "GL ES", " on ", device->rendererName_, " (", SDL_GetCurrentVideoDriver(),
            ", ", drawable.width, "x", drawable.height, ")");
  PinGraphicsDrivers();
  return device;
}

GraphicsDevice::~GraphicsDevice() {
  // With the epoch back at 0, GL objects destroyed from here on can tell that their context is
  // gone. The context is then deleted before the window it was made for.
  gl::EndEpoch();
  g_deviceAlive = false;
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsDevice::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void GraphicsDevice::Present() {
  if (!headless_) SDL_GL_SwapWindow(window_);
}

SurfaceSize GraphicsDevice::DrawableSize() const {
  if (headless_) return headlessSize_;
  SurfaceSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

SurfaceSize GraphicsDevice::WindowSize() const {
  if (headless_) return headlessSize_;
  SurfaceSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void GraphicsDevice::Resize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Warn("render: ignoring surface size ", width, "x", height);
    return;
  }
  // DrawableSize and WindowSize return this value when headless, so it has to change together with
  // the SDL window.
  if (headless_) headlessSize_ = {width, height};
  SDL_SetWindowSize(window_, width, height);
}

void GraphicsDevice::Vsync(bool on) {
  // Only a failed request to turn vsync on is logged; the device works on without it.
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on) Log::Info("render: vsync not available: ", SDL_GetError());
}

}  // namespace platform
