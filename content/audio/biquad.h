#pragma once
// A second-order filter (the usual cookbook forms), for shaping noise.
namespace content::synth {

class Biquad {
 public:
  static Biquad LowPass(float rate, float hz, float q = 0.7071f);
  static Biquad HighPass(float rate, float hz, float q = 0.7071f);
  // A gain of exactly 1 at the centre frequency.
  static Biquad BandPass(float rate, float hz, float q);

  float Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }
  // Moves the band without resetting the state (for sweeps).
  void RetuneBandPass(float rate, float hz, float q);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace content::synth
