#pragma once
// Plays every sound of the game from a fixed set of sources, after asking
// the player's preferences. The button click needs both the music and the
// sound switch on; music itself plays and stops whenever asked; every other
// sound follows the sound switch, stopping included.
//
// The first manager survives scene loads; a later copy (a scene bringing its
// own) destroys its own object when it is created.
#include <vector>

#include "core/one_instance.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"  // callers use the sources themselves
#include "platform/core/component.h"
#include "platform/core/object.h"

class AudioManager
    : public Scrips::GameManagement::OneInstance<AudioManager, Scrips::GameManagement::InstanceRule::FirstSurvives> {
 public:
  platform::Handle<platform::AudioSource> waterFallSfx, clickSfx, clickSfxIce, clickSfxTopping, music, drinkSound,
      drinkSoundLoop;
  // The topping sound is drawn from these; at least one is expected.
  std::vector<platform::ClipRef> toppingClip;

  void PlayClickSound();
  void PlayClickIceSound();
  void PlayWaterFall();
  // Pauses (not stops) the pouring sound.
  void StopWaterFall();
  void PlayToppingSound();
  void PlayMusic();
  void StopMusic();
  void PlayDrinkSound();
  void StopDrinkSound();
  void PlayDrinkSoundNghieng();
  void StopDrinkSoundNghieng();
};
