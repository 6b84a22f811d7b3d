/*
 * Checks how single SDL events turn into the engine's input events, without a window or an engine.
 * The helpers build SDL_Event values by hand and Translate returns whatever comes out, which may
 * be nothing. The translator remembers things between events, namely the screen metrics, the
 * fingers that are down and the accelerometer it listens to, so the order of events within a test
 * matters.
 */
#include "platform/input/sdl_event_translator.h"

#include <gtest/gtest.h>

#include <vector>

#include <SDL2/SDL.h>

using namespace platform;

namespace {

class SdlEventTranslatorTest : public ::testing::Test {
 protected:
  // A window of 540 x 960 points with 1080 x 1920 pixels: every mouse position below is doubled
  // and then flipped in y.
  void SetUp() override { translator.SetScreenMetrics({540, 960, 1080, 1920}); }
  std::vector<InputEvent> Translate(const SDL_Event& e) {
    std::vector<InputEvent> out;
    translator.Translate(e, out);
    return out;
  }
  // Expects exactly one event, and of type T, so an extra or wrongly typed event fails the test
  // too.
  template <class T>
  T Only(const SDL_Event& e) {
    auto out = Translate(e);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_TRUE(!out.empty() && std::holds_alternative<T>(out[0]));
    // EXPECT does not stop the test, so a mismatch returns an empty T; std::get on the wrong type
    // would throw instead.
    return out.empty() || !std::holds_alternative<T>(out[0]) ? T{} : std::get<T>(out[0]);
  }
  static SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
  }
  // `which` names the mouse; SDL uses SDL_TOUCH_MOUSEID there for mouse events it makes out of
  // touches.
  static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  static SDL_Event Motion(Uint32 state, int x, int y, int dx, int dy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    e.motion.which = which;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards,
  // not in points like the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  SdlEventTranslator translator;
};

TEST_F(SdlEventTranslatorTest, KeysByScancodeWithoutAutoRepeat) {
  auto down = Only<KeyInput>(Key(SDL_KEYDOWN, SDL_SCANCODE_S));
  EXPECT_EQ(down.key, Key::S);
  EXPECT_TRUE(down.down);
  auto up = Only<KeyInput>(Key(SDL_KEYUP, SDL_SCANCODE_F9));
  EXPECT_EQ(up.key, Key::F9);
  EXPECT_FALSE(up.down);
  // SDL repeats the key-down while a key is held; letting those through would look like new
  // presses.
  EXPECT_TRUE(Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_S, 1)).empty());
}

TEST_F(SdlEventTranslatorTest, LeftMouseIsPointerZeroInPixelsFromTheBottom) {
  // Window points are half the pixels here; y is flipped to grow upwards.
  auto down = Only<PointerInput>(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200));
  EXPECT_EQ(down.phase, PointerPhase::Down);
  EXPECT_EQ(down.id, 0);
  EXPECT_EQ(down.position, (Vec2{200, 1520}));
  // The bottom edge of the window, y = 960, becomes 0: 1920 - 960 * 2. The top edge further down
  // becomes 1920.
  auto move = Only<PointerInput>(Motion(SDL_BUTTON_LMASK, 0, 960, 3, 4));
  EXPECT_EQ(move.phase, PointerPhase::Move);
  EXPECT_EQ(move.position, (Vec2{0, 0}));
  auto up = Only<PointerInput>(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 540, 0));
  EXPECT_EQ(up.phase, PointerPhase::Up);
  EXPECT_EQ(up.position, (Vec2{1080, 1920}));
  // Hovering is not a touch.
  EXPECT_TRUE(Translate(Motion(0, 10, 10, 1, 1)).empty());
}

TEST_F(SdlEventTranslatorTest, RightMouseDragsTheTilt) {
  EXPECT_EQ(Only<TiltDragInput>(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)).phase, PointerPhase::Down);
  auto drag = Only<TiltDragInput>(Motion(SDL_BUTTON_RMASK, 5, 5, -12, 7));
  EXPECT_EQ(drag.phase, PointerPhase::Move);
  // Unlike positions, the delta is passed on as it came: not scaled to pixels, and y still grows
  // downwards.
  EXPECT_EQ(drag.delta, (Vec2{-12, 7}));
  EXPECT_EQ(Only<TiltDragInput>(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 5)).phase, PointerPhase::Up);
  EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 5)).empty());
}

