#pragma once
// The tutorial hand of the drink-making screen. It knows nothing of steps:
// callers show it over the control to press next and hide it once the
// player has acted. A new TurnOnHand simply moves a shown hand.
#include <vector>

#include "core/singleton.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

class Guild : public Scrips::GameManagement::Singleton<Guild> {
 public:
  platform::Handle<platform::GameObject> hand;
  // Entry k: where the hand goes next for panel k (entries 2 to 6 are used).
  std::vector<platform::Handle<platform::GameObject>> button;

  int Index() const { return index; }
  void Index(int value) { index = value; }

  // Moves the hand to the world position and shows it; flip turns it half
  // round the vertical axis (in the picture plane: mirrored left to right).
  void TurnOnHand(platform::Vec3 _position, bool flip = false);
  // Points the hand at a control without hiding what it says: a control
  // with a "label" is pointed at by its "icon" (or its centre), with the
  // hand turned away from the label.
  void TurnOnHandAt(const platform::GameObject& control);
  void TurnOffHand();

 private:
  int index = 0;
};
