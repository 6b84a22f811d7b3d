#pragma once
// Turns SDL events into input events. Pure translation of the event structs:
// it calls no SDL function, so it works (and is tested) without SDL_Init.
//
// - The left mouse button is pointer 0; touches from SDL's mouse emulation
//   and mouse events from its touch emulation are dropped, so nothing counts
//   twice. Fingers get ids 1, 2, ... for as long as they touch.
// - The right mouse button drags the desktop tilt.
// - Key auto-repeat is dropped.
// - Quit, app background / foreground, and window minimise / restore become
//   app events.
#include <cstdint>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/screen_metrics.h"

union SDL_Event;

namespace platform {

class SdlEventTranslator {
 public:
  void SetScreenMetrics(const ScreenMetrics& metrics) { metrics_ = metrics; }
  const ScreenMetrics& Metrics() const { return metrics_; }
  // The SDL instance id of the accelerometer whose updates count; -1: none.
  void SetAccelerometerInstance(int32_t instanceId) { accelerometer_ = instanceId; }

  // Appends what `event` means to `out` (often nothing).
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  Vec2 FromWindowPoint(int x, int y) const;
  Vec2 FromNormalised(float x, float y) const;
  int FingerId(int64_t finger, bool allocate);
  // Minimise and restore, and a new window size (which keeps the pixel density).
  void TranslateWindow(const SDL_Event& event, std::vector<InputEvent>& out);
  void TranslateFinger(const SDL_Event& event, std::vector<InputEvent>& out);
  void ReleaseFinger(int64_t finger);

  ScreenMetrics metrics_;
  int32_t accelerometer_ = -1;
  struct Finger {
    int64_t sdlId;
    int id;
  };
  std::vector<Finger> fingers_;
};

}  // namespace platform
