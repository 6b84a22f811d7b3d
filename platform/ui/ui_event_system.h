#pragma once
// UiEventSystem: how pointer presses reach the UI, and the UI's layout pass.
//
// The input layer, the script driver and tests call PointerDown / Move / Up
// with screen pixels (origin bottom-left, y up). A press is hit-tested over
// the active root canvases in drawing order, topmost first: the topmost
// graphic with RaycastTarget() under the point, inside every mask above it,
// not under a fade group that lets presses through, wins. Then:
// - OnPointerDown / OnPointerUp go to the components of the receiver: the
//   nearest object, from the hit graphic up its parents, that carries a
//   component other than the UI's own layout and display ones (a Button, a
//   Slider, a game component). The release goes to the object that took the
//   press, wherever the pointer is released.
// - A click goes to the nearest ClickHandler (a Button) from the hit graphic
//   up, when the pointer is released over that handler's object and no drag
//   took the press over.
// - Once the pointer has moved DragThreshold() pixels, the nearest
//   DragHandler that wants a drag in that direction takes the press over.
// Components get only callbacks while they are active and enabled.
//
// The layout pass (see layout_controller.h) runs at FrameEnd, and before a
// press is hit-tested, so presses see the layout the screen shows.
//
// Drawing: once the engine has a RenderSystem, the UI hooks itself into its
// screen-space overlays and takes the screen size from it every frame.
//
// Rules: main thread only; press state is dropped when a scene unloads.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/ui/pointer_event.h"

namespace platform {
class Engine;
class Component;
class GameObject;
}  // namespace platform

namespace platform::ui {

class Canvas;

class UiEventSystem final : public System {
 public:
  static constexpr Vec2 kDefaultScreenSize{1080, 1920};

  // The current engine's UI system, or nullptr.
  static UiEventSystem* Find();
  // The engine's UI system, added (and given the canvases already active)
  // when it has none.
  static UiEventSystem& Install(Engine& engine);

  // The screen in pixels: the renderer's drawable size (set every frame by
  // whoever draws), or the reference phone until then.
  Vec2 ScreenSize() const { return screenSize_; }
  void ScreenSize(Vec2 pixels);
  // Movement that turns a press into a drag; 1 % of the shorter screen
  // side unless set.
  float DragThreshold() const;
  void DragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Each returns true when the pointer is on the UI: the press hit a
  // graphic, or the move or release belongs to such a press. A press that
  // returns false is the scene's to handle (colliders).
  bool PointerDown(Vec2 screen, int pointerId = 0);
  bool PointerMove(Vec2 screen, int pointerId = 0);
  bool PointerUp(Vec2 screen, int pointerId = 0);
  bool IsPressed(int pointerId = 0) const { return presses_.count(pointerId) != 0; }

  // The topmost graphic's object under the point, or nullptr.
  GameObject* HitTest(Vec2 screen);
  // Every graphic's object under the point, topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 screen);
  // The centre of a control on screen when a press there would reach it
  // (for scripts pressing controls by name); otherwise nullopt, and `why`
  // says what is wrong.
  std::optional<Vec2> PressPoint(const GameObject& control, std::string* why = nullptr);
  // Every object a press would reach now, with its PressPoint: the objects
  // that receive presses themselves (a Button, a Slider, a game component,
  // not the graphics inside them), uncovered at their centre and inside
  // their masks. In drawing order, for a player that chooses among what the
  // screen offers.
  struct Pressable {
    GameObject* object;
    Vec2 point;
  };
  std::vector<Pressable> Pressables();
  // As PressPoint, on the layout as it stands (for callers that ask about
  // many controls after one UpdateLayout).
  std::optional<Vec2> ReachPoint(const GameObject& control, std::string* why = nullptr);
  // The object takes presses itself (a button, a slider, a game component),
  // rather than passing them on to a parent as an icon or label does.
  static bool TakesPresses(const GameObject& object);

  void UpdateLayout();
  // Active root canvases in drawing order.
  std::vector<Canvas*> Canvases() const;

  void FrameBegin() override;
  void FrameEnd() override;
  void SceneUnloading() override;

 private:
  friend class Canvas;
  struct Sample {
    double time;
    Vec2 position;
  };
  struct Press {
    Vec2 pressPosition, lastPosition;
    Handle<GameObject> hit, receiver, clickObject;
    Handle<Component> click, drag;
    bool dragging = false;
    bool dragRefused = false;
    std::vector<Sample> samples;
  };

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  static double Now();
  static void AddSample(Press& press, Vec2 position);
  static Vec2 Velocity(const Press& press);
  static void SendDown(GameObject& receiver, const PointerEvent& event);
  static void SendUp(GameObject& receiver, const PointerEvent& event);

  Vec2 screenSize_ = kDefaultScreenSize;
  float dragThreshold_ = 0;
  std::vector<Handle<Canvas>> canvases_;  // in the order they became active
  std::map<int, Press> presses_;
  bool drawing_ = false;  // hooked into the render system's overlays
};

}  // namespace platform::ui
