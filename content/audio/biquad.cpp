/*
 * Works out filter coefficients from a sample rate, a frequency and a Q, already divided by a0 so
 * that Process needs no division. The factories return a filter with zeroed history, while
 * retuning replaces the coefficients alone.
 */
#include "content/audio/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::synth {
namespace {

struct Coefficients {
  float cosw, alpha;
};

Coefficients Prepare(float rate, float hz, float q) {
  // The clamp keeps the frequency below half the rate: at 48000, a request for 30000 becomes
  // 21600.
  const float w = 2 * std::numbers::pi_v<float> * std::clamp(hz, 10.0f, rate * 0.45f) / rate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::LowPass(float rate, float hz, float q) {
  const auto [c, alpha] = Prepare(rate, hz, q);
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(float rate, float hz, float q) {
  const auto [c, alpha] = Prepare(rate, hz, q);
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 + c) / 2 / a0;
  // The three b terms sum to zero, so a constant input settles to silence.
  f.b1_ = -(1 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(float rate, float hz, float q) {
  Biquad f;
  f.RetuneBandPass(rate, hz, q);
  return f;
}

void Biquad::RetuneBandPass(float rate, float hz, float q) {
  const auto [c, alpha] = Prepare(rate, hz, q);
  const float a0 = 1 + alpha;
  b0_ = alpha / a0;
  b1_ = 0;
  b2_ = -alpha / a0;
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

}  // namespace content::synth
