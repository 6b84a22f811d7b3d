#pragma once
// Puts an object at the bottom centre of the screen. Runs once, when created.
#include "platform/core/component.h"

namespace platform {
class GameObject;
}

class Set3DObjectToBottomOfScreen : public platform::Component {
 public:
  platform::Handle<platform::GameObject> objectToMove;

  void Awake() override;
  void SetObjectToBottomOfScreen();
};
