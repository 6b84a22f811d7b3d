#include "content/classic/classic_layers.h"

#include <initializer_list>

#include "platform/physics/physics2d.h"

namespace content::classic::layers {

void ApplyCollisionMatrix() {
  using platform::Physics2D;
  // The drink-making screen keeps its toppings off its layer 11 (its catch
  // areas); here 11 is the ice cube, which the toppings bump into.
  for (int piece : {kTopping, kIceNormal, kIceWater})
    for (int other : {kTopping, kIceNormal, kIceWater, kGlass, kWater})
      Physics2D::IgnoreLayerCollision(piece, other, false);
  // Tipped well aside, the ice slides through the liquid instead of riding it.
  Physics2D::IgnoreLayerCollision(kIceWater, kWater);
  // The floating area holds pieces only; the catch areas end drops only.
  Physics2D::IgnoreLayerCollision(kBuoyancy, kWater);
  Physics2D::IgnoreLayerCollision(kCatch, kWater, false);
  for (int other : {kTopping, kIceNormal, kIceWater, kGlass, kDefault, kBuoyancy})
    Physics2D::IgnoreLayerCollision(kCatch, other);
}

}  // namespace content::classic::layers
