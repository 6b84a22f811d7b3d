#pragma once
// Liquid poured past a cup's brim runs over the rim. Round drops heaped over
// the mouth sit in one another's hollows like stacked balls and would stand
// there as a mound; a liquid levels out instead. So each physics step, while
// the pull is downwards (the cup is not being drunk), every drop of the
// pouring spawner that lies over the rim, higher than the rim and not
// falling in, is sent sideways towards the nearer edge, runs off and falls
// away outside the glass (where the catch areas end it).
//
// The component sits on a cup body; the rim is in the body's own space.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class DropSpawner;
}

namespace Scrips::V2 {

class RimOverflow : public platform::Component {
 public:
  // Sideways speed of a drop running off the mound, units per second.
  static constexpr float kSpillSpeed = 1.2f;
  // A drop falling faster than this is still pouring in, not lying on the mound.
  static constexpr float kPouringInSpeed = 1.5f;

  // Set by the cup template: the rim's height and the half width of its outside.
  float rimHeight = 0;
  float rimHalfWidth = 0;
  // The drops to watch; the pouring controller's spawner when left unset.
  platform::Handle<platform::DropSpawner> spawner;

  void FixedUpdate() override;
};

}  // namespace Scrips::V2
