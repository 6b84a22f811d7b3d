#pragma once
// A sine good to about 1e-5 (far below hearing) at a fraction of std::sin's
// cost; the music renders millions of oscillator samples at start-up.
#include <cmath>

namespace content::synth {

inline float FastSin(float x) {
  constexpr float kPi = 3.14159265359f, kTwoPi = 6.28318530718f, kInvTwoPi = 0.159154943092f;
  const float turns = x * kInvTwoPi;
  x -= kTwoPi * static_cast<float>(static_cast<int>(turns + (turns >= 0 ? 0.5f : -0.5f)));  // now in [-pi, pi]
  if (x > kPi / 2)
    x = kPi - x;
  else if (x < -kPi / 2)
    x = -kPi - x;  // now in [-pi/2, pi/2], same sine
  const float x2 = x * x;
  return x * (1 + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 * (1.0f / 362880)))));
}

// A phase in [0, 2 pi) advanced one sample at a time; kept small so float
// precision does not turn into phase noise on long notes.
class Phasor {
 public:
  Phasor(float hz, float rate) : step_(6.28318530718f * hz / rate) {}
  float Next() {
    const float p = phase_;
    phase_ += step_;
    if (phase_ >= 6.28318530718f) phase_ -= 6.28318530718f;
    return p;
  }

 private:
  float step_;
  float phase_ = 0;
};

// A sine oscillator without any sine per sample: a unit vector turned by a
// fixed angle each step (in double, so it keeps its length for minutes).
class Rotor {
 public:
  Rotor(float hz, float rate) {
    const double w = 6.283185307179586 * hz / rate;
    dc_ = std::cos(w);
    ds_ = std::sin(w);
  }
  float Sin() const { return static_cast<float>(s_); }
  float Cos() const { return static_cast<float>(c_); }
  void Step() {
    const double c = c_ * dc_ - s_ * ds_;
    s_ = s_ * dc_ + c_ * ds_;
    c_ = c;
  }

 private:
  double c_ = 1, s_ = 0, dc_ = 1, ds_ = 0;
};

// exp(-t / tau) advanced one sample at a time.
class Decay {
 public:
  Decay(float tau, float rate) : k_(std::exp(-1.0f / (tau * rate))) {}
  float Next() {
    const float v = value_;
    value_ *= k_;
    return v;
  }

 private:
  float k_;
  float value_ = 1;
};

}  // namespace content::synth
