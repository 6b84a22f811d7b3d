/*
 * Synthesises the clips one after another at a single sample rate and registers each; the
 * AudioSystem overload only supplies the registry and rate.
 */
#include "content/audio/register_audio_clips.h"

#include "content/audio/synthesised_clips.h"
#include "platform/audio/audio_clip_registry.h"
#include "platform/audio/audio_system.h"

namespace content {

void RegisterAudioClips(platform::AudioClipRegistry& registry, int sampleRate) {
  registry.Register(SynthWaterPour(sampleRate));
  registry.Register(SynthClick(sampleRate));
  registry.Register(SynthIceClick(sampleRate));
  // SynthToppingDrop has three pitches and wraps beyond them, so a fourth pass would repeat
  // variant 0.
  for (int variant = 0; variant < 3; ++variant) registry.Register(SynthToppingDrop(sampleRate, variant));
  registry.Register(SynthMusicLoop(sampleRate));
  registry.Register(SynthDrinkSip(sampleRate));
  registry.Register(SynthDrinkLoop(sampleRate));
}

void RegisterAudioClips(platform::AudioSystem& audio) { RegisterAudioClips(audio.Clips(), audio.SampleRate()); }

}  // namespace content
