#pragma once
// A sound in memory: float PCM samples (interleaved when stereo), their rate
// and a name. Immutable once made; sources and the mixer share it through
// ClipRef, so a clip lives as long as anything still plays it.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // Mono (1) or stereo (2). A bad rate or channel count is logged and
  // corrected; a trailing partial frame is dropped.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  size_t Frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  double LengthSeconds() const { return static_cast<double>(Frames()) / sampleRate_; }
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace platform
