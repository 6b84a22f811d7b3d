/*
 * Both handlers close the popup through UIController; only a star tap also stores a rating.
 */
#include "shell/stars_popup.h"

#include "core/player_prefs_save.h"
#include "platform/log/log.h"
#include "shell/ui_controller.h"

void StarsPopup::OnStarTapped(int stars) {
  // Clamped: 0 becomes 1 and 9 becomes 5.
  lastStars_ = stars < 1 ? 1 : stars > kStars ? kStars : stars;
  platform::Log::Info("rating: ", lastStars_, " stars");
  PlayerPrefsSave::rateDone(false);
  Scrips::V2::UIController::Instance().ClosePopup(Owner());
}

void StarsPopup::Btn_Close_Click() { Scrips::V2::UIController::Instance().ClosePopup(Owner()); }
