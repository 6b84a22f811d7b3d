#pragma once
// The vibration plugin: Vibrate(ms) buzzes the phone, and does nothing at
// all while the player's vibration switch is off. The switch is the stored
// flag "OnVibration": on when absent or 0, off otherwise (1 is written).
// Desktop: DesktopVibration; tests: FakeVibration.
#include "platform/core/math_types.h"
#include "platform/core/system.h"

namespace platform {

class Engine;
class KeyValueStore;

class Vibration : public System {
 public:
  static constexpr const char* kPreferenceKey = "OnVibration";

  // The current engine's plugin, or nullptr.
  static Vibration* Find();
  static bool EnabledByPlayer(const KeyValueStore& store);

  // Ignored while the switch is off, and for non-positive durations.
  void Vibrate(int milliseconds);

  // How far the screen is pushed aside by a buzz right now, in pixels; the
  // renderer may offset its picture by it. Zero where the phone really buzzes.
  virtual Vec2 NudgeOffset() const { return {}; }

 protected:
  explicit Vibration(Engine& engine) : engine_(engine) {}
  virtual void Buzz(int milliseconds) = 0;

  Engine& engine_;
};

}  // namespace platform
