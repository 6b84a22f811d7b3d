/*
 * Checks keyframe animation from the inside out: a curve turns a time into a value, a clip wraps
 * the time and samples its tracks into a pose, and a player picks a clip by name and moves its
 * time forward. A pose holds values only for tracked properties, so reading one gives an optional.
 * No engine or graphics device is needed, as time is passed in by hand.
 */
#include <gtest/gtest.h>

#include "platform/render/animation_clip.h"
#include "platform/render/animation_curve.h"
#include "platform/render/animation_player.h"

namespace platform {
namespace {

TEST(AnimationCurve, InterpolatesBetweenSortedKeys) {
  // Keys are given out of order on purpose. A key's interpolation governs the stretch up to the
  // next key, so the Step key at 4 holds 10 until 6.
  const AnimationCurve curve({{2, 10}, {0, 0}, {4, 10, KeyInterpolation::Step}, {6, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);  // before the first key
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 5);   // linear
  EXPECT_FLOAT_EQ(curve.Evaluate(3), 10);
  EXPECT_FLOAT_EQ(curve.Evaluate(5.9f), 10);  // step holds until the next key
  EXPECT_FLOAT_EQ(curve.Evaluate(6), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(60), 0);  // after the last key
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(1), 0);
}

TEST(AnimationCurve, SmoothEasesInAndOut) {
  AnimationCurve curve;
  curve.AddKey({1, 1});
  // Added second but earlier in time, so it must be sorted first for its Smooth setting to shape
  // the stretch from 0 to 1.
  curve.AddKey({0, 0, KeyInterpolation::Smooth});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
  EXPECT_GT(curve.Evaluate(0.9f), 0.9f);
}

struct WrapCase {
  AnimationWrap wrap;
  float time;
  float expected;
};

class ClipWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ClipWrap, SamplesTheWrappedTime) {
  AnimationClip clip("pulse", GetParam().wrap);
  // Value equals time on this track, so each expected value is simply the wrapped time.
  clip.Track(AnimatedProperty::Scale, {{0, 0}, {2, 2}});
  EXPECT_FLOAT_EQ(clip.Length(), 2);
  EXPECT_NEAR(*clip.Sample(GetParam().time).Get(AnimatedProperty::Scale), GetParam().expected, 1e-5);
}

// With a length of 2, Once holds the end (3.5 gives 2), Loop drops whole lengths (4.25 gives
// 0.25), and PingPong runs back on the second pass (2.5 gives 4 - 2.5 = 1.5). A negative time
// gives the start, not a wrap to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipWrap,
    ::testing::Values(WrapCase{AnimationWrap::Once, 0.5f, 0.5f}, WrapCase{AnimationWrap::Once, 3.5f, 2},
                      WrapCase{AnimationWrap::Loop, 2.5f, 0.5f}, WrapCase{AnimationWrap::Loop, 4.25f, 0.25f},
                      WrapCase{AnimationWrap::PingPong, 2.5f, 1.5f}, WrapCase{AnimationWrap::PingPong, 4.5f, 0.5f},
                      WrapCase{AnimationWrap::Loop, -1, 0}));

TEST(AnimationClip, SetsOnlyTheTrackedProperties) {
  AnimationClip clip("fade");
  clip.Track(AnimatedProperty::Alpha, {{0, 1}, {1, 0}}).Track(AnimatedProperty::PositionY, {{0, 0}, {0.5f, 3}});
  const AnimationPose pose = clip.Sample(0.5f);
  EXPECT_FLOAT_EQ(*pose.Get(AnimatedProperty::Alpha), 0.5f);
  EXPECT_FLOAT_EQ(*pose.Get(AnimatedProperty::PositionY), 3);
  EXPECT_FALSE(pose.Get(AnimatedProperty::PositionX).has_value());
  EXPECT_FALSE(pose.Get(AnimatedProperty::Rotation).has_value());
  // The length comes from the longest track, 1 against 0.5, until one is set by hand.
  EXPECT_FLOAT_EQ(clip.Length(), 1);
  clip.Length(3);
  EXPECT_FLOAT_EQ(clip.Length(), 3);
}

TEST(AnimationPlayer, PlaysClipsByName) {
  AnimationPlayer player;
  player.AddClip(AnimationClip("in").Track(AnimatedProperty::Scale, {{0, 0}, {1, 1}}));
  player.AddClip(AnimationClip("spin", AnimationWrap::Loop).Track(AnimatedProperty::Rotation, {{0, 0}, {1, 360}}));

  // A failed Play starts nothing, and advancing an idle player returns a pose without values.
  EXPECT_FALSE(player.Play("missing"));
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_TRUE(player.Advance(0.1f).Get(AnimatedProperty::Scale) == std::nullopt);

  ASSERT_TRUE(player.Play("in"));
  EXPECT_FLOAT_EQ(*player.Advance(0.25f).Get(AnimatedProperty::Scale), 0.25f);
  EXPECT_TRUE(player.IsPlaying("in"));
  // Past the end: the last pose is applied once and the clip stops.
  EXPECT_FLOAT_EQ(*player.Advance(5).Get(AnimatedProperty::Scale), 1);
  EXPECT_FALSE(player.IsPlaying());
  // The final pose stays readable after the clip has stopped.
  EXPECT_FLOAT_EQ(*player.CurrentPose().Get(AnimatedProperty::Scale), 1);

  ASSERT_TRUE(player.Play("spin"));
  // 1.25 loops to 0.25 of a turn, which is 90 degrees.
  EXPECT_FLOAT_EQ(*player.Advance(1.25f).Get(AnimatedProperty::Rotation), 90);
  EXPECT_TRUE(player.IsPlaying("spin"));
  EXPECT_FALSE(player.IsPlaying("in"));

  // Playing again starts over.
  player.Play("spin");
  // Without the restart the time would be 1.75, which loops to 0.75 and gives 270 instead of 180.
  EXPECT_FLOAT_EQ(*player.Advance(0.5f).Get(AnimatedProperty::Rotation), 180);
}

// The two clips hold constant alphas of 0 and 1, so reading 1 shows that the later one is played.
TEST(AnimationPlayer, ReplacesAClipOfTheSameName) {
  AnimationPlayer player;
  player.AddClip(AnimationClip("a").Track(AnimatedProperty::Alpha, {{0, 0}, {1, 0}}));
  player.AddClip(AnimationClip("a").Track(AnimatedProperty::Alpha, {{0, 1}, {1, 1}}));
  player.Play("a");
  EXPECT_FLOAT_EQ(*player.Advance(0.5f).Get(AnimatedProperty::Alpha), 1);
}

}  // namespace
}  // namespace platform
