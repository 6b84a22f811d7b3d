#pragma once
// A cup body's link to its buoyancy effect: hands the body and the effect
// object to the glass registry when the body is created.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"

namespace Scrips::V2 {

class BuoyancyCup : public platform::Component {
 public:
  using ObjectList = std::vector<platform::Handle<platform::GameObject>>;

  // Set by the cup template: the object carrying the cup's buoyancy effector.
  platform::Handle<platform::GameObject> _buoyancy;

  // Appends this cup body to `grObj` and its buoyancy object to `grBuoyancy`.
  void AddToGlass(ObjectList& grObj, ObjectList& grBuoyancy);
};

}  // namespace Scrips::V2
