#pragma once
// The rate-the-game popup: five stars and a "Later" button. Tapping any star
// records that the player has rated (PlayerPrefsSave::rateDone false, so the
// home screen never offers the prompt again) and closes the popup; "Later"
// only closes it, and the prompt comes back on a later home visit.
#include "platform/core/component.h"

class StarsPopup : public platform::Component {
 public:
  static constexpr int kStars = 5;

  // stars: 1 to kStars.
  void OnStarTapped(int stars);
  void Btn_Close_Click();

  // The stars of the last tap, 0 before any (the template lights them).
  int LastStars() const { return lastStars_; }

 private:
  int lastStars_ = 0;
};
