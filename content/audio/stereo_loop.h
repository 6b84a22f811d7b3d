#pragma once
// A stereo buffer that wraps around: whatever is written past its end lands
// at its beginning, so the ringing tails of the last notes of a loop sound
// under its first notes and the loop has no seam.
#include <cmath>
#include <cstddef>
#include <vector>

namespace content::synth {

class StereoLoop {
 public:
  StereoLoop(int rate, size_t frames) : rate_(rate), frames_(frames), samples_(frames * 2, 0.0f) {}

  int Rate() const { return rate_; }
  size_t Frames() const { return frames_; }
  // Channel gains for a pan of -1 (left) .. 1 (right), equal power.
  struct Pan {
    explicit Pan(float pan) : left(std::cos((pan + 1) * 0.785398163f)), right(std::sin((pan + 1) * 0.785398163f)) {}
    float left, right;
  };
  void Add(size_t frame, float value, Pan pan) {
    while (frame >= frames_) frame -= frames_;  // notes overrun the end by a few seconds at most
    const size_t i = frame * 2;
    samples_[i] += value * pan.left;
    samples_[i + 1] += value * pan.right;
  }
  std::vector<float>& Samples() { return samples_; }

 private:
  int rate_;
  size_t frames_;
  std::vector<float> samples_;
};

}  // namespace content::synth
