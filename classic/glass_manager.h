#pragma once
// The glass registry and switcher: the glasses of the scene and, one per
// glass, their buoyancy-effect objects. The drink-making screen only appends
// to the two lists (every cup body it makes); the classic screen switches
// between its glasses, tints them and steers the current glass's buoyancy
// from the ice cubes.
//
// A glass object's first and second children carry its tintable sprite
// renderers (the glass behind and in front of the liquid).
#include <vector>

#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

class ColorController;

class GlassManager
    : public Scrips::GameManagement::OneInstance<GlassManager, Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  using ObjectList = std::vector<platform::Handle<platform::GameObject>>;
  using RendererList = std::vector<platform::Handle<platform::SpriteRenderer>>;

  ObjectList glassList;
  ObjectList buoycancyEffectObj;
  // Found on the interface's glass panel by Init when not set.
  platform::Handle<ColorController> colorController;
  platform::Handle<platform::GameObject> buoycancyCurrent;
  float scale = 1;  // x scale of the current glass

  ObjectList& GlassList() { return glassList; }
  ObjectList& BuoycancyEffectObj() { return buoycancyEffectObj; }

  // The interface's hue tint follows glass `coc`, which is then shown.
  void Init(int coc);
  // Empties the glass (the classic screen's liquid and components) and
  // shows glass `index` alone.
  void SetGlassByIndex(int index);
  // The sprite renderers of the first and second child of glass `index`.
  RendererList GetRendererGlass(int index) const;
  // The current glass's flow is twice `flow`.
  void SetMagnitudeBuocyan(float flow);
  void SetActiveBuocyan(bool active);
};
