#include "platform/input/pointer_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/pointer_sink.h"
#include "platform/settings/settings.h"

using namespace platform;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The UI stand-in: takes every press, or none.
class ClaimingSink : public PointerSink {
 public:
  bool PointerDown(int, Vec2) override { return claims; }
  void PointerMove(int, Vec2) override {}
  void PointerUp(int, Vec2) override {}
  // Returned by PointerDown, so it decides who owns the next press: false leaves it free to turn
  // the phone, true keeps it for the UI.
  bool claims = false;
};

TEST(PointerMotionMaths, DragDistanceTurnsAndTipsThePhone) {
  // 1080 x 1920 screen; 180 degrees per screen width (turn) and height (tip).
  struct Case {
    const char* what;
    float lean;  // where the keys already hold the phone
    Vec2 drag;   // screen pixels, y up
    // Degrees added to the lean, not the final angle: lean -60 with offset -45 puts the phone at
    // -105.
    float offset;
  };
  // Turn and tip add up. {-180, -480} turns 180 / 1080 * 180 = 30 degrees left and tips 480 / 1920
  // * 180 = 45 further the same way, giving -75. {810, -960} would be 135 + 90 = 225 and is held
  // at 180. Dragging up 960 is worth 90 degrees, but with a lean of 30 it is cut to -30, which is
  // upright.
  const Case cases[] = {
      {"right a quarter of the width", 0, {270, 0}, 45},
      {"left half the width", 0, {-540, 0}, -90},
      {"down a quarter of the height tips the usual way", 0, {0, -480}, 45},
      {"down tips the way the drag turned", 0, {-180, -480}, -75},
      {"up from upright does nothing", 0, {0, 480}, 0},
      {"stops at the tilt's limit", 0, {810, -960}, 180},
      {"down tips further the way the keys lean", -60, {0, -480}, -45},
      {"up brings a leaning phone back", 60, {0, 240}, -22.5f},
      {"up stops upright rather than swinging over", 30, {0, 960}, -30},
      {"within a tap's reach nothing moves", 0, {20, -20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without smoothing a single Update reaches the target, so the time step passed below does not
    // affect the result.
    PointerMotion motion({.enabled = true, .smoothingSeconds = 0});
    motion.SetScreen({1080, 1920});
    motion.Down(0, {500, 1000}, 0, false);
    motion.Move(0, Vec2{500, 1000} + c.drag);
    motion.Update(1 / 60.f, c.lean);
    EXPECT_NEAR(motion.Offset(), c.offset, 1e-3f);
  }
}

TEST(PointerMotionMaths, SameFractionOfAnyScreenTurnsAlike) {
  for (Vec2 screen : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{720, 1280}}) {
    SCOPED_TRACE(screen.x);
    PointerMotion motion({.enabled = true, .smoothingSeconds = 0});
    motion.SetScreen(screen);
    motion.Down(0, {0, screen.y}, 0, false);
    motion.Move(0, {screen.x / 3, screen.y * 0.75f});
    motion.Update(1 / 60.f, 0);
    // A third of the width turns 60 degrees, and going from the top edge to three quarters of the
    // height tips another 45.
    EXPECT_NEAR(motion.Offset(), 60 + 45, 1e-3f);
  }
}

class PointerMotionTest : public ::testing::Test {
 protected:
  explicit PointerMotionTest(const std::string& settings = "{}") {
    // Loaded before Input is added, so a derived fixture can tune Input by handing its JSON to
    // this constructor.
    Settings::Of(engine).LoadText(settings, "test");
    input = engine.AddSystem(std::make_unique<Input>(engine));
    input->SetPointerSink(&sink);
  }
  // Detaches the sink before the members are destroyed, so nothing done while the engine is torn
  // down can call it.
  ~PointerMotionTest() override { input->SetPointerSink(nullptr); }

  void Tap(Vec2 at = {540, 960}, int id = 0) {
    // Press and release fall in the same frame, so the hold is as short as it can be, and two
    // Tap() calls in a row come quickly enough for a double tap.
    input->InjectPointer(PointerPhase::Down, at, id);
    input->InjectPointer(PointerPhase::Up, at, id);
    engine.RunFrames(1);
  }
  void Drag(Vec2 from, Vec2 to) {
    // The pointer stays down at the end; a test that wants a release injects the Up itself.
    input->InjectPointer(PointerPhase::Down, from);
    engine.RunFrames(1);
    input->InjectPointer(PointerPhase::Move, to);
    engine.RunFrames(1);
  }
  // The inverse of DesktopTilt::AccelerationAt: {0, -1, 0} gives 0 and {1, 0, 0} gives 90. The
  // result lies between -180 and 180.
  float Angle() const { return std::atan2(input->Acceleration().x, -input->Acceleration().y) * 180 / 3.14159265f; }

  ClaimingSink sink;  // outlives the engine's input
  Engine engine;
  Input* input = nullptr;
};

TEST_F(PointerMotionTest, OnByDefaultOnADesktop) { EXPECT_TRUE(input->MotionAlternative()); }

TEST_F(PointerMotionTest, DragTurnsThePhoneSmoothlyAndEasesBackWhenReleased) {
  Drag({200, 1000}, {200 + 540, 1000});  // half the width: 90 degrees
  engine.RunSeconds(1);
  EXPECT_NEAR(Angle(), 90, 0.1f);
  EXPECT_EQ(input->Source(), AccelerationSource::DesktopTilt);
  EXPECT_FLOAT_EQ(input->Tilt().TargetAngle(), 0);  // the keys' phone is untouched

  input->InjectPointer(PointerPhase::Up, {740, 1000});
  float previous = Angle();
  // 24 frames are 0.4 s at 60 frames a second. An instant return would drop 90 degrees in one
  // frame and fail the 10 degree limit.
  for (int i = 0; i < 24; ++i) {
    engine.RunFrames(1);
    const float now = Angle();
    EXPECT_LT(now, previous);          // on its way back every frame
    EXPECT_LT(previous - now, 10.0f);  // without jumping
    previous = now;
  }
  EXPECT_GT(previous, 0);  // still easing
  engine.RunSeconds(0.5);  // and upright in the set time
  ExpectNear(input->Acceleration(), {0, -1, 0});
  EXPECT_FALSE(input->Motion().Engaged());
}

TEST_F(PointerMotionTest, DragAddsToTheLeanOfTheVirtualPhone) {
  // A phone left leaning (a script's reading, then released) stays there.
  input->SetAcceleration(DesktopTilt::AccelerationAt(-60));
  input->ReleaseAcceleration();
  engine.RunSeconds(1);
  // Read back rather than taken as -60, so the last check measures only what the drag adds.
  const float lean = input->Tilt().Angle();
  EXPECT_NEAR(lean, -60, 0.1f);
  Drag({540, 1500}, {540, 1500 - 480});  // a quarter down: 45 degrees further the same way
  engine.RunSeconds(1);
  EXPECT_NEAR(Angle(), lean - 45, 0.1f);
}

TEST_F(PointerMotionTest, DragTakesOverFromAnInjectedReading) {
  input->SetAcceleration({1, 0, 0});  // 90 degrees
  // A quarter of the width is 45 degrees, and the drag starts from the injected direction: 90 + 45
  // = 135.
  Drag({100, 100}, {100 + 270, 100});
  engine.RunSeconds(1);
  EXPECT_EQ(input->Source(), AccelerationSource::DesktopTilt);
  EXPECT_NEAR(Angle(), 135, 0.1f);
}

TEST_F(PointerMotionTest, AReadingSetWhileAReleasedDragEasesBackIsKept) {
  Drag({100, 100}, {100 + 540, 100});
  engine.RunSeconds(1);
  input->InjectPointer(PointerPhase::Up, {640, 100});
  engine.RunFrames(2);
  ASSERT_GT(input->Motion().Offset(), 0);  // still easing back
  // A held drag takes over from an injected reading, but one that is merely easing back must not,
  // or a reading set just after a release would be lost.
  input->SetAcceleration({-1, 0, 0});
  engine.RunSeconds(1);
  EXPECT_EQ(input->Source(), AccelerationSource::Injected);
  ExpectNear(input->Acceleration(), {-1, 0, 0});
  // With the injected reading in charge, no turn by hand is reported.
  EXPECT_FALSE(input->HandTurnDegrees().has_value());
}

TEST_F(PointerMotionTest, DragStandsInForAPhoneLyingFlat) {
  input->Inject(AccelerometerInput{{0, 0, -1}});
  engine.RunFrames(1);
  Tap();  // a tap is no drag: the sensor still reads
  ExpectNear(input->Acceleration(), {0, 0, -1});
  // Flat on its back the phone has no direction in the screen plane, so the drag counts from
  // upright: half the width gives exactly 90 degrees.
  Drag({100, 100}, {100 + 540, 100});
  engine.RunSeconds(1);
  ExpectNear(input->Acceleration(), DesktopTilt::AccelerationAt(90), 1e-3f);
  input->InjectPointer(PointerPhase::Up, {640, 100});
  engine.RunSeconds(1);
  ExpectNear(input->Acceleration(), {0, 0, -1});  // the sensor again
}

TEST(PointerMotionDoubleTap, ShakesLikeTheShakeKeyWhenQuickAndClose) {
  struct Case {
    const char* what;
    // 0.3 s is accepted and 0.5 s is not, so the limit lies somewhere between them.
    double gap;   // seconds from the first release to the second press
    Vec2 second;  // where the second tap lands (the first is at 540, 960)
    double hold;  // how long the second press is held
    bool shakes;
  };
  const Case cases[] = {
      {"quick and close", 0.2, {560, 980}, 0, true},
      {"just in time", 0.3, {540, 960}, 0, true},
      {"too slow", 0.5, {540, 960}, 0, false},
      {"too far apart", 0.2, {540, 1400}, 0, false},
      {"second press held too long", 0.2, {540, 960}, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClaimingSink sink;
    // Each case gets its own engine, so no earlier tap or running shake carries over. The sink is
    // declared first and so outlives it.
    Engine engine;
    Input& input = *engine.AddSystem(std::make_unique<Input>(engine));
    input.SetPointerSink(&sink);
    engine.RunFrames(1);
    input.InjectPointer(PointerPhase::Down, {540, 960});
    input.InjectPointer(PointerPhase::Up, {540, 960});
    engine.RunFrames(1);
    engine.RunSeconds(c.gap);
    input.InjectPointer(PointerPhase::Down, c.second);
    engine.RunFrames(1);
    if (c.hold > 0) engine.RunSeconds(c.hold);
    input.InjectPointer(PointerPhase::Up, c.second);
    engine.RunFrames(1);
    // A double tap can only be decided when the second press is released, since a press held too
    // long must not shake.
    EXPECT_EQ(input.Shaking(), c.shakes);
    if (c.shakes) {
      EXPECT_GT((input.Acceleration() - Vec3{0, -1, 0}).Length(), 0.5f);
    }
    input.SetPointerSink(nullptr);
  }
}

TEST_F(PointerMotionTest, ADragIsNoTap) {
  Tap();
  engine.RunSeconds(0.1);
  // Starts where the tap landed and soon enough to pair with it, so only the 160 pixels of travel
  // keep it from being the second tap.
  Drag({540, 960}, {700, 960});
  input->InjectPointer(PointerPhase::Up, {700, 960});
  engine.RunFrames(1);
  EXPECT_FALSE(input->Shaking());
}

TEST_F(PointerMotionTest, ThreeTapsMakeOneShakeAndAFourthASecond) {
  Tap();
  Tap();
  EXPECT_TRUE(input->Shaking());
  // The first burst has to run out, or Shaking() would still be true from it in the checks below.
  engine.RunSeconds(1);
  ASSERT_FALSE(input->Shaking());
  Tap();  // the third starts a new pair rather than finishing one
  EXPECT_FALSE(input->Shaking());
  Tap();
  EXPECT_TRUE(input->Shaking());
}

TEST_F(PointerMotionTest, PressesTheUiTakesMoveNothing) {
  sink.claims = true;
  // The sink claims the press, so the moves and the release that follow belong to the UI too and
  // must not turn the phone.
  Drag({200, 1000}, {740, 400});
  engine.RunSeconds(1);
  ExpectNear(input->Acceleration(), {0, -1, 0});
  input->InjectPointer(PointerPhase::Up, {740, 400});
  Tap();
  Tap();
  EXPECT_FALSE(input->Shaking());
}

TEST_F(PointerMotionTest, AButtonPressBetweenTwoTapsBreaksTheDoubleTap) {
  Tap();
  sink.claims = true;
  // The free taps before and after it match in place and are only frames apart; the claimed press
  // between them is what breaks the pair.
  Tap({100, 100});
  sink.claims = false;
  Tap();
  EXPECT_FALSE(input->Shaking());
}

TEST_F(PointerMotionTest, OnlyTheFirstFreePointerDrives) {
  Drag({100, 1000}, {100 + 270, 1000});
  input->InjectPointer(PointerPhase::Down, {900, 1000}, 2);
  // 800 pixels to the left would be about -133 degrees; the angle stays at the 45 of the first
  // pointer's 270 pixels.
  input->InjectPointer(PointerPhase::Move, {100, 1000}, 2);  // would turn the other way
  engine.RunSeconds(1);
  EXPECT_NEAR(Angle(), 45, 0.1f);
}

TEST_F(PointerMotionTest, GoingToTheBackgroundLetsGoAndForgetsTaps) {
  Drag({100, 1000}, {100 + 540, 1000});
  engine.RunSeconds(0.5);
  // No release is ever injected, so going to the background must end the drag by itself.
  input->Inject(AppInput{AppEventKind::EnterBackground});
  input->Inject(AppInput{AppEventKind::EnterForeground});
  EXPECT_FALSE(input->Motion().Dragging());
  engine.RunSeconds(3);
  ExpectNear(input->Acceleration(), {0, -1, 0});

  Tap();
  // Without this trip to the background the two taps would be close enough to shake.
  input->Inject(AppInput{AppEventKind::EnterBackground});
  input->Inject(AppInput{AppEventKind::EnterForeground});
  Tap();
  EXPECT_FALSE(input->Shaking());
}

TEST_F(PointerMotionTest, TurnedOffAtRunTimeLetsGo) {
  Drag({100, 1000}, {100 + 540, 1000});
  engine.RunSeconds(0.5);
  // The pointer is still down here: switching off has to drop the held drag and let the phone ease
  // back.
  input->MotionAlternative(false);
  engine.RunSeconds(3);
  ExpectNear(input->Acceleration(), {0, -1, 0});
  Tap();
  Tap();
  EXPECT_FALSE(input->Shaking());
}

class PointerMotionOffTest : public PointerMotionTest {
 protected:
  PointerMotionOffTest() : PointerMotionTest(R"({"input": {"motion_alternative": false}})") {}
};

TEST_F(PointerMotionOffTest, SettingOffLeavesDragsAndTapsToTheGame) {
  EXPECT_FALSE(input->MotionAlternative());
  // The sink leaves this press free, so only the setting stops it from turning the phone.
  Drag({200, 1000}, {740, 400});
  engine.RunSeconds(1);
  ExpectNear(input->Acceleration(), {0, -1, 0});
  input->InjectPointer(PointerPhase::Up, {740, 400});
  Tap();
  Tap();
  EXPECT_FALSE(input->Shaking());
  // The keys still work.
  input->InjectKey(Key::S, true);
  engine.RunFrames(1);
  EXPECT_TRUE(input->Shaking());
}

class PointerMotionTunedTest : public PointerMotionTest {
 protected:
  PointerMotionTunedTest()
      : PointerMotionTest(R"({"input": {"motion": {"degrees_per_screen_width": 90, "smoothing_seconds": 0}}})") {}
};

TEST_F(PointerMotionTunedTest, TuningComesFromTheSettings) {
  // Half the width at 90 degrees a width is 45, where the default tuning would give 90.
  Drag({0, 1000}, {540, 1000});
  EXPECT_NEAR(Angle(), 45, 1e-3f);  // at once: no smoothing
}

}  // namespace
