#pragma once
// Tilting and shaking by pointer, for players who cannot move the phone.
// A drag that no control took turns the phone in its screen plane: the
// horizontal distance turns it (rightwards: clockwise, like the Right
// arrow), a downward distance tips it further the way it leans (like the
// Down arrow), an upward one brings it back. Let go, and the phone eases
// back. Two quick taps close together ask for a shake.
//
// Distances are fractions of the screen, so the feel does not change with
// the window size. Only one pointer drives at a time; presses that a control
// took are never looked at, and one of them between two taps breaks the
// double tap. Times are the engine's real time, so the virtual clock drives
// it in tests.
#include <optional>

#include "platform/core/math_types.h"

namespace platform {

struct PointerMotionConfig {
  bool enabled = false;
  float degreesPerScreenWidth = 180;   // horizontal drag across the whole screen
  float degreesPerScreenHeight = 180;  // downward drag down the whole screen
  float maxDegrees = 180;
  float smoothingSeconds = 0.08f;   // follow while dragging
  float releaseSeconds = 0.5f;      // ease back after letting go (eased in and out)
  float tapSeconds = 0.3f;          // longest press that still counts as a tap
  float tapSlop = 0.03f;            // a tap moves less than this (of the shorter screen side)
  float doubleTapSeconds = 0.35f;   // from the first tap's release to the second press
  float doubleTapDistance = 0.12f;  // the second tap lands this close (of the shorter side)
};

class PointerMotion {
 public:
  explicit PointerMotion(PointerMotionConfig config = {}) : config_(config) {}

  bool Enabled() const { return config_.enabled; }
  // Turning it off lets go of the drag (the phone eases back) and forgets taps.
  void Enable(bool on);
  // The screen in pixels, the unit pointer positions come in.
  void SetScreen(Vec2 pixels);

  // `claimed`: a control took the press; the pointer is then left alone.
  void Down(int pointerId, Vec2 position, double now, bool claimed);
  void Move(int pointerId, Vec2 position);
  void Up(int pointerId, Vec2 position, double now);
  // Lets go of the drag without counting a tap (the app went away).
  void Cancel();

  // Moves the shown offset towards the wanted one. `leanDegrees` is where
  // the phone already leans, which a downward drag tips further.
  void Update(float deltaSeconds, float leanDegrees);
  // Degrees the drag adds to the phone's angle (clockwise positive).
  float Offset() const { return offset_; }
  // A free pointer is down (it may still turn out to be a tap).
  bool Dragging() const { return active_.has_value(); }
  // A held drag has gone past a tap's reach: the player is turning the phone now.
  bool Steering() const { return active_ && active_->moved; }
  // Dragging past a tap's reach, or still easing back from a drag.
  bool Engaged() const { return (active_ && active_->moved) || offset_ != 0; }
  // True once for each double tap.
  bool TakeDoubleTap();

 private:
  struct Press {
    int id;
    Vec2 start, position;
    double downAt;
    float from;  // the offset when it went down: a drag caught easing back carries on from there
    bool moved;  // went further than a tap may
  };
  struct Tap {
    Vec2 position;
    double upAt;
  };
  float ShortSide() const;
  void LetGo();
  float Wanted(float leanDegrees) const;

  PointerMotionConfig config_;
  Vec2 screen_{1080, 1920};
  std::optional<Press> active_;
  std::optional<Tap> lastTap_;
  float offset_ = 0;
  float releasedFrom_ = 0;  // the offset when the drag ended
  float releaseElapsed_ = 0;
  bool doubleTap_ = false;
};

}  // namespace platform
