/*
 * Opens an SDL device whose audio thread pulls its sound from the mixer through Callback. The
 * mixer must outlive this object, because the callback uses it until the device is closed.
 */
#include "platform/audio/sdl_audio_output.h"

#include <SDL2/SDL.h>

#include "platform/audio/mixer.h"
#include "platform/log/log.h"

namespace platform {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(Mixer& mixer, int bufferFrames) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn("audio: cannot start SDL audio (", SDL_GetError(), "); playing silently");
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(mixer));
  SDL_AudioSpec want{};
  want.freq = mixer.OutputRate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // Sizes from 65 to 8192 are used as given; others become 1024, which also keeps the value within
  // Uint16.
  want.samples = static_cast<Uint16>(bufferFrames > 64 && bufferFrames <= 8192 ? bufferFrames : 1024);
  want.callback = &SdlAudioOutput::Callback;
  // SDL keeps this raw pointer. Moving the unique_ptr does not move the object, so it stays valid.
  want.userdata = output.get();
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the device really wants.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (output->device_ == 0) {
    Log::Warn("audio: cannot open an audio device (", SDL_GetError(), "); playing silently");
    // The destructor skips its own quit when device_ is 0, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Log::Info("audio: device at ", have.freq, " Hz, ", int(have.samples), " frames a buffer");
  // SDL opens devices paused; callbacks begin with this call.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback to finish
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

int SdlAudioOutput::SampleRate() const { return mixer_.OutputRate(); }

void SdlAudioOutput::SetPaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

void SdlAudioOutput::Callback(void* self, uint8_t* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // A stereo float frame is 8 bytes, so 8192 bytes are 1024 frames.
  output->mixer_.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / (2 * sizeof(float)));
}

}  // namespace platform
