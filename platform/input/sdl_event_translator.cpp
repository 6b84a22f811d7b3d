/*
 * Translate switches on the event type and appends to the caller's list, handing window and touch
 * events to helpers. Mouse points and normalised touches both end up as pixels with y upwards,
 * worked out from the stored metrics, so those must be current before pointer events arrive. A
 * size change updates the metrics and emits nothing. The finger table lasts between calls: a touch
 * down adds an entry, moves look it up and a lift removes it, so events must be fed in the order
 * they happened.
 */
#include "platform/input/sdl_event_translator.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "platform/input/sdl_accelerometer.h"

namespace platform {
namespace {

// Translate casts scancodes straight to Key, with no lookup table. These samples stop the build if
// the numbering drifts apart, and the count check keeps its range test valid for Key.
static_assert(static_cast<int>(Key::A) == SDL_SCANCODE_A);
static_assert(static_cast<int>(Key::S) == SDL_SCANCODE_S);
static_assert(static_cast<int>(Key::Num0) == SDL_SCANCODE_0);
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE);
static_assert(static_cast<int>(Key::F9) == SDL_SCANCODE_F9);
static_assert(static_cast<int>(Key::F12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(Key::Up) == SDL_SCANCODE_UP);
static_assert(kKeyCount == SDL_NUM_SCANCODES);

}  // namespace

// With a 540x960 window on 1080x1920 pixels, point (100, 200) becomes (200, 1520): scaled by 2,
// then flipped because SDL counts y downwards. A point in the bars is not clamped, so it can come
// out negative or beyond the play area.
Vec2 SdlEventTranslator::FromWindowPoint(int x, int y) const {
  const float sx = metrics_.windowWidth > 0 ? float(metrics_.pixelWidth) / float(metrics_.windowWidth) : 1.0f;
  const float sy = metrics_.windowHeight > 0 ? float(metrics_.pixelHeight) / float(metrics_.windowHeight) : 1.0f;
  const Vec2 pixel{float(x) * sx, float(metrics_.pixelHeight) - float(y) * sy};
  if (!metrics_.HasArea()) return pixel;
  return {pixel.x - float(metrics_.areaX), pixel.y - float(metrics_.areaY)};
}

Vec2 SdlEventTranslator::FromNormalised(float x, float y) const {
  const Vec2 pixel{x * float(metrics_.pixelWidth), (1.0f - y) * float(metrics_.pixelHeight)};
  if (!metrics_.HasArea()) return pixel;
  return {pixel.x - float(metrics_.areaX), pixel.y - float(metrics_.areaY)};
}

int SdlEventTranslator::FingerId(int64_t finger, bool allocate) {
  for (auto& f : fingers_)
    if (f.sdlId == finger) return f.id;
  if (!allocate) return -1;
  // Takes the lowest free id: with 1, 2 and 3 down, lifting 2 gives the next finger 2. Starting at
  // 1 keeps clear of the mouse's 0.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
  fingers_.push_back({finger, id});
  return id;
}

void SdlEventTranslator::ReleaseFinger(int64_t finger) {
  std::erase_if(fingers_, [finger](const Finger& f) { return f.sdlId == finger; });
}

void SdlEventTranslator::TranslateWindow(const SDL_Event& event, std::vector<InputEvent>& out) {
  if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
    out.push_back(AppInput{AppEventKind::EnterBackground});
  } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
    out.push_back(AppInput{AppEventKind::EnterForeground});
  } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && event.window.data1 > 0 && event.window.data2 > 0) {
    // Keep the pixel density; the window owner may set exact metrics afterwards.
    const float dx = metrics_.windowWidth > 0 ? float(metrics_.pixelWidth) / float(metrics_.windowWidth) : 1.0f;
    const float dy = metrics_.windowHeight > 0 ? float(metrics_.pixelHeight) / float(metrics_.windowHeight) : 1.0f;
    // Both densities must be taken before this overwrites the old size. At density 1.5, a new
    // width of 801 gives 1201.5, rounded to 1202 pixels.
    metrics_.windowWidth = event.window.data1;
    metrics_.windowHeight = event.window.data2;
    metrics_.pixelWidth = int(float(event.window.data1) * dx + 0.5f);
    metrics_.pixelHeight = int(float(event.window.data2) * dy + 0.5f);
    // The play area was measured for the old size; until new metrics are set, positions are
    // relative to the whole window.
    metrics_.areaX = metrics_.areaY = metrics_.areaWidth = metrics_.areaHeight = 0;
  }
}

void SdlEventTranslator::TranslateFinger(const SDL_Event& event, std::vector<InputEvent>& out) {
  if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
  const Vec2 at = FromNormalised(event.tfinger.x, event.tfinger.y);
  if (event.type == SDL_FINGERDOWN) {
    out.push_back(PointerInput{PointerPhase::Down, FingerId(event.tfinger.fingerId, true), at});
    return;
  }
  const int id = FingerId(event.tfinger.fingerId, false);
  if (id < 0) return;  // a finger that touched before we were listening
  if (event.type == SDL_FINGERUP) {
    out.push_back(PointerInput{PointerPhase::Up, id, at});
    // Only after the Up event has its id, since this frees the number for the next finger.
    ReleaseFinger(event.tfinger.fingerId);
  } else {
    out.push_back(PointerInput{PointerPhase::Move, id, at});
  }
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: out.push_back(AppInput{AppEventKind::Quit}); break;
    case SDL_APP_WILLENTERBACKGROUND: out.push_back(AppInput{AppEventKind::EnterBackground}); break;
    case SDL_APP_DIDENTERFOREGROUND: out.push_back(AppInput{AppEventKind::EnterForeground}); break;
    case SDL_WINDOWEVENT: TranslateWindow(event, out); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) break;
      if (event.key.keysym.scancode <= SDL_SCANCODE_UNKNOWN || event.key.keysym.scancode >= SDL_NUM_SCANCODES) break;
      out.push_back(KeyInput{static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const PointerPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
      if (event.button.button == SDL_BUTTON_LEFT)
        out.push_back(PointerInput{phase, 0, FromWindowPoint(event.button.x, event.button.y)});
      else if (event.button.button == SDL_BUTTON_RIGHT)
        out.push_back(TiltDragInput{phase, {}});
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      // A mouse acts as a finger: it only moves while pressed.
      if (event.motion.state & SDL_BUTTON_LMASK)
        out.push_back(PointerInput{PointerPhase::Move, 0, FromWindowPoint(event.motion.x, event.motion.y)});
      // Not an else: with both buttons held, one motion yields a pointer move and a tilt drag. The
      // drag is the raw relative motion in window points, y downwards.
      if (event.motion.state & SDL_BUTTON_RMASK)
        out.push_back(TiltDragInput{PointerPhase::Move, {float(event.motion.xrel), float(event.motion.yrel)}});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: TranslateFinger(event, out); break;
    case SDL_SENSORUPDATE:
      // The sign test keeps -1, meaning no accelerometer, from matching an event's id.
      if (accelerometer_ >= 0 && event.sensor.which == accelerometer_)
        out.push_back(AccelerometerInput{AccelerationFromSdl(event.sensor.data)});
      break;
    default: break;
  }
}

}  // namespace platform
