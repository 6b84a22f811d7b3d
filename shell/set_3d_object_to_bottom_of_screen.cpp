/*
 * Converts the bottom centre of the screen to a world point through the main camera and moves the
 * target there; without a camera the target stays where it is.
 */
#include "shell/set_3d_object_to_bottom_of_screen.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "shell/screen_size.h"

void Set3DObjectToBottomOfScreen::Awake() {
  if (!objectToMove.IsSet()) objectToMove = Owner();
  SetObjectToBottomOfScreen();
}

void Set3DObjectToBottomOfScreen::SetObjectToBottomOfScreen() {
  platform::GameObject* target = objectToMove.Get();
  platform::Camera* camera = platform::Camera::Main();
  if (!target || !camera) return;
  const platform::Vec3 world = camera->ScreenToWorldPoint({shell::ScreenPixels().x * 0.5f, 0, 0});
  // The converted depth is dropped and z is set to 0, whatever z the object had before.
  target->GetTransform().Position({world.x, world.y, 0});
}
