/*
 * Corrects the rate and channel count before use, so later divisions by either never meet zero.
 */
#include "platform/audio/audio_clip.h"

#include "platform/log/log.h"

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
  if (sampleRate_ <= 0) {
    Log::Error("audio: clip '", name_, "' has sample rate ", sampleRate_, "; using 44100");
    sampleRate_ = 44100;
  }
  if (channels_ != 1 && channels_ != 2) {
    Log::Error("audio: clip '", name_, "' has ", channels_, " channels; reading it as mono");
    channels_ = 1;
  }
  // Seven stereo samples become six, which is three frames. channels_ must already be corrected
  // here.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

}  // namespace platform
