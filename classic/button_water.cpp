/*
 * Keeps a tap pouring while its button is held: a press starts the pour for this index, and a
 * release or an app pause stops it. The buzzing runs alongside as a routine that watches
 * isButtonPressed, so clearing that flag ends it.
 */
#include "classic/button_water.h"

#include "classic/manager.h"
#include "core/player_prefs_save.h"
#include "platform/device/vibration.h"
#include "platform/log/log.h"

void ButtonWater::Init(int tapIndex) {
  index = tapIndex;
  isInitDone = true;
}

void ButtonWater::OnPointerDown(const platform::PointerEvent&) {
  platform::Log::Error("play");
  isButtonPressed = true;
  if (Manager* manager = Manager::instance()) manager->DrinkSpawnWater(index);
  // Checked after the pour has started, so switching vibration off silences just the buzzing.
  if (!PlayerPrefsSave::OnVibration()) return;
  // A quick second press must not leave the first press's buzzing running too.
  if (buzz_ != 0) StopRoutine(buzz_);
  buzz_ = StartRoutine(Buzz());
}

void ButtonWater::OnPointerUp(const platform::PointerEvent&) {
  platform::Log::Error("stop");
  if (Manager* manager = Manager::instance()) manager->DrinkStopWater(index);
  isButtonPressed = false;
}

void ButtonWater::OnApplicationPause(bool paused) {
  if (!paused) return;
  if (Manager* manager = Manager::instance()) manager->DrinkStopWater(index);
  isButtonPressed = false;
}

// A press released before the first delay is over never buzzes.
platform::Routine ButtonWater::Buzz() {
  co_await platform::WaitSeconds{kFirstBuzzDelay};
  while (isButtonPressed) {
    if (platform::Vibration* vibration = platform::Vibration::Find()) vibration->Vibrate(kBuzzMs);
    platform::Log::Info("Rung");
    co_await platform::WaitSeconds{kBuzzInterval};
  }
}
