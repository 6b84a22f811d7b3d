#pragma once
// Where the drink-making screen lists every cup body it makes, with its
// buoyancy-effect object, for a screen that switches and steers the glasses:
// the classic screen's glass manager fills it in (classic/glass_manager.h).
#include <vector>

#include "core/upward_link.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}  // namespace platform

class GlassRegistry : public Scrips::GameManagement::UpwardLink<GlassRegistry> {
 public:
  using ObjectList = std::vector<platform::Handle<platform::GameObject>>;

  virtual ObjectList& GlassList() = 0;
  virtual ObjectList& BuoycancyEffectObj() = 0;

 protected:
  ~GlassRegistry() = default;
};
