#pragma once
// Whoever turns pointer presses into UI and object hits (the UI event
// system). The input service forwards every pointer event to the registered
// sink during its FrameBegin; positions are screen pixels, origin bottom-left.
// A press the sink does not take may move the phone instead (PointerMotion).
#include "platform/core/math_types.h"

namespace platform {

class PointerSink {
 public:
  virtual ~PointerSink() = default;
  // True when the press landed on something that takes it (a control).
  virtual bool PointerDown(int pointerId, Vec2 screenPosition) = 0;
  virtual void PointerMove(int pointerId, Vec2 screenPosition) = 0;
  virtual void PointerUp(int pointerId, Vec2 screenPosition) = 0;
};

}  // namespace platform
