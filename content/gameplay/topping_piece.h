#pragma once
// A topping piece's body settles afresh every time the piece comes out of
// the pool: no speed left over from its last drink, and a little spin so a
// handful of pieces does not land as a stack.
#include "platform/core/component.h"

namespace content::gameplay {

class DrinkToppingPiece : public platform::Component {
 public:
  static constexpr float kMaxSpin = 90;  // degrees per second

  void OnEnable() override;
};

}  // namespace content::gameplay