TEST_F(SdlEventTranslatorTest, EmulatedEventsAreNotCountedTwice) {
  // SDL can report one touch as both finger and mouse events, and one click the other way round.
  // Dropping the emulated half keeps a single press from arriving as two pointers.
  EXPECT_TRUE(Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)).empty());
  EXPECT_TRUE(Translate(Motion(SDL_BUTTON_LMASK, 1, 1, 1, 1, SDL_TOUCH_MOUSEID)).empty());
  EXPECT_TRUE(Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
}

TEST_F(SdlEventTranslatorTest, FingersGetSmallIdsWhileTheyTouch) {
  // Ids start at 1 because 0 is the mouse. The position is 0.25 * 1080 = 270 and (1 - 0.25) * 1920
  // = 1440.
  auto a = Only<PointerInput>(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
  EXPECT_EQ(a.id, 1);
  EXPECT_EQ(a.position, (Vec2{270, 1440}));
  auto b = Only<PointerInput>(Finger(SDL_FINGERDOWN, 42, 1.0f, 1.0f));
  EXPECT_EQ(b.id, 2);
  EXPECT_EQ(b.position, (Vec2{1080, 0}));
  auto moved = Only<PointerInput>(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
  EXPECT_EQ(moved.id, 1);
  EXPECT_EQ(moved.phase, PointerPhase::Move);
  // Frees id 1 while finger 42 still holds id 2.
  EXPECT_EQ(Only<PointerInput>(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f)).phase, PointerPhase::Up);
  // The freed id goes to the next finger; a finger we never saw go down is ignored.
  EXPECT_EQ(Only<PointerInput>(Finger(SDL_FINGERDOWN, 7, 0, 0)).id, 1);
  EXPECT_TRUE(Translate(Finger(SDL_FINGERUP, 555, 0, 0)).empty());
  EXPECT_TRUE(Translate(Finger(SDL_FINGERMOTION, 555, 0, 0)).empty());
}

TEST_F(SdlEventTranslatorTest, AccelerometerUpdatesOnlyFromOurSensor) {
  SDL_Event e{};
  e.type = SDL_SENSORUPDATE;
  e.sensor.which = 3;
  // SDL reports m/s² and a positive y for an upright phone at rest; the engine wants g with the
  // opposite sign, so this becomes -1.
  e.sensor.data[1] = SDL_STANDARD_GRAVITY;
  EXPECT_TRUE(Translate(e).empty());  // no accelerometer opened
  // The same event that was dropped above now passes, because its `which` matches; a reading from
  // sensor 4 is dropped again.
  translator.SetAccelerometerInstance(3);
  auto reading = Only<AccelerometerInput>(e);
  EXPECT_NEAR(reading.acceleration.y, -1.0f, 1e-6f);
  e.sensor.which = 4;
  EXPECT_TRUE(Translate(e).empty());
}

TEST_F(SdlEventTranslatorTest, AppLifecycleEvents) {
  struct Case {
    Uint32 type;
    // Matters only for SDL_WINDOWEVENT; the other types leave it at 0.
    Uint8 windowEvent;
    AppEventKind expected;
  };
  const Case cases[] = {
      {SDL_QUIT, 0, AppEventKind::Quit},
      {SDL_APP_TERMINATING, 0, AppEventKind::Quit},
      {SDL_APP_WILLENTERBACKGROUND, 0, AppEventKind::EnterBackground},
      {SDL_APP_DIDENTERFOREGROUND, 0, AppEventKind::EnterForeground},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, AppEventKind::EnterBackground},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, AppEventKind::EnterForeground},
  };
  for (const auto& c : cases) {
    SDL_Event e{};
    e.type = c.type;
    e.window.event = c.windowEvent;
    EXPECT_EQ(Only<AppInput>(e).kind, c.expected) << c.type;
  }
  // Losing focus is not going to the background, so the window may stay visible without the game
  // being paused.
  SDL_Event other{};
  other.type = SDL_WINDOWEVENT;
  other.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_TRUE(Translate(other).empty());
}

TEST_F(SdlEventTranslatorTest, ResizedWindowKeepsItsPixelDensity) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 400;
  e.window.data2 = 800;
  // The new size produces no input event and only updates the metrics. The two pixels per point
  // are kept, so 400 x 800 points become 800 x 1600 pixels.
  EXPECT_TRUE(Translate(e).empty());
  EXPECT_EQ(translator.Metrics().pixelWidth, 800);
  EXPECT_EQ(translator.Metrics().pixelHeight, 1600);
  // The bottom right corner of the resized window: x = 400 * 2 and y = 1600 - 800 * 2 = 0. With
  // the old height y would be 320.
  EXPECT_EQ(Only<PointerInput>(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 800)).position, (Vec2{800, 0}));
}

}  // namespace
