#pragma once
// Keeps the desktop window at the game's portrait shape. The game is laid
// out for a tall phone screen; a window dragged wide or flat would show it
// squeezed into a shape it was never made for. After the player resizes the
// window, the side they dragged stays and the other follows; maximising
// gives the tallest portrait window that fits the desktop. Everything reads
// the real drawable size afterwards, so pointer positions stay mapped.
#include "platform/render/graphics_device.h"

union SDL_Event;

namespace app {

// The portrait size for a window the player resized from `previous` to
// `requested`: the side that changed more (relatively) is kept, the other
// follows the `reference` shape, and the result is shrunk to fit `desktop`
// (when known: both sides > 0). A size already of the right shape (within
// a pixel) is returned as it is, so asking twice changes nothing.
platform::SurfaceSize PortraitWindowSize(platform::SurfaceSize previous, platform::SurfaceSize requested,
                                         platform::SurfaceSize reference, platform::SurfaceSize desktop);

class DesktopWindowShape {
 public:
  DesktopWindowShape(platform::GraphicsDevice& device, platform::SurfaceSize reference);

  // Looks at every window event; resizes the window when its shape is off.
  void HandleEvent(const SDL_Event& event);

 private:
  platform::SurfaceSize Desktop() const;

  platform::GraphicsDevice& device_;
  platform::SurfaceSize reference_;
  platform::SurfaceSize current_;
  platform::SurfaceSize asked_;  // the last size we asked for
};

}  // namespace app
