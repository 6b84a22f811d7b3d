#pragma once
// Deterministic white noise (xorshift), so every run synthesises the same sounds.
#include <cstdint>

namespace content::synth {

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  // Uniform in [-1, 1).
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  // Uniform in [lo, hi).
  float Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

 private:
  uint32_t state_;
};

}  // namespace content::synth
