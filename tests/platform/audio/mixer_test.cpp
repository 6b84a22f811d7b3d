/*
 * Feeds the mixer clips whose samples are known in advance and compares its output with values
 * worked out by hand. Play returns an id through which a voice is paused, stopped or given another
 * volume, and the voice moves forward only when Mix or Skip is called, so time here is counted in
 * output frames. Constant clips show gain and fades, and ramps show the position within a clip.
 * Stops, pauses and volume changes are spread over a short fade, which is why several checks look
 * at many frames and not just the next one.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_registry.h"

using namespace platform;

namespace {

constexpr int kRate = 48000;

// With a constant clip, each output sample is simply the value times the gain in force at that
// frame.
ClipRef Constant(float value, size_t frames, int rate = kRate) {
  return std::make_shared<AudioClip>("const", rate, 1, std::vector<float>(frames, value));
}

// Frame i holds i / frames: shows exactly where a voice is in its clip.
ClipRef Ramp(size_t frames) {
  std::vector<float> s(frames);
  for (size_t i = 0; i < frames; ++i) s[i] = float(i) / float(frames);
  return std::make_shared<AudioClip>("ramp", kRate, 1, std::move(s));
}

// The output is interleaved stereo, two floats a frame, so the left sample of frame f is at index
// 2 * f.
std::vector<float> Mix(Mixer& mixer, size_t frames) {
  std::vector<float> out(frames * 2, -99.0f);  // Mix must overwrite, not add to, what is there
  mixer.Mix(out.data(), frames);
  return out;
}

// The limit applies to the sum: 0.8 and 0.7 make 1.5, which comes out as 1.0.
TEST(Mixer, SumsVoicesAndClampsTheResult) {
  struct Case {
    std::vector<float> voices;
    float expected;
  };
  const Case cases[] = {
      {{0.3f, 0.4f}, 0.7f},
      {{0.8f, 0.7f}, 1.0f},
      {{-0.6f, -0.9f}, -1.0f},
      {{0.5f, -0.5f}, 0.0f},
  };
  for (const auto& c : cases) {
    Mixer mixer(kRate);
    for (float v : c.voices) mixer.Play(Constant(v, 1000), 1.0f, false);
    const auto out = Mix(mixer, 100);
    for (float s : out) ASSERT_FLOAT_EQ(s, c.expected);
  }
}

// 0.8 times voice volume 0.5 times master 0.5 is 0.2. It is there from the first frame, so a new
// voice does not fade in to its volume.
TEST(Mixer, VolumeAndMasterScaleTheSound) {
  Mixer mixer(kRate);
  mixer.SetMasterVolume(0.5f);
  mixer.Play(Constant(0.8f, 1000), 0.5f, false);
  EXPECT_FLOAT_EQ(Mix(mixer, 10)[0], 0.2f);
}

TEST(Mixer, StereoClipsKeepTheirChannels) {
  Mixer mixer(kRate);
  mixer.Play(std::make_shared<AudioClip>("st", kRate, 2, std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}), 1.0f, false);
  const auto out = Mix(mixer, 2);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.5f);
}

// Mixing 250 frames takes the loop through two restarts, and frame 249 reads clip frame 49, hence
// 0.49.
TEST(Mixer, OneShotEndsAtTheClipsEndAndLoopWrapsAround) {
  Mixer mixer(kRate);
  const VoiceId once = mixer.Play(Ramp(100), 1.0f, false);
  const VoiceId looped = mixer.Play(Ramp(100), 1.0f, true);
  const auto out = Mix(mixer, 250);
  EXPECT_FALSE(mixer.IsActive(once));
  EXPECT_TRUE(mixer.IsActive(looped));
  // Frames 0..99 hold both voices, then only the loop, which restarts at frame 100 and 200.
  EXPECT_NEAR(out[2 * 50], 2 * 0.5f, 1e-6f);
  EXPECT_NEAR(out[2 * 150], 0.5f, 1e-6f);
  EXPECT_NEAR(out[2 * 249], 0.49f, 1e-6f);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
}

TEST(Mixer, StopIsImmediateForTheCallerAndFadesForTheEar) {
  Mixer mixer(kRate);
  // Looping a long clip makes sure that the silence checked below comes from the fade and not from
  // the end of the clip.
  const VoiceId id = mixer.Play(Constant(0.5f, kRate), 1.0f, true);
  Mix(mixer, 10);
  mixer.Stop(id);
  // The id is dead at once, although the voice goes on sounding until its fade is over.
  EXPECT_FALSE(mixer.IsActive(id));
  const auto out = Mix(mixer, 480);                                               // 10 ms: longer than the fade
  for (size_t f = 1; f < 480; ++f) EXPECT_LE(out[2 * f], out[2 * (f - 1)]) << f;  // falls, never jumps
  EXPECT_GT(out[0], 0.45f);
  EXPECT_FLOAT_EQ(out[2 * 479], 0.0f);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// The place moves on during the fade-out, from frame 1000 to about 1240, and then stands still.
// Without the hold, the last sample would be near 6999 / 48000, or 0.146, instead of about 0.047.
TEST(Mixer, PauseHoldsThePlaceAndUnpauseGoesOnFromIt) {
  Mixer mixer(kRate);
  const VoiceId id = mixer.Play(Ramp(48000), 1.0f, false);
  Mix(mixer, 1000);
  mixer.SetPaused(id, true);
  EXPECT_TRUE(mixer.IsPaused(id));
  EXPECT_TRUE(mixer.IsActive(id));
  Mix(mixer, 5000);  // fades out within 240 frames, then holds
  mixer.SetPaused(id, false);
  const auto out = Mix(mixer, 1000);
  // It resumed close to frame 1240, not at 6000.
  EXPECT_NEAR(out[2 * 999], (1240.0f + 999) / 48000, 0.002f);
}

TEST(Mixer, VolumeChangesRampInsteadOfJumping) {
  Mixer mixer(kRate);
  const VoiceId id = mixer.Play(Constant(1.0f, kRate), 1.0f, false);
  Mix(mixer, 10);
  mixer.SetVolume(id, 0.0f);
  const auto out = Mix(mixer, 300);
  float largestStep = 0;
  for (size_t f = 1; f < 300; ++f) largestStep = std::max(largestStep, std::abs(out[2 * f] - out[2 * (f - 1)]));
  // A fall from 1.0 to 0 in steps below 0.01 has to take more than 100 frames, so a sudden cut
  // fails here.
  EXPECT_LT(largestStep, 0.01f);
  EXPECT_FLOAT_EQ(out[2 * 299], 0.0f);
  EXPECT_TRUE(mixer.IsActive(id));  // silent, but still playing
}

// 1000 frames at half the mixer's rate last 2000 output frames: still active after 1990, ended
// after 2010.
TEST(Mixer, ClipsAtAnotherRateAreResampled) {
  Mixer mixer(kRate);
  const VoiceId id = mixer.Play(Constant(0.5f, 1000, kRate / 2), 1.0f, false);
  Mix(mixer, 1990);
  EXPECT_TRUE(mixer.IsActive(id));
  Mix(mixer, 20);
  EXPECT_FALSE(mixer.IsActive(id));
}

// Skip has to end, wrap and remove voices just as mixing would. After 999 + 1 + 1250 = 2250 frames
// the loop stands at frame 250 of 1000, which reads 0.25, and the stopped voice is gone from the
// count.
TEST(Mixer, SkipAdvancesVoicesWithoutSound) {
  Mixer mixer(kRate);
  const VoiceId once = mixer.Play(Constant(0.5f, 1000), 1.0f, false);
  const VoiceId looped = mixer.Play(Ramp(1000), 1.0f, true);
  const VoiceId stopped = mixer.Play(Constant(0.5f, 1000), 1.0f, true);
  mixer.Stop(stopped);
  mixer.Skip(999);
  EXPECT_TRUE(mixer.IsActive(once));
  mixer.Skip(1);
  EXPECT_FALSE(mixer.IsActive(once));
  mixer.Skip(1250);
  EXPECT_TRUE(mixer.IsActive(looped));
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.25f, 1e-6f);  // 2250 frames into a 1000-frame loop
}

// Id 0 means that no voice was started, and asking about it is allowed.
TEST(Mixer, EmptyClipsDoNotPlay) {
  Mixer mixer(kRate);
  EXPECT_EQ(mixer.Play(nullptr, 1.0f, false), 0u);
  EXPECT_EQ(mixer.Play(Constant(0.5f, 0), 1.0f, false), 0u);
  EXPECT_FALSE(mixer.IsActive(0));
}

// Three samples over two channels make one whole frame and the odd sample is not counted. Six
// channels fall back to one and a rate of 0 to 44100, so the two samples become two mono frames.
TEST(AudioClip, BadShapesAreCorrected) {
  AudioClip odd("odd", kRate, 2, {0.1f, 0.2f, 0.3f});
  EXPECT_EQ(odd.Frames(), 1u);
  AudioClip wide("wide", 0, 6, {0.1f, 0.2f});
  EXPECT_EQ(wide.Channels(), 1);
  EXPECT_EQ(wide.SampleRate(), 44100);
  EXPECT_EQ(wide.Frames(), 2u);
}

// The two clips share a name but differ in length. The later one takes the place of the first, so
// the name is listed only once; an unknown name gives null.
TEST(AudioClipRegistry, FindsByNameAndReplacesOnReRegistration) {
  AudioClipRegistry registry;
  auto first = std::make_shared<AudioClip>("Click", kRate, 1, std::vector<float>(10, 0.1f));
  auto second = std::make_shared<AudioClip>("Click", kRate, 1, std::vector<float>(20, 0.1f));
  registry.Register(first);
  EXPECT_EQ(registry.Find("Click"), first);
  registry.Register(second);
  EXPECT_EQ(registry.Find("Click"), second);
  EXPECT_EQ(registry.Find("Nope"), nullptr);
  EXPECT_EQ(registry.Names(), (std::vector<std::string>{"Click"}));
}

}  // namespace
