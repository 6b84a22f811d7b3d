/*
 * Sets the three switches from the saved preferences and wires the quit button, all in Start. A
 * quit tap logs its event, then asks for an interstitial and closes the popup in that call's
 * callback. Only the music switch is given a callback here.
 */
#include "shell/popup_setting.h"

#include "ads/ads_control.h"
#include "analytics/attribution_helper.h"
#include "core/player_prefs_save.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "shell/audio_manager.h"
#include "shell/toggle_button.h"
#include "shell/ui_controller.h"

namespace Scrips::V2::Popup {

void PopupSetting::Start() {
  if (platform::ui::Button* quit = btnQuit.Get()) {
    // A handle, not a raw pointer, because the popup may be gone when the ad callback runs.
    platform::Handle<platform::GameObject> popup(Owner());
    quit->OnClick().AddListener(*this, [popup] {
      AttributionHelper::LogEvent("af_inters_ad_eligible");
      AdsControl::Instance().ShowInterstitial([popup] {
        if (platform::GameObject* self = popup.Get()) UIController::Instance().ClosePopup(self);
      });
    });
  }
  HandleMusic();
  HandleSound();
  HandleVibrate();
}

void PopupSetting::HandleMusic() {
  ToggleButton* toggle = btnMusic.Get();
  if (!toggle) return;
  // The callback reads the preference again when it runs, not the value passed here.
  toggle->Status(PlayerPrefsSave::OnMussic(), [] {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (PlayerPrefsSave::OnMussic())
      audio->PlayMusic();
    else
      audio->StopMusic();
  });
}

void PopupSetting::HandleSound() {
  if (ToggleButton* toggle = btnSound.Get()) toggle->Status(PlayerPrefsSave::OnSound());
}

void PopupSetting::HandleVibrate() {
  if (ToggleButton* toggle = btnVibrate.Get()) toggle->Status(PlayerPrefsSave::OnVibration());
}

}  // namespace Scrips::V2::Popup
