#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/sdl_accelerometer.h"
#include "platform/settings/settings.h"

using namespace platform;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class InputAccelerationTest : public ::testing::Test {
 protected:
  // Collects the acceleration of each of `frames` frames.
  std::vector<Vec3> Record(int frames) {
    std::vector<Vec3> out;
    for (int i = 0; i < frames; ++i) {
      engine.RunFrames(1);
      out.push_back(input.Acceleration());
    }
    return out;
  }
  void Hold(Key key, double seconds) {
    input.InjectKey(key, true);
    engine.RunSeconds(seconds);
    input.InjectKey(key, false);
    engine.RunFrames(1);
  }

  Engine engine;
  // Declared after engine, which must exist first and owns the Input referred to here.
  Input& input = *engine.AddSystem(std::make_unique<Input>(engine));
};

TEST(DesktopTiltMaths, AngleTurnsTheReadingInTheScreenPlane) {
  struct Case {
    float degrees;
    Vec3 expected;
  };
  const float h = std::sqrt(0.5f);
  const Case cases[] = {
      {0, {0, -1, 0}},
      {90, {1, 0, 0}},
      {-90, {-1, 0, 0}},
      {180, {0, 1, 0}},
      {45, {h, -h, 0}},
      {135, {h, h, 0}},
      {30, {0.5f, -std::sqrt(0.75f), 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    ExpectNear(DesktopTilt::AccelerationAt(c.degrees), c.expected);
    EXPECT_NEAR(DesktopTilt::AccelerationAt(c.degrees).Length(), 1.0f, 1e-5f);
  }
}

TEST(SdlAccelerometerConversion, RestingUprightPhoneReadsMinusOneG) {
  // SDL reports m/s² and gives a resting phone a positive value on the axis that points up. The
  // conversion scales by 9.80665 and turns the sign, so 9.80665 on y becomes -1 and -9.80665 on x
  // becomes 1.
  const float upright[3] = {0, 9.80665f, 0};
  ExpectNear(AccelerationFromSdl(upright), {0, -1, 0});
  const float flatOnTable[3] = {0, 0, 9.80665f};
  ExpectNear(AccelerationFromSdl(flatOnTable), {0, 0, -1});
  const float rightEdgeDown[3] = {-9.80665f, 0, 0};
  ExpectNear(AccelerationFromSdl(rightEdgeDown), {1, 0, 0});
}

TEST_F(InputAccelerationTest, RestsUprightUntilTouched) {
  // Read before the first frame has run, so the rest position must hold from construction on.
  ExpectNear(input.Acceleration(), {0, -1, 0});
  engine.RunFrames(30);
  ExpectNear(input.Acceleration(), {0, -1, 0});
  EXPECT_EQ(input.Source(), AccelerationSource::DesktopTilt);
}

TEST_F(InputAccelerationTest, InjectedReadingHoldsUntilReleased) {
  input.SetAcceleration({0.3f, 0.5f, -0.8f});
  ExpectNear(input.Acceleration(), {0.3f, 0.5f, -0.8f});
  engine.RunFrames(10);
  ExpectNear(input.Acceleration(), {0.3f, 0.5f, -0.8f});
  EXPECT_EQ(input.Source(), AccelerationSource::Injected);
  input.ReleaseAcceleration();
  engine.RunFrames(1);
  // The desktop phone carries on from the injected direction.
  const float angle = std::atan2(0.3f, -0.5f) * 180 / 3.14159265f;
  // With x = sin and y = -cos the angle is atan2(x, -y), here atan2(0.3, -0.5) or about 149
  // degrees. The tilt turns only in the screen plane, so z falls back to 0 and the length to 1.
  ExpectNear(input.Acceleration(), DesktopTilt::AccelerationAt(angle));
}

TEST_F(InputAccelerationTest, ArrowKeysTipThePhoneSmoothly) {
  // 120 degrees a second: half a second of Right aims at 60 degrees.
  input.InjectKey(Key::Right, true);
  std::vector<float> angles;
  for (int i = 0; i < 30; ++i) {
    engine.RunFrames(1);
    angles.push_back(input.Tilt().Angle());
  }
  EXPECT_NEAR(input.Tilt().TargetAngle(), 60, 0.5f);
  ExpectNear(input.Acceleration(), DesktopTilt::AccelerationAt(input.Tilt().Angle()));
  // Smooth: it rises every frame and never jumps.
  for (size_t i = 1; i < angles.size(); ++i) {
    EXPECT_GT(angles[i], angles[i - 1]);
    EXPECT_LT(angles[i] - angles[i - 1], 5.0f);
  }

  input.InjectKey(Key::Right, false);
  input.InjectKey(Key::Down, true);  // tips further the way it leans
  engine.RunSeconds(0.25);
  EXPECT_NEAR(input.Tilt().TargetAngle(), 90, 2.5f);
  input.InjectKey(Key::Down, false);
  Hold(Key::Up, 3);  // back upright, not past it
  EXPECT_FLOAT_EQ(input.Tilt().TargetAngle(), 0);
}

// Held past the drinking range, the phone once turned upside down, where no
// drop flows, and stayed there after the key was let go.
TEST_F(InputAccelerationTest, AHeldArrowStopsAtTheSteepestLeanThatPoursAndLettingGoStandsItUp) {
  for (Key key : {Key::Left, Key::Right, Key::Down}) {
    SCOPED_TRACE(int(key));
    if (key == Key::Down) Hold(Key::Right, 0.1);  // Down leans the way the phone already leans
    input.InjectKey(key, true);
    for (int i = 0; i < 60 * 5; ++i) {
      engine.RunFrames(1);
      const float ny = input.Acceleration().y / input.Acceleration().Length();
      // Once it leans, it stays where a tipped cup pours (|ny| < 0.9).
      if (std::abs(input.Tilt().Angle()) > 30) {
        EXPECT_LT(std::abs(ny), 0.9f) << "frame " << i;
      }
    }
    EXPECT_FLOAT_EQ(std::abs(input.Tilt().TargetAngle()), 150);
    const float ny = input.Acceleration().y;
    EXPECT_GE(ny, 0.1f);  // the rim points down: the cup is being drunk from
    input.InjectKey(key, false);
    engine.RunSeconds(1.5);
    EXPECT_FLOAT_EQ(input.Tilt().TargetAngle(), 0);
    ExpectNear(input.Acceleration(), {0, -1, 0}, 1e-3f);
  }
}

TEST_F(InputAccelerationTest, LettingGoOfTheRightButtonDragStandsThePhoneUp) {
  input.Inject(TiltDragInput{PointerPhase::Down, {}});
  input.Inject(TiltDragInput{PointerPhase::Move, {200, 0}});
  engine.RunSeconds(1);  // still held: the phone stays leaning
  EXPECT_FLOAT_EQ(input.Tilt().TargetAngle(), 80);
  input.Inject(TiltDragInput{PointerPhase::Up, {}});
  engine.RunSeconds(1);
  EXPECT_FLOAT_EQ(input.Tilt().TargetAngle(), 0);
}

TEST_F(InputAccelerationTest, RightButtonDragTurnsThePhone) {
  input.Inject(TiltDragInput{PointerPhase::Move, {100, 0}});  // not dragging: ignored
  input.Inject(TiltDragInput{PointerPhase::Down, {}});
  input.Inject(TiltDragInput{PointerPhase::Move, {50, 30}});
  input.Inject(TiltDragInput{PointerPhase::Up, {}});
  input.Inject(TiltDragInput{PointerPhase::Move, {100, 0}});
  engine.RunFrames(1);
  // Let go in this same frame: the phone starts standing up at once.
  EXPECT_NEAR(input.Tilt().TargetAngle(), 50 * 0.4f, 240.0f / 60 + 1e-3f);
}

TEST_F(InputAccelerationTest, TiltingByHandTakesOverFromAnInjectedReading) {
  input.SetAcceleration({1, 0, 0});  // 90 degrees
  input.InjectKey(Key::Right, true);
  engine.RunFrames(1);
  EXPECT_EQ(input.Source(), AccelerationSource::DesktopTilt);
  // The tilt starts from the injected 90 degrees; had it started from upright, one frame of Right
  // would give about 2.
  EXPECT_GT(input.Tilt().TargetAngle(), 90);
}

TEST_F(InputAccelerationTest, ShakeGivesLargeSwingsThenRestsAgain) {
  input.InjectShake();
  const std::vector<Vec3> burst = Record(45);  // 0.75 s; the burst lasts 0.6 s
  float largest = 0, largestChange = 0;
  for (size_t i = 0; i < burst.size(); ++i) {
    largest = std::max(largest, burst[i].Length());
    if (i > 0) largestChange = std::max(largestChange, (burst[i] - burst[i - 1]).Length());
  }
  EXPECT_GE(largest, 3.0f);        // a magnitude threshold of a few g fires
  EXPECT_GE(largestChange, 1.5f);  // and so does a frame-to-frame change detector
  int strongFrames = 0;
  for (const Vec3& a : burst) strongFrames += a.Length() >= 2.0f ? 1 : 0;
  EXPECT_GE(strongFrames, 5);  // several frames, not one spike a sampler could miss
  EXPECT_FALSE(input.Shaking());
  ExpectNear(burst.back(), {0, -1, 0});
}

TEST_F(InputAccelerationTest, ShakeKeyAndInjectionAddToTheCurrentReading) {
  input.SetAcceleration({0, 0, -1});
  input.InjectKey(Key::S, true);
  // Ten frames are about 0.17 s, well inside the burst. S stays pressed through the second that
  // follows, yet the reading settles again, so holding the key does not keep the shake going.
  engine.RunFrames(10);
  EXPECT_TRUE(input.Shaking());
  EXPECT_GT((input.Acceleration() - Vec3{0, 0, -1}).Length(), 0.5f);
  engine.RunSeconds(1);
  ExpectNear(input.Acceleration(), {0, 0, -1});
}

TEST_F(InputAccelerationTest, SensorReadingsReplaceTheDesktopTilt) {
  // One sensor reading is enough to switch the source, and it holds while no others come. The
  // arrow key then leaves the tilt target at 0, whereas it does take over from an injected
  // reading.
  input.Inject(AccelerometerInput{{0.1f, -0.9f, -0.4f}});
  input.InjectKey(Key::Right, true);
  engine.RunSeconds(0.5);
  EXPECT_EQ(input.Source(), AccelerationSource::Sensor);
  ExpectNear(input.Acceleration(), {0.1f, -0.9f, -0.4f});
  EXPECT_FLOAT_EQ(input.Tilt().TargetAngle(), 0);
}

TEST(InputSettings, TuningComesFromTheSettings) {
  Engine engine;
  Settings::Of(engine).LoadText(R"({"input": {"tilt": {"degrees_per_second": 60, "smoothing_seconds": 0}}})", "test");
  Input& input = *engine.AddSystem(std::make_unique<Input>(engine));
  input.InjectKey(Key::Right, true);
  engine.RunSeconds(1);
  EXPECT_NEAR(input.Tilt().TargetAngle(), 60, 1.5f);
  // With a smoothing time of 0 the angle has no lag and equals its target, although the key is
  // still held.
  EXPECT_FLOAT_EQ(input.Tilt().Angle(), input.Tilt().TargetAngle());
}

}  // namespace
