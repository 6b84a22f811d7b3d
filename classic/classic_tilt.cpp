/*
 * Steers physics gravity from the device's tilt on each update and switches the looping drink
 * sound when drinking starts or ends. Update takes the drop count from Manager; with no manager or
 * no drops it keeps the rest gravity and counts as not drinking.
 */
#include "classic/classic_tilt.h"

#include <cmath>

#include "classic/manager.h"
#include "gameplay/device_acceleration.h"
#include "gameplay/rotate.h"
#include "platform/physics/physics2d.h"
#include "shell/audio_manager.h"

namespace {

using Scrips::V2::Rotate;

// The y part of the reading's direction, -1 to 1. A near-zero reading gives 0, which avoids a
// division by zero and counts as not tipped.
float ForwardTilt(platform::Vec3 a) {
  const float length = a.Length();
  return length > 0.00001f ? a.y / length : 0;
}

bool Tipped(float ny) { return std::fabs(ny) >= Rotate::kTippedMin && std::fabs(ny) < Rotate::kTippedMax; }

}  // namespace

platform::Vec2 ClassicTilt::GravityFor(platform::Vec3 acceleration) {
  return Tipped(ForwardTilt(acceleration)) ? Rotate::GravityFor(acceleration) : kRestGravity;
}

void ClassicTilt::PlayDrink() {
  if (Rotate* tilt = Rotate::Instance()) return tilt->PlayDrink();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayDrinkSoundNghieng();
}

void ClassicTilt::StopDrink() {
  if (Rotate* tilt = Rotate::Instance()) return tilt->StopDrink();
  if (AudioManager* audio = AudioManager::Instance()) audio->StopDrinkSoundNghieng();
}

void ClassicTilt::Update() {
  const Manager* manager = Manager::instance();
  const int left = manager ? manager->CountWater : 0;
  const platform::Vec3 acceleration = Scrips::V2::DeviceAcceleration();
  const float ny = ForwardTilt(acceleration);
  platform::Physics2D::Gravity(left > 0 ? GravityFor(acceleration) : kRestGravity);
  // Tipped accepts both directions, so the second test keeps the positive one: ny = -0.5 changes
  // gravity but plays nothing.
  const bool drinking = left > 0 && Tipped(ny) && ny >= Rotate::kTippedMin;
  if (drinking && !isDrinkPlaying_) {
    PlayDrink();
    isDrinkPlaying_ = true;
  } else if (!drinking && isDrinkPlaying_) {
    StopDrink();
    isDrinkPlaying_ = false;
  }
}
