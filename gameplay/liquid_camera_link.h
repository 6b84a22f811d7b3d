#pragma once
// Hands the liquid's own camera (made by the metaball liquid when it wakes)
// to the gameplay controller as its liquid camera, so the camera moves zoom
// the scene and the liquid together.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class MetaballLiquid;
}
namespace Scrips::V2 {

class GamePlay;

class LiquidCameraLink final : public platform::Component {
 public:
  platform::Handle<GamePlay> gamePlay;
  platform::Handle<platform::MetaballLiquid> liquid;

  void Start() override;
};

}  // namespace Scrips::V2
