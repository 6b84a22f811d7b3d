/*
 * On each fixed step, turns the sideways tilt into the cube's layer, the glass's flow and the
 * buoyancy's on or off state.
 */
#include "classic/ice_item.h"

#include <cmath>

#include "classic/glass_manager.h"
#include "gameplay/device_acceleration.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"

void IceItem::FixedUpdate() {
  platform::GameObject* cube = Owner();
  if (const platform::Input* input = platform::Input::Find()) {
    if (input->GetKeyDown(platform::Key::Space)) cube->Layer(iceNormal);
    if (input->GetKeyDown(platform::Key::A)) cube->Layer(iceWater);
  }
  const float f = Scrips::V2::DeviceAcceleration().x;
  const float a = std::fabs(f);
  GlassManager* glasses = GlassManager::Instance();
  // The sign is passed on, so the flow reverses with the tilt; below the threshold the last flow
  // stays.
  if (a >= kFlowFrom && glasses) glasses->SetMagnitudeBuocyan(f);
  bool active = true;
  if (a >= kWaterLayerFrom) {
    cube->Layer(iceWater);
    // A reading of 0.7 keeps the buoyancy on; 0.95 turns it off.
    active = a < kBuoyancyUntil;
  } else {
    cube->Layer(iceNormal);
  }
  if (glasses) glasses->SetActiveBuocyan(active);
}
