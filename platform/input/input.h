#pragma once
// Input: keys, pointers (touch, or the mouse as a touch) and the device
// acceleration, read by the game once per frame.
//
// Rules:
// - Nothing here initialises SDL video or polls SDL. The window owner polls
//   and hands every event to HandleSdlEvent; headless runs feed nothing and
//   need no SDL at all. Tests and scripts use the Inject… calls.
// - Key and pointer events are queued and applied in FrameBegin, so "went
//   down this frame" holds for the whole frame that follows the event. Hand
//   events over before Engine::Frame (or from a system added before Input).
// - Pointer events go on, in FrameBegin, to the registered PointerSink.
//   With the motion alternative on (setting input.motion_alternative), a
//   press the sink does not take drags the phone and a double tap shakes it
//   (PointerMotion); the game reads that as acceleration like any other.
// - Quit and app background / foreground (window minimise / restore on a
//   desktop) reach the engine at once.
// - Acceleration is in g as the phone reads it: upright at rest (0, -1, 0).
//   It comes from an injected value while one is set, else from SDL's
//   accelerometer when one is open, else from the desktop tilt (arrow keys,
//   right-button drag), turned further by the motion alternative's drag.
//   The S key, a double tap, or InjectShake adds a shake on top.
#include <optional>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/core/system.h"
#include "platform/input/desktop_tilt.h"
#include "platform/input/input_event.h"
#include "platform/input/keyboard_state.h"
#include "platform/input/pointer_motion.h"
#include "platform/input/screen_metrics.h"
#include "platform/input/sdl_accelerometer.h"
#include "platform/input/sdl_event_translator.h"
#include "platform/input/shake_burst.h"

union SDL_Event;

namespace platform {

class Engine;
class PointerSink;

enum class AccelerationSource { DesktopTilt, Sensor, Injected };

class Input final : public System {
 public:
  // Reads its tuning from the engine's settings (section "input").
  explicit Input(Engine& engine);
  ~Input() override;

  // The current engine's input service, or nullptr.
  static Input* Find();

  // Keys: held, went down this frame, went up this frame.
  bool GetKey(Key key) const { return keys_.Held(key); }
  bool GetKeyDown(Key key) const { return keys_.Pressed(key); }
  bool GetKeyUp(Key key) const { return keys_.Released(key); }

  // Pointers. The primary pointer is the one that has been down longest.
  bool PointerHeld() const { return !pointers_.empty(); }
  bool PointerPressedThisFrame() const { return pointerPressed_; }
  bool PointerReleasedThisFrame() const { return pointerReleased_; }
  // The primary pointer's position, or where the last pointer was let go.
  Vec2 PointerPosition() const { return pointers_.empty() ? lastPointer_ : pointers_.front().position; }
  int TouchCount() const { return static_cast<int>(pointers_.size()); }

  Vec3 Acceleration() const { return acceleration_; }
  AccelerationSource Source() const;
  const DesktopTilt& Tilt() const { return tilt_; }
  const PointerMotion& Motion() const { return motion_; }
  bool Shaking() const;
  // The angle (degrees, clockwise) by which the keys, the right-button drag
  // or the motion alternative's drag turn the phone, as of this frame; none
  // when a real sensor or an injected reading tells how the phone stands.
  // A desktop's screen does not turn with that virtual phone, so the game
  // draws its world turned by this angle (the shake is left out).
  std::optional<float> HandTurnDegrees() const { return handTurn_; }

  // Tilting by drag and shaking by double tap, for players who cannot move
  // the phone. On by default on a desktop, off on a phone.
  bool MotionAlternative() const { return motion_.Enabled(); }
  void MotionAlternative(bool on) { motion_.Enable(on); }

  // Holds this reading until ReleaseAcceleration, or until the desktop tilt
  // is moved by hand (which continues from this reading's angle).
  void SetAcceleration(Vec3 g);
  void ReleaseAcceleration();
  void InjectShake();
  void InjectKey(Key key, bool down) { Inject(KeyInput{key, down}); }
  void InjectPointer(PointerPhase phase, Vec2 screenPosition, int pointerId = 0) {
    Inject(PointerInput{phase, pointerId, screenPosition});
  }
  // Queued like an SDL event (app events act at once).
  void Inject(const InputEvent& event);

  // Call before SDL_Init, so SDL keeps the accelerometer a sensor.
  static void PrepareSdlHints();
  // Opens SDL's accelerometer (sensor subsystem only); false when there is none.
  bool OpenAccelerometer();
  void SetScreenMetrics(const ScreenMetrics& metrics) { translator_.SetScreenMetrics(metrics); }
  void HandleSdlEvent(const SDL_Event& event);
  // Not owned; the sink must outlive its registration (nullptr clears it).
  void SetPointerSink(PointerSink* sink) { sink_ = sink; }

  void FrameBegin() override;

 private:
  struct Pointer {
    int id;
    Vec2 position;
  };
  void Apply(const InputEvent& event);
  void ApplyPointer(const PointerInput& p);
  void ApplyApp(AppEventKind kind);
  void CancelPointers();
  // The virtual phone turned by `degrees`, kept within the tilt's range.
  Vec3 PhoneAt(float degrees) const;

  Engine& engine_;
  KeyboardState keys_;
  SdlEventTranslator translator_;
  SdlAccelerometer accelerometer_;
  DesktopTilt tilt_;
  ShakeBurst shake_;
  PointerMotion motion_;
  PointerSink* sink_ = nullptr;

  std::vector<InputEvent> queue_;
  std::vector<InputEvent> translated_;  // scratch for HandleSdlEvent
  std::vector<Pointer> pointers_;
  Vec2 lastPointer_;
  bool pointerPressed_ = false, pointerReleased_ = false;
  bool tiltDragging_ = false;

  std::optional<Vec3> injected_;
  std::optional<Vec3> sensorReading_;
  Vec3 acceleration_{0, -1, 0};
  std::optional<float> handTurn_ = 0.f;
};

}  // namespace platform
