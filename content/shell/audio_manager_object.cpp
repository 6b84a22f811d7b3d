// The audio manager with its sources and the synthesised clips.
#include <initializer_list>

#include "content/audio/clip_names.h"
#include "content/shell/services_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "shell/audio_manager.h"

using namespace platform;

namespace content {
namespace {

// Gives null when there is no audio system or it has no clip of that name, so callers have to cope
// with a null clip.
ClipRef Clip(const char* name) {
  AudioSystem* audio = AudioSystem::Find();
  return audio && audio->Clips().Has(name) ? audio->Clips().Find(name) : nullptr;
}

Handle<AudioSource> Source(GameObject* parent, const char* name, const char* clip, float volume, bool loop) {
  GameObject* o = GameObject::Create(name, parent);
  auto* source = o->AddComponent<AudioSource>();
  // The clip is looked up once, here; one registered later does not reach this source.
  source->Clip(clip ? Clip(clip) : nullptr);
  source->Volume(volume);
  source->Loop(loop);
  return source;
}

}  // namespace

void BuildAudioManager(GameObject* parent) {
  GameObject* root = GameObject::Create("AudioManager", parent);
  auto* audio = root->AddComponent<AudioManager>();
  audio->waterFallSfx = Source(root, "waterFallSfx", clips::kWaterPour, 0.8f, true);
  audio->clickSfx = Source(root, "clickSfx", clips::kClick, 0.9f, false);
  audio->clickSfxIce = Source(root, "clickSfxIce", clips::kIceClick, 0.9f, false);
  // Has no clip of its own at the start; the topping sounds are collected in toppingClip below.
  audio->clickSfxTopping = Source(root, "clickSfxTopping", nullptr, 0.9f, false);
  audio->music = Source(root, "music", clips::kMusic, 0.55f, true);
  audio->drinkSound = Source(root, "drinkSound", clips::kDrinkSip, 0.9f, false);
  audio->drinkSoundLoop = Source(root, "drinkSoundLoop", clips::kDrinkLoop, 0.8f, true);
  // Missing clips are left out, so the list can be shorter than kToppingDrop, or empty, and
  // positions shift: without the second clip, the third sits at index 1.
  for (const char* name : clips::kToppingDrop)
    if (ClipRef clip = Clip(name)) audio->toppingClip.push_back(clip);
}

}  // namespace content
