/*
 * Turns the size events of one window into corrected sizes: HandleEvent asks PortraitWindowSize
 * for the right shape within the usable desktop and resizes the device if that differs from the
 * request. Two sizes are kept between events: current_, against which the next drag is measured,
 * and asked_, which shows when a window manager has not accepted the size it was given.
 */
#include "app/desktop_window_shape.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/log/log.h"

namespace app {
namespace {

// SDL's window minimum and the size calculation share this width, so the two limits agree.
constexpr int kSmallestWidth = 180;

bool Known(platform::SurfaceSize s) { return s.width > 0 && s.height > 0; }

}  // namespace

platform::SurfaceSize PortraitWindowSize(platform::SurfaceSize previous, platform::SurfaceSize requested,
                                         platform::SurfaceSize reference, platform::SurfaceSize desktop) {
  if (!Known(requested) || !Known(reference)) return requested;
  const double aspect = double(reference.width) / double(reference.height);
  // A size of the right shape that is larger than the desktop still goes on to be shrunk.
  if (std::abs(requested.width - std::lround(requested.height * aspect)) <= 1 &&
      (!Known(desktop) || (requested.width <= desktop.width && requested.height <= desktop.height)))
    return requested;

  double width = requested.width, height = requested.height;
  // Compares the relative changes, cross-multiplied to avoid a division. From 400x800 to 500x850
  // it is 100 * 800 against 50 * 400, so the width leads and a 1:2 reference gives 500x1000. A tie
  // or an unknown previous size also goes to the width.
  const bool widthLeads = !Known(previous) || std::abs(requested.width - previous.width) * double(previous.height) >=
                                                  std::abs(requested.height - previous.height) * double(previous.width);
  if (widthLeads)
    height = width / aspect;
  else
    width = height * aspect;
  if (Known(desktop)) {
    // One factor for both sides keeps the shape, and the 1.0 stops it from enlarging.
    const double fit = std::min({1.0, desktop.width / width, desktop.height / height});
    width *= fit;
    height *= fit;
  }
  if (width < kSmallestWidth) {
    width = kSmallestWidth;
    height = width / aspect;
  }
  return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

DesktopWindowShape::DesktopWindowShape(platform::GraphicsDevice& device, platform::SurfaceSize reference)
    : device_(device), reference_(reference), current_(device.WindowSize()) {
  if (SDL_Window* window = device_.Window()) {
    SDL_SetWindowMinimumSize(window, kSmallestWidth,
                             static_cast<int>(std::lround(kSmallestWidth * double(reference.height) / reference.width)));
  }
}

platform::SurfaceSize DesktopWindowShape::Desktop() const {
  SDL_Window* window = device_.Window();
  SDL_Rect usable{};
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  // An empty size means unknown, and PortraitWindowSize then leaves out the fit.
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) return {};
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  // Window sizes don't count the frame, so the borders come off the usable area.
  return {usable.w - left - right, usable.h - top - bottom};
}

void DesktopWindowShape::HandleEvent(const SDL_Event& event) {
  SDL_Window* window = device_.Window();
  if (event.type != SDL_WINDOWEVENT || !window || event.window.windowID != SDL_GetWindowID(window)) return;
  if (device_.IsHeadless()) return;

  if (event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
    // A maximised window takes the desktop's shape; the tallest portrait
    // window that fits is what the player is after.
    SDL_RestoreWindow(window);
    const platform::SurfaceSize desktop = Desktop();
    if (!Known(desktop)) return;
    // The empty previous size makes the width lead, and the fit then shrinks by height. On a
    // 1920x1000 desktop with a 1:2 reference, 1000x1000 becomes 1000x2000 and, halved, 500x1000.
    asked_ = PortraitWindowSize({}, {desktop.height, desktop.height}, reference_, desktop);
    device_.Resize(asked_.width, asked_.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)));
    current_ = asked_;
    return;
  }
  if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
  const platform::SurfaceSize requested{event.window.data1, event.window.data2};
  // Fullscreen keeps its own shape, but the size is noted for the next comparison.
  if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) {
    current_ = requested;
    return;
  }
  const platform::SurfaceSize wanted = PortraitWindowSize(current_, requested, reference_, Desktop());
  // A window manager that insists on its own size wins; asking again would
  // only bounce between the two sizes.
  if (wanted == requested || (wanted == asked_ && requested != asked_ && asked_ == current_)) {
    current_ = requested;
    return;
  }
  platform::Log::Info("window: ", requested.width, "x", requested.height, " kept portrait as ", wanted.width, "x",
                      wanted.height);
  // With both recorded, the size event that follows the resize either matches or shows that
  // another size was imposed.
  asked_ = wanted;
  current_ = wanted;
  device_.Resize(wanted.width, wanted.height);
}

}  // namespace app
