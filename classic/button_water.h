#pragma once
// A classic tap: while it is held, the classic manager's spawner `index`
// pours (with the pouring sound). With the player's vibration on, the phone
// buzzes for 30 ms every 0.5 s from 0.5 s after the press for as long as the
// tap is held. Not the drink-making screen's Scrips::V2::ButtonWater.
#include "platform/core/component.h"
#include "platform/core/routine.h"

class ButtonWater : public platform::Component {
 public:
  static constexpr float kFirstBuzzDelay = 0.5f;
  static constexpr float kBuzzInterval = 0.5f;
  static constexpr int kBuzzMs = 30;

  bool isButtonPressed = false;
  int index = 0;
  bool isInitDone = false;

  void Init(int tapIndex);

  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;
  void OnApplicationPause(bool paused) override;

 private:
  platform::Routine Buzz();
  platform::RoutineId buzz_ = 0;
};
