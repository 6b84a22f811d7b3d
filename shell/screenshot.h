#pragma once
// Saves a picture of the screen at twice its resolution when Space is
// pressed (or TakeAShot is set), as "shot_" + game time + ".png" in the data folder.
#include "platform/core/component.h"

class screenshot : public platform::Component {
 public:
  bool TakeAShot = false;

  void Update() override;
};
