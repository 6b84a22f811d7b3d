/*
 * Reads the audio settings, builds the mixer and picks the output that drains it, then serves the
 * engine once a frame. FrameBegin first passes on a change of the application's pause state, then
 * pumps the output while unpaused.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/sdl_audio_output.h"
#include "platform/audio/silent_audio_output.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"

namespace platform {
namespace {

Settings& AudioSettings(Engine& engine) {
  // Defaults are registered here because the initialiser list needs the sample rate before the
  // constructor body runs.
  Settings& settings = Settings::Of(engine);
  settings.RegisterDefaults("audio", {{"sample_rate", 48000}, {"buffer_frames", 1024}, {"master_volume", 0.9}});
  return settings;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine, AudioMode mode)
    : engine_(engine), mixer_(AudioSettings(engine).GetInt("audio.sample_rate", 48000)) {
  const Settings& settings = Settings::Of(engine);
  mixer_.SetMasterVolume(settings.GetFloat("audio.master_volume", 0.9f));
  if (mode == AudioMode::Device) output_ = SdlAudioOutput::Open(mixer_, settings.GetInt("audio.buffer_frames", 1024));
  if (!output_) output_ = std::make_unique<SilentAudioOutput>(mixer_);
}

AudioSystem::~AudioSystem() {
  output_.reset();  // stop the device thread before the mixer goes
}

AudioSystem* AudioSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::NoteStarted(const std::string& clipName) {
  ++startedCount_;
  started_.push_back(clipName);
  // The list holds at most 50 names; after 51 starts the first is gone while startedCount_ reads
  // 51.
  if (started_.size() > kStartedKept) started_.pop_front();
}

void AudioSystem::FrameBegin() {
  const bool paused = engine_.ApplicationPaused();
  if (paused != paused_) {
    paused_ = paused;
    output_->SetPaused(paused);
  }
  if (!paused_) output_->Pump(engine_.GetTime().UnscaledDeltaTime());
}

}  // namespace platform
