/*
 * Turns a screen edge into a world position in two steps, pixels first and then the main camera's
 * conversion, shared by both components. They differ only in the z they write.
 */
#include "shell/set_position.h"

#include <optional>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "shell/screen_size.h"

// Screen y grows upwards, so Top is the full height and Bot is 0. Halves round down: a width of
// 1081 gives x = 540.
platform::Vec2 EdgePoint(Position position, int width, int height) {
  switch (position) {
    case Position::Top: return {float(width / 2), float(height)};
    case Position::Bot: return {float(width / 2), 0};
    case Position::Right: return {float(width), float(height / 2)};
    case Position::Left: return {0, float(height / 2)};
  }
  return {};
}

namespace {

// Without a main camera the result is the zero vector, which a caller can't tell from a real point
// at the origin.
platform::Vec3 ToWorld(float x, float y) {
  platform::Camera* camera = platform::Camera::Main();
  return camera ? camera->ScreenToWorldPoint({x, y, 0}) : platform::Vec3{};
}

std::optional<platform::Vec3> EdgeInWorld(Position position) {
  // Checked before converting, so that a missing camera leaves the object in place instead of
  // moving it to the origin.
  if (!platform::Camera::Main()) return std::nullopt;
  const platform::Vec2 screen = shell::ScreenPixels();
  const platform::Vec2 p = EdgePoint(position, int(screen.x), int(screen.y));
  return ToWorld(p.x, p.y);
}

}  // namespace

platform::Vec3 SetPosition::GetTransCam(float x, float y) const { return ToWorld(x, y); }
platform::Vec3 SetPositionKeepZ::GetTransCam(float x, float y) const { return ToWorld(x, y); }

void SetPosition::SetTransCamToTarget() {
  if (auto world = EdgeInWorld(position)) GetTransform().Position(*world);
}

void SetPositionKeepZ::SetTransCamToTarget() {
  if (auto world = EdgeInWorld(position)) {
    const float z = GetTransform().Position().z;
    GetTransform().Position({world->x, world->y, z});
  }
}
