/*
 * Turns calls on a component into mixer voices: one main voice in voice_ and a list of one-shot
 * voices, both held as ids. An id may outlive its voice, because the mixer drops voices that end
 * by themselves; calls with such an id then find nothing and change nothing. The main voice and
 * the one-shots share one paused_ flag.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace platform {
namespace {

Mixer* FindMixer() {
  AudioSystem* audio = AudioSystem::Find();
  return audio ? &audio->GetMixer() : nullptr;
}

void NoteStarted(const ClipRef& clip) {
  if (AudioSystem* audio = AudioSystem::Find()) audio->NoteStarted(clip->Name());
}

}  // namespace

// OnDisable, OnDestroy and this destructor may each call Stop; a repeat finds no ids left, because
// the first call cleared them.
AudioSource::~AudioSource() { Stop(); }

bool AudioSource::CanPlay(const char* what) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warn("audio: ", what, " on an inactive or disabled source on '", Owner() ? Owner()->Name() : "?", "'");
  return false;
}

void AudioSource::Clip(ClipRef clip) {
  // Assigning the clip already held leaves its voice sounding; without this test it would be cut
  // off.
  if (clip == clip_) return;
  if (Mixer* mixer = FindMixer(); mixer && voice_) mixer->Stop(voice_);
  voice_ = 0;
  paused_ = false;
  clip_ = std::move(clip);
}

void AudioSource::Volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (Mixer* mixer = FindMixer(); mixer && voice_) mixer->SetVolume(voice_, volume_);
}

void AudioSource::Loop(bool loop) {
  loop_ = loop;
  if (Mixer* mixer = FindMixer(); mixer && voice_) mixer->SetLoop(voice_, loop_);
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  Mixer* mixer = FindMixer();
  if (!mixer) return;
  // The old voice is only told to fade out, so it overlaps the start of the new one for a moment.
  if (voice_) mixer->Stop(voice_);
  voice_ = 0;
  // The source is no longer paused, so neither are its one-shots.
  if (paused_)
    for (VoiceId id : oneShots_) mixer->SetPaused(id, false);
  paused_ = false;
  // An empty clip gives voice 0, so it is not noted as started.
  if (clip_) voice_ = mixer->Play(clip_, volume_, loop_);
  if (voice_) NoteStarted(clip_);
}

void AudioSource::Pause() {
  Mixer* mixer = FindMixer();
  if (!mixer) return;
  paused_ = true;
  if (voice_) mixer->SetPaused(voice_, true);
  for (VoiceId id : oneShots_) mixer->SetPaused(id, true);
}

void AudioSource::UnPause() {
  Mixer* mixer = FindMixer();
  if (!mixer || !paused_) return;
  paused_ = false;
  if (voice_) mixer->SetPaused(voice_, false);
  for (VoiceId id : oneShots_) mixer->SetPaused(id, false);
}

void AudioSource::Stop() {
  if (Mixer* mixer = FindMixer()) {
    if (voice_) mixer->Stop(voice_);
    for (VoiceId id : oneShots_) mixer->Stop(id);
  }
  voice_ = 0;
  oneShots_.clear();
  paused_ = false;
}

bool AudioSource::IsPlaying() const {
  Mixer* mixer = FindMixer();
  if (!mixer) return false;
  auto sounding = [mixer](VoiceId id) { return mixer->IsActive(id) && !mixer->IsPaused(id); };
  return (voice_ && sounding(voice_)) || std::any_of(oneShots_.begin(), oneShots_.end(), sounding);
}

void AudioSource::PlayOneShot(ClipRef clip, float volumeScale) {
  if (!clip || !CanPlay("PlayOneShot")) return;
  Mixer* mixer = FindMixer();
  if (!mixer) return;
  // One-shots that ended by themselves leave their ids behind; dropping them here keeps the list
  // from growing with each sound.
  std::erase_if(oneShots_, [mixer](VoiceId id) { return !mixer->IsActive(id); });
  // A one-shot always sounds, even on a paused source; a later Pause catches it.
  if (VoiceId id = mixer->Play(clip, volume_ * std::max(0.0f, volumeScale), false)) {
    oneShots_.push_back(id);
    NoteStarted(clip);
  }
}

}  // namespace platform
