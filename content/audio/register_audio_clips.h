#pragma once
// Synthesises every sound of the game and registers it by name (clip_names.h).
namespace platform {
class AudioClipRegistry;
class AudioSystem;
}  // namespace platform

namespace content {

void RegisterAudioClips(platform::AudioClipRegistry& registry, int sampleRate);
// At the audio system's own rate, so nothing needs resampling.
void RegisterAudioClips(platform::AudioSystem& audio);

}  // namespace content
