#pragma once
// The views of one native-ad slot, bound in the scene: the tile and the
// four parts the ad is drawn into. Weak handles: a tile that is destroyed
// reads as empty and its slot is simply not drawn.
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Label;
class RawImage;
}  // namespace ui
}  // namespace platform

struct InfoNativeItem {
  // The whole tile; hidden until its ad has been drawn.
  platform::Handle<platform::GameObject> ObjNativeAds;
  platform::Handle<platform::ui::RawImage> AdIcon;
  platform::Handle<platform::ui::RawImage> AdChoice;
  platform::Handle<platform::ui::Label> BodyText;
  platform::Handle<platform::ui::Label> AdCallToAction;
};
