/*
 * Connects each of the two buttons to the handler for the opposite state. A handler first swaps
 * the visible button, then writes the preference selected by type. Status uses the same swap, so a
 * stored state can be displayed without being written back.
 */
#include "shell/toggle_button.h"

#include "core/player_prefs_save.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "shell/audio_manager.h"

void ToggleButton::Start() {
  // A click on btnOn can only mean "turn off", since that button is visible only while the
  // preference is on.
  if (platform::ui::Button* on = btnOn.Get()) on->OnClick().AddListener(*this, [this] { HandleOff(); });
  if (platform::ui::Button* off = btnOff.Get()) off->OnClick().AddListener(*this, [this] { HandleOn(); });
}

void ToggleButton::Show(bool on) {
  if (platform::ui::Button* b = btnOn.Get()) b->Owner()->SetActive(on);
  if (platform::ui::Button* b = btnOff.Get()) b->Owner()->SetActive(!on);
}

void ToggleButton::Status(bool isShow, const std::function<void()>& callback) {
  Show(isShow);
  // Calling an empty std::function throws, and the default argument is empty.
  if (callback) callback();
}

void ToggleButton::HandleOn() {
  Show(true);
  switch (type) {
    case Type::Music:
      // The preference below is saved even when there is no audio manager to start.
      if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic();
      PlayerPrefsSave::OnMussic(true);
      break;
    case Type::Sound: PlayerPrefsSave::OnSound(true); break;
    case Type::Vibrate: PlayerPrefsSave::OnVibration(true); break;
  }
}

void ToggleButton::HandleOff() {
  Show(false);
  switch (type) {
    case Type::Music:
      if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic();
      PlayerPrefsSave::OnMussic(false);
      break;
    case Type::Sound: PlayerPrefsSave::OnSound(false); break;
    case Type::Vibrate: PlayerPrefsSave::OnVibration(false); break;
  }
}
