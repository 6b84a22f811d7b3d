/*
 * Checks the game's sounds by measuring their samples. One registry is filled on first use and
 * shared by the tests; a table gives each clip's name, whether it loops and its allowed length,
 * and one parameterised test holds every row to limits on loudness, edges and offset. A separate
 * test fills a second registry to show that the music comes out the same again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/audio/clip_names.h"
#include "content/audio/register_audio_clips.h"
#include "platform/audio/audio_clip_registry.h"

using namespace platform;

namespace {

constexpr int kRate = 48000;

// The lambda runs on the first call alone, so the clips are registered once for all rows. Callers
// get a const reference and cannot change what later tests see.
const AudioClipRegistry& Clips() {
  static AudioClipRegistry registry = [] {
    AudioClipRegistry r;
    content::RegisterAudioClips(r, kRate);
    return r;
  }();
  return registry;
}

float Peak(const AudioClip& clip) {
  float peak = 0;
  for (float s : clip.Samples()) peak = std::max(peak, std::abs(s));
  return peak;
}

// Largest step between neighbouring frames, on any channel.
float LargestStep(const AudioClip& clip) {
  const auto& s = clip.Samples();
  const int ch = clip.Channels();
  float step = 0;
  // Samples are interleaved: channel c of frame f sits at f * ch + c, so frame 2 on the right of a
  // stereo clip is sample 5. Counting starts at 1 because each frame is compared with the one
  // before.
  for (size_t f = 1; f < clip.Frames(); ++f)
    for (int c = 0; c < ch; ++c) step = std::max(step, std::abs(s[f * ch + c] - s[(f - 1) * ch + c]));
  return step;
}

struct Expectation {
  const char* name;
  bool loops;
  double minSeconds, maxSeconds;
};

class ContentClipsTest : public ::testing::TestWithParam<Expectation> {};

TEST_P(ContentClipsTest, SoundsCleanAndFitsItsUse) {
  const Expectation& e = GetParam();
  ClipRef clip = Clips().Find(e.name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->SampleRate(), kRate);
  EXPECT_GE(clip->LengthSeconds(), e.minSeconds);
  EXPECT_LE(clip->LengthSeconds(), e.maxSeconds);
  const float peak = Peak(*clip);
  EXPECT_GT(peak, 0.2f);  // audible
  EXPECT_LE(peak, 0.6f);  // headroom for several sounds at once
  const auto& s = clip->Samples();
  const int ch = clip->Channels();
  // Index of the last frame's first channel: 198 for 100 stereo frames, with the right channel at
  // 199.
  const size_t last = (clip->Frames() - 1) * ch;
  for (int c = 0; c < ch; ++c) {
    if (e.loops) {
      // The end runs into the start no harder than the sound moves anyway.
      EXPECT_LE(std::abs(s[last + c] - s[c]), LargestStep(*clip) + 1e-6f);
    } else {
      // Starts and ends in silence: no click when it begins or stops.
      EXPECT_LT(std::abs(s[c]), 0.01f);
      EXPECT_LT(std::abs(s[last + c]), 0.01f);
    }
  }
  double mean = 0;
  for (float v : s) mean += v;
  EXPECT_LT(std::abs(mean / double(s.size())), 0.01);  // no DC offset
}

INSTANTIATE_TEST_SUITE_P(AllClips, ContentClipsTest,
                         ::testing::Values(Expectation{content::clips::kWaterPour, true, 1.0, 6.0},
                                           Expectation{content::clips::kClick, false, 0.02, 0.2},
                                           Expectation{content::clips::kIceClick, false, 0.1, 0.6},
                                           Expectation{content::clips::kToppingDrop[0], false, 0.1, 0.6},
                                           Expectation{content::clips::kToppingDrop[1], false, 0.1, 0.6},
                                           Expectation{content::clips::kToppingDrop[2], false, 0.1, 0.6},
                                           Expectation{content::clips::kMusic, true, 8.0, 16.0},
                                           Expectation{content::clips::kDrinkSip, false, 0.3, 1.5},
                                           Expectation{content::clips::kDrinkLoop, true, 1.0, 4.0}),
                         [](const auto& testInfo) {
                           // GoogleTest takes only letters, digits and underscores in a test name,
                           // so the rest is stripped. The clip names must still differ afterwards,
                           // since duplicate test names are refused.
                           std::string n = testInfo.param.name;
                           std::erase_if(n, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return n;
                         });

TEST(ContentClips, MusicIsStereoAndTheSameOnEveryRun) {
  ClipRef music = Clips().Find(content::clips::kMusic);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->Channels(), 2);
  AudioClipRegistry again;
  content::RegisterAudioClips(again, kRate);
  // The comparison is exact, sample by sample, so noise drawn from a changing seed would fail it.
  EXPECT_EQ(again.Find(content::clips::kMusic)->Samples(), music->Samples());
}

}  // namespace
