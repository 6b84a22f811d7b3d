/*
 * Copies the camera once, at Start; waterCam stays untouched when either handle is empty.
 */
#include "gameplay/liquid_camera_link.h"

#include "gameplay/game_play.h"
#include "platform/liquid/metaball_liquid.h"
#include "platform/render/camera.h"

namespace Scrips::V2 {

void LiquidCameraLink::Start() {
  if (gamePlay && liquid) gamePlay->waterCam = liquid->LiquidCamera();
}

}  // namespace Scrips::V2
