/*
 * Synthesises single notes sample by sample and mixes them into a StereoLoop. A note function
 * turns its start time into a frame, then runs over the note's whole life, multiplying a tone or
 * filtered noise by envelopes that reach silence at the last frame. The loop's Add wraps frames
 * past the end, so notes may ring over the seam. The echo reads a finished loop instead, so notes
 * added to it afterwards get no echo.
 */
#include "content/audio/music_instruments.h"

#include <algorithm>
#include <cmath>

#include "content/audio/biquad.h"
#include "content/audio/fast_sine.h"
#include "content/audio/noise.h"
#include "content/audio/synth_tools.h"

namespace content::synth {
namespace {

constexpr float kRelease = 0.25f;

// 1 while the note is held, then a soft fall to 0 over `release`.
float Hold(float t, float length, float release) { return 1 - SoftAttack(t - length, release); }

// Rounds down to a whole frame and treats a negative start as 0, since converting a negative float
// to size_t is undefined. At 48000 frames a second, 1.25 s gives 60000.
size_t FrameAt(const StereoLoop& out, float seconds) {
  return static_cast<size_t>(std::max(0.0f, seconds) * out.Rate());
}

}  // namespace

void AddPianoNote(StereoLoop& out, float start, float length, float note, float velocity, float pan) {
  const float r = float(out.Rate());
  const float f = MidiToHz(note);
  const size_t begin = FrameAt(out, start);
  const StereoLoop::Pan gains(pan);
  // The extra time must match the release given to Hold below; a shorter count would cut the note
  // off before it is silent, which clicks.
  const size_t frames = static_cast<size_t>((length + kRelease) * r);
  Decay bell(0.35f, r), ring(1.6f, r);
  Phasor carrier(f, r);
  Rotor modulator(f, r);
  for (size_t i = 0; i < frames; ++i, modulator.Step()) {
    const float t = float(i) / r;
    // How far the modulator pushes the carrier's phase. It falls with the bell to a floor of 0.12,
    // so the tone mellows but keeps a trace of overtones.
    const float index = 1.1f * bell.Next() + 0.12f;
    const float v = FastSin(carrier.Next() + index * modulator.Sin());
    const float amp = velocity * SoftAttack(t, 0.004f) * ring.Next() * Hold(t, length, kRelease);
    out.Add(begin + i, 0.22f * amp * v, gains);
  }
}

void AddPadNote(StereoLoop& out, float start, float length, float note, float velocity) {
  const float r = float(out.Rate());
  const float f = MidiToHz(note);
  // Four cents, a ratio of about 1.0023. At 440 Hz the left voice runs near 439 Hz and the right
  // near 441 Hz, which gives a slow shimmer.
  const float detune = std::pow(2.0f, 4.0f / 1200.0f);
  const size_t begin = FrameAt(out, start);
  const StereoLoop::Pan left(-0.7f), right(0.7f);
  const float release = 0.5f;
  const size_t frames = static_cast<size_t>((length + release) * r);
  Rotor low(f / detune, r), high(f * detune, r);
  auto voice = [](const Rotor& o) {
    // Second and third harmonics from the first: sin 2x = 2 sin x cos x, sin 3x = 3 sin x - 4 sin³ x.
    const float s1 = o.Sin(), c1 = o.Cos();
    return s1 + 0.25f * (2 * s1 * c1) + 0.08f * (3 * s1 - 4 * s1 * s1 * s1);
  };
  for (size_t i = 0; i < frames; ++i, low.Step(), high.Step()) {
    const float t = float(i) / r;
    const float amp = 0.05f * velocity * SoftAttack(t, 0.35f) * Hold(t, length, release);
    out.Add(begin + i, amp * voice(low), left);
    out.Add(begin + i, amp * voice(high), right);
  }
}

void AddBassNote(StereoLoop& out, float start, float length, float note, float velocity) {
  const float r = float(out.Rate());
  const float f = MidiToHz(note);
  const size_t begin = FrameAt(out, start);
  const StereoLoop::Pan centre(0);
  const float release = 0.08f;
  const size_t frames = static_cast<size_t>((length + release) * r);
  Decay brightness(0.15f, r), ring(0.6f, r);
  Rotor phase(f, r);
  for (size_t i = 0; i < frames; ++i, phase.Step()) {
    const float t = float(i) / r;
    // 2 sin x cos x is the second harmonic; its faster decay makes the pluck start bright and then
    // darken while the fundamental rings on.
    const float v = phase.Sin() + 0.22f * (2 * phase.Sin() * phase.Cos()) * brightness.Next();
    const float amp = velocity * SoftAttack(t, 0.006f) * ring.Next() * Hold(t, length, release);
    out.Add(begin + i, 0.32f * amp * v, centre);
  }
}

void AddMalletNote(StereoLoop& out, float start, float length, float note, float velocity, float pan) {
  const float r = float(out.Rate());
  const float f = MidiToHz(note);
  const size_t begin = FrameAt(out, start);
  const StereoLoop::Pan gains(pan);
  // The note rings on after its written length: 0.5 s sounds for 1.1 s, and anything from 1 s up
  // stops at 1.6 s. The fade takes the last 0.15 s of that.
  const float ring = std::min(length + 0.6f, 1.6f);
  const size_t frames = static_cast<size_t>(ring * r);
  Decay body(0.45f, r), overtone(0.06f, r), strike(0.012f, r);
  Rotor fundamental(f, r), fourth(4 * f, r), bright(9.2f * f, r);
  for (size_t i = 0; i < frames; ++i, fundamental.Step(), fourth.Step(), bright.Step()) {
    const float t = float(i) / r;
    const float v =
        fundamental.Sin() * body.Next() + 0.3f * fourth.Sin() * overtone.Next() + 0.08f * bright.Sin() * strike.Next();
    const float amp = velocity * SoftAttack(t, 0.002f) * Hold(t, ring - 0.15f, 0.15f);
    out.Add(begin + i, 0.3f * amp * v, gains);
  }
}

void AddKick(StereoLoop& out, float start, float velocity) {
  const float r = float(out.Rate());
  const size_t begin = FrameAt(out, start);
  const StereoLoop::Pan centre(0);
  const size_t frames = static_cast<size_t>(0.35f * r);
  float phase = 0;
  for (size_t i = 0; i < frames; ++i) {
    const float t = float(i) / r;
    // The pitch drops from 118 Hz towards 48 Hz and passes about 74 Hz after 0.03 s. Because the
    // frequency moves, the phase has to be summed step by step; sin(2πft) would give a wrong
    // sweep.
    phase += kTwoPi * (48 + 70 * std::exp(-t / 0.03f)) / r;
    const float amp = velocity * SoftAttack(t, 0.001f) * std::exp(-t / 0.12f) * Hold(t, 0.28f, 0.07f);
    out.Add(begin + i, 0.35f * amp * std::sin(phase), centre);
  }
}

void AddShaker(StereoLoop& out, float start, float velocity, uint32_t seed) {
  const float r = float(out.Rate());
  Noise noise(seed);
  Biquad high = Biquad::HighPass(r, 5500);
  Biquad soft = Biquad::LowPass(r, 11000);
  const size_t begin = FrameAt(out, start);
  const StereoLoop::Pan side(0.35f);
  const size_t frames = static_cast<size_t>(0.09f * r);
  for (size_t i = 0; i < frames; ++i) {
    const float t = float(i) / r;
    const float amp = velocity * SoftAttack(t, 0.004f) * std::exp(-t / 0.025f) * Hold(t, 0.07f, 0.02f);
    // Both filters carry state from sample to sample, so they must see the noise in order.
    // Together they keep roughly 5.5 to 11 kHz.
    out.Add(begin + i, 0.09f * amp * soft.Process(high.Process(noise.Next())), side);
  }
}

void AddRim(StereoLoop& out, float start, float velocity, uint32_t seed) {
  const float r = float(out.Rate());
  Noise noise(seed);
  Biquad band = Biquad::BandPass(r, 1900, 4);
  const size_t begin = FrameAt(out, start);
  const StereoLoop::Pan side(-0.2f);
  const size_t frames = static_cast<size_t>(0.07f * r);
  for (size_t i = 0; i < frames; ++i) {
    const float t = float(i) / r;
    const float v = 2.0f * band.Process(noise.Next()) + 0.6f * std::sin(kTwoPi * 880 * t);
    const float amp = velocity * SoftAttack(t, 0.001f) * std::exp(-t / 0.015f) * Hold(t, 0.055f, 0.015f);
    out.Add(begin + i, 0.1f * amp * v, side);
  }
}

void AddLoopedEcho(StereoLoop& out, StereoLoop& dry, float leftDelay, float rightDelay, float feedback, float mix) {
  const size_t n = dry.Frames();
  // Delays are wrapped to the loop length, so dry needs at least one frame and the delays must not
  // be negative.
  const auto dl = static_cast<size_t>(leftDelay * dry.Rate()) % n;
  const auto dr = static_cast<size_t>(rightDelay * dry.Rate()) % n;
  const std::vector<float>& in = dry.Samples();
  std::vector<float> wet(n * 2, 0.0f);
  // Ping-pong: the mono input echoes on the left, each left echo answers on
  // the right, and each right echo feeds the left again. Every pass around
  // the loop settles one more round; four leave only feedback^8 unsettled.
  for (int pass = 0; pass < 4; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      // Adding n first keeps the unsigned index from going below zero: with n = 10, a delay of 3
      // and i = 1, it reads frame 8.
      const size_t li = (i + n - dl) % n, ri = (i + n - dr) % n;
      // With delays of 0.375 and 0.25 s and feedback 0.35, a hit sounds left at 0.375 s, right at
      // 0.625 s with gain 0.35, and left again at 1 s with gain 0.1225, before mix is applied.
      wet[i * 2] = 0.5f * (in[li * 2] + in[li * 2 + 1]) + feedback * wet[li * 2 + 1];
      wet[i * 2 + 1] = feedback * wet[ri * 2];
    }
  }
  std::vector<float>& o = out.Samples();
  // The passes are finished before out is written. It must hold at least as many frames as dry.
  for (size_t i = 0; i < n * 2; ++i) o[i] += mix * wet[i];
}

}  // namespace content::synth
