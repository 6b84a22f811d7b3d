/*
 * Each request checks the stored switches it depends on, then resolves the handle of its source,
 * so a source that no longer exists is skipped quietly. Music bypasses the switches here, which
 * leaves the decision to whoever calls PlayMusic and StopMusic. The topping sound differs from the
 * rest in that its clip is chosen anew before each play.
 */
#include "shell/audio_manager.h"

#include "core/player_prefs_save.h"
#include "gameplay/game_random.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace {

void Play(const platform::Handle<platform::AudioSource>& source) {
  if (platform::AudioSource* s = source.Get()) s->Play();
}

void Stop(const platform::Handle<platform::AudioSource>& source) {
  if (platform::AudioSource* s = source.Get()) s->Stop();
}

}  // namespace

void AudioManager::PlayClickSound() {
  // The click is a sound like any other: the sound switch silences it too.
  if (PlayerPrefsSave::OnMussic() && PlayerPrefsSave::OnSound()) Play(clickSfx);
}

void AudioManager::PlayClickIceSound() {
  if (PlayerPrefsSave::OnSound()) Play(clickSfxIce);
}

void AudioManager::PlayWaterFall() {
  if (PlayerPrefsSave::OnSound()) Play(waterFallSfx);
}

void AudioManager::StopWaterFall() {
  if (!PlayerPrefsSave::OnSound()) return;
  if (platform::AudioSource* s = waterFallSfx.Get()) s->Pause();
}

void AudioManager::PlayToppingSound() {
  if (!PlayerPrefsSave::OnSound()) return;
  platform::AudioSource* source = clickSfxTopping.Get();
  if (!source) return;
  // An empty list has no valid index to draw, so it must be caught before the range below is
  // formed.
  if (toppingClip.empty()) {
    platform::Log::Warn("audio: no topping clips to choose from");
    return;
  }
  // The index is used unchecked, so this relies on Range leaving out its upper bound: with three
  // clips it gives 0, 1 or 2.
  const int index = Scrips::V2::GameRandom::Range(0, static_cast<int>(toppingClip.size()));
  source->Clip(toppingClip[static_cast<size_t>(index)]);
  source->Play();
}

void AudioManager::PlayMusic() { Play(music); }
void AudioManager::StopMusic() { Stop(music); }

void AudioManager::PlayDrinkSound() {
  if (PlayerPrefsSave::OnSound()) Play(drinkSound);
}

void AudioManager::StopDrinkSound() {
  if (PlayerPrefsSave::OnSound()) Stop(drinkSound);
}

void AudioManager::PlayDrinkSoundNghieng() {
  if (!PlayerPrefsSave::OnSound()) return;
  platform::Log::Info("audio: drinking while tilted");
  Play(drinkSoundLoop);
}

void AudioManager::StopDrinkSoundNghieng() {
  if (PlayerPrefsSave::OnSound()) Stop(drinkSoundLoop);
}
