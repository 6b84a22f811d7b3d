/*
 * Collects key, pointer, drag and sensor events and turns them once a frame into held keys,
 * pointers and one acceleration. Events wait in queue_ until FrameBegin applies them, while app
 * events are acted on at once. FrameBegin then advances the sensor path or the desktop tilt, picks
 * the base reading and adds the shake on top. The tuning is read from the settings once, in the
 * constructor.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL2/SDL.h>

#include "platform/core/engine.h"
#include "platform/input/pointer_sink.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace platform {
namespace {

// A phone has its accelerometer; a desktop has only the keys and the mouse,
// so there dragging and double-tapping stand in for moving the phone.
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
constexpr bool kMotionAlternativeByDefault = false;
#else
constexpr bool kMotionAlternativeByDefault = true;
#endif

// Runs before the Read functions below. The tilt numbers repeat the defaults of DesktopTiltConfig,
// so a change to one belongs in the other too.
void RegisterInputDefaults(Settings& settings) {
  settings.RegisterDefaults("input", {
                                         {"tilt",
                                          {{"degrees_per_second", 120.0},
                                           {"degrees_per_point", 0.4},
                                           {"smoothing_seconds", 0.08},
                                           {"max_degrees", 150.0},
                                           {"return_degrees_per_second", 240.0}}},
                                         {"shake", {{"peak_g", 3.5}, {"seconds", 0.6}, {"frequency_hz", 6.0}}},
                                         {"motion_alternative", kMotionAlternativeByDefault},
                                         {"motion",
                                          {{"degrees_per_screen_width", 180.0},
                                           {"degrees_per_screen_height", 180.0},
                                           {"smoothing_seconds", 0.08},
                                           {"release_seconds", 0.5},
                                           {"tap_seconds", 0.3},
                                           {"tap_slop", 0.03},
                                           {"double_tap_seconds", 0.35},
                                           {"double_tap_distance", 0.12}}},
                                     });
}

DesktopTiltConfig ReadTilt(const Settings& s) {
  DesktopTiltConfig c;
  c.degreesPerSecond = s.GetFloat("input.tilt.degrees_per_second", c.degreesPerSecond);
  c.degreesPerPoint = s.GetFloat("input.tilt.degrees_per_point", c.degreesPerPoint);
  c.smoothingSeconds = s.GetFloat("input.tilt.smoothing_seconds", c.smoothingSeconds);
  c.maxDegrees = s.GetFloat("input.tilt.max_degrees", c.maxDegrees);
  c.returnDegreesPerSecond = s.GetFloat("input.tilt.return_degrees_per_second", c.returnDegreesPerSecond);
  return c;
}

// The drag has no limit setting of its own: it gets the tilt's maxDegrees, the same bound PhoneAt
// applies to the sum of both.
PointerMotionConfig ReadMotion(const Settings& s, float maxDegrees) {
  PointerMotionConfig c;
  c.enabled = s.GetBool("input.motion_alternative", kMotionAlternativeByDefault);
  c.degreesPerScreenWidth = s.GetFloat("input.motion.degrees_per_screen_width", c.degreesPerScreenWidth);
  c.degreesPerScreenHeight = s.GetFloat("input.motion.degrees_per_screen_height", c.degreesPerScreenHeight);
  c.smoothingSeconds = s.GetFloat("input.motion.smoothing_seconds", c.smoothingSeconds);
  c.releaseSeconds = s.GetFloat("input.motion.release_seconds", c.releaseSeconds);
  c.tapSeconds = s.GetFloat("input.motion.tap_seconds", c.tapSeconds);
  c.tapSlop = s.GetFloat("input.motion.tap_slop", c.tapSlop);
  c.doubleTapSeconds = s.GetFloat("input.motion.double_tap_seconds", c.doubleTapSeconds);
  c.doubleTapDistance = s.GetFloat("input.motion.double_tap_distance", c.doubleTapDistance);
  c.maxDegrees = maxDegrees;
  return c;
}

ShakeConfig ReadShake(const Settings& s) {
  ShakeConfig c;
  c.peakG = s.GetFloat("input.shake.peak_g", c.peakG);
  c.seconds = s.GetFloat("input.shake.seconds", c.seconds);
  c.frequencyHz = s.GetFloat("input.shake.frequency_hz", c.frequencyHz);
  return c;
}

// The desktop tilt angle that reads as `g` (its x-y direction).
float TiltAngleOf(Vec3 g) {
  // A phone lying flat has no direction in the x-y plane, so it counts as upright.
  if (std::abs(g.x) < 1e-6f && std::abs(g.y) < 1e-6f) return 0;
  // Inverse of DesktopTilt::AccelerationAt: (1, 0, 0) gives atan2(1, 0) = 90 degrees, and (0, -1,
  // 0) gives 0.
  return std::atan2(g.x, -g.y) * 180.0f / std::numbers::pi_v<float>;
}

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

Input::Input(Engine& engine) : engine_(engine) {
  Settings& settings = Settings::Of(engine);
  RegisterInputDefaults(settings);
  const DesktopTiltConfig tilt = ReadTilt(settings);
  tilt_ = DesktopTilt(tilt);
  shake_ = ShakeBurst(ReadShake(settings));
  motion_ = PointerMotion(ReadMotion(settings, tilt.maxDegrees));
}

Input::~Input() = default;

Input* Input::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->GetSystem<Input>() : nullptr;
}

// A queued accelerometer event counts as a sensor even with no device opened, and since
// sensorReading_ is not cleared again, the source stays Sensor from then on unless a reading is
// injected.
AccelerationSource Input::Source() const {
  if (injected_) return AccelerationSource::Injected;
  if (accelerometer_.IsOpen() || sensorReading_) return AccelerationSource::Sensor;
  return AccelerationSource::DesktopTilt;
}

bool Input::Shaking() const { return shake_.Active(engine_.GetTime().RealTimeSinceStart()); }

void Input::SetAcceleration(Vec3 g) {
  injected_ = g;
  tilt_.SnapTo(TiltAngleOf(g));
  acceleration_ = g + shake_.Offset(engine_.GetTime().RealTimeSinceStart());
}

// Shows in Acceleration() from the next FrameBegin. The desktop tilt stays at the angle SnapTo
// gave it, since nothing has marked it to stand up again.
void Input::ReleaseAcceleration() { injected_.reset(); }

void Input::InjectShake() { shake_.Start(engine_.GetTime().RealTimeSinceStart()); }

void Input::Inject(const InputEvent& event) {
  if (const auto* app = std::get_if<AppInput>(&event)) {
    ApplyApp(app->kind);
    return;
  }
  queue_.push_back(event);
}

void Input::PrepareSdlHints() { SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0"); }

bool Input::OpenAccelerometer() {
  const bool open = accelerometer_.Open();
  translator_.SetAccelerometerInstance(open ? accelerometer_.InstanceId() : -1);
  return open;
}

void Input::HandleSdlEvent(const SDL_Event& event) {
  translated_.clear();
  translator_.Translate(event, translated_);
  for (const auto& e : translated_) Inject(e);
}

void Input::ApplyApp(AppEventKind kind) {
  switch (kind) {
    case AppEventKind::Quit: engine_.Quit(); break;
    case AppEventKind::EnterBackground:
      // Nothing stays pressed while we are away: the release would never come.
      keys_.ReleaseAll();
      CancelPointers();
      tiltDragging_ = false;
      engine_.SetApplicationPaused(true);
      break;
    case AppEventKind::EnterForeground: engine_.SetApplicationPaused(false); break;
  }
}

// The list is emptied before the sink is told, so a sink that asks Input during PointerUp already
// sees no pointer held. motion_.Cancel also forgets the last tap, so a press cut short here cannot
// become half of a double tap.
void Input::CancelPointers() {
  motion_.Cancel();
  std::vector<Pointer> lifted;
  lifted.swap(pointers_);
  for (const auto& p : lifted) {
    lastPointer_ = p.position;
    pointerReleased_ = true;
    if (sink_) sink_->PointerUp(p.id, p.position);
  }
}

// New pointers go to the back and erasing keeps the order, so the front one is the longest held.
// Move and Up for an id that is not down are ignored, such as those still arriving after
// CancelPointers.
void Input::ApplyPointer(const PointerInput& p) {
  const double now = engine_.GetTime().RealTimeSinceStart();
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& q) { return q.id == p.id; });
  switch (p.phase) {
    case PointerPhase::Down:
      if (it != pointers_.end()) {  // a lost release: finish the old press first
        if (sink_) sink_->PointerUp(p.id, it->position);
        motion_.Up(p.id, it->position, now);
        pointers_.erase(it);
      }
      pointers_.push_back({p.id, p.position});
      pointerPressed_ = true;
      // Without a sink, or when it declines, claimed is false and the press may start a tilt drag
      // or a tap.
      motion_.Down(p.id, p.position, now, sink_ && sink_->PointerDown(p.id, p.position));
      break;
    case PointerPhase::Move:
      if (it == pointers_.end()) return;
      it->position = p.position;
      if (sink_) sink_->PointerMove(p.id, p.position);
      motion_.Move(p.id, p.position);
      break;
    case PointerPhase::Up:
      if (it == pointers_.end()) return;
      pointers_.erase(it);
      lastPointer_ = p.position;
      pointerReleased_ = true;
      if (sink_) sink_->PointerUp(p.id, p.position);
      motion_.Up(p.id, p.position, now);
      break;
  }
}

void Input::Apply(const InputEvent& event) {
  std::visit(Overloaded{
                 [&](const KeyInput& k) { keys_.Apply(k.key, k.down); },
                 [&](const PointerInput& p) { ApplyPointer(p); },
                 [&](const TiltDragInput& d) {
                   if (d.phase == PointerPhase::Down) {
                     tiltDragging_ = true;
                     tilt_.BeginDrag();
                   } else if (d.phase == PointerPhase::Up) {
                     tiltDragging_ = false;
                     tilt_.EndDrag();
                   } else if (tiltDragging_) {
                     tilt_.Drag(d.delta.x);
                   }
                 },
                 [&](const AccelerometerInput& a) { sensorReading_ = a.acceleration; },
                 [&](const AppInput& a) { ApplyApp(a.kind); },
             },
             event);
}

void Input::FrameBegin() {
  // Last frame's edges are cleared before the queue is applied; the other way round, this frame's
  // presses would be wiped before the game saw them.
  keys_.BeginFrame();
  pointerPressed_ = pointerReleased_ = false;
  const ScreenMetrics& screen = translator_.Metrics();
  // Set before the events, since PointerMotion measures a tap's allowed travel against the
  // screen's short side.
  motion_.SetScreen({float(screen.GameWidth()), float(screen.GameHeight())});
  std::vector<InputEvent> events;
  // Swapped out so that an event a sink injects while being called lands in the fresh queue_ and
  // waits for the next frame, rather than growing the list being walked.
  events.swap(queue_);
  for (const auto& e : events) Apply(e);

  const Time& time = engine_.GetTime();
  const double now = time.RealTimeSinceStart();
  const float delta = time.UnscaledDeltaTime();
  // Taken on its own line: inside the || below, a press of S would skip the call and leave the
  // double tap to start a second shake next frame.
  const bool doubleTapped = motion_.TakeDoubleTap();
  if (keys_.Pressed(Key::S) || doubleTapped) shake_.Start(now);

  // When Read gives nothing, the last reading stays in force.
  if (accelerometer_.IsOpen())
    if (auto reading = accelerometer_.Read()) sensorReading_ = reading;

  Vec3 base;
  if (Source() == AccelerationSource::Sensor) {
    // The lean is 0 because the drag replaces the reading here, so Offset() is the whole angle
    // rather than an addition.
    motion_.Update(delta, 0);
    // A drag stands in for the real phone while it lasts: turning the
    // reading would not tip a phone that lies flat on a table.
    base = motion_.Engaged() ? DesktopTilt::AccelerationAt(motion_.Offset()) : sensorReading_.value_or(Vec3{0, -1, 0});
    handTurn_ = motion_.Engaged() ? std::optional<float>(motion_.Offset()) : std::nullopt;
  } else {
    // Updated first, because the drag limits itself against this frame's lean: at 100 degrees of
    // tilt and a maximum of 150, it can want at most 50 more.
    tilt_.Update(keys_, delta);
    motion_.Update(delta, tilt_.Angle());
    // Moving the virtual phone by hand takes over from an injected reading;
    // a drag that is only easing back after its release does not.
    if (injected_ && (tilt_.Touched() || motion_.Steering())) injected_.reset();
    // The sum can still leave the range while the offset eases after its target: 140 of tilt plus
    // 30 of offset shows as 150.
    base = injected_ ? *injected_ : PhoneAt(tilt_.Angle() + motion_.Offset());
    // Clamped as in PhoneAt, so the turn and the acceleration agree.
    handTurn_ = injected_ ? std::nullopt
                          : std::optional<float>(
                                std::clamp(tilt_.Angle() + motion_.Offset(), -tilt_.MaxDegrees(), tilt_.MaxDegrees()));
  }
  acceleration_ = base + shake_.Offset(now);
}

Vec3 Input::PhoneAt(float degrees) const {
  return DesktopTilt::AccelerationAt(std::clamp(degrees, -tilt_.MaxDegrees(), tilt_.MaxDegrees()));
}

}  // namespace platform
