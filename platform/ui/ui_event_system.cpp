/*
 * Routes pointer input to UI components and runs the layout pass that hit tests depend on. Queries
 * walk the active root canvases with small visitors that collect what they need. PointerDown
 * records a Press per pointer id in presses_; PointerMove and PointerUp look it up and do nothing
 * without it. A Press holds handles, since callbacks may destroy objects between the calls.
 * HitTest, RaycastAll and ReachPoint read the layout as it stands, so UpdateLayout comes first
 * when elements may have moved.
 */
#include "platform/ui/ui_event_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_drawer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/click_handler.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_controller.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"
#include "platform/ui/ui_walk.h"

namespace platform::ui {
namespace {

// Presses older than this do not count towards a release's fling speed.
constexpr double kVelocityWindow = 0.1;

// The UI's own layout and display pieces: a press on them bubbles on to the
// parent, so an icon or label inside a button presses the button.
bool IsPassive(const Component& c) {
  // Derived classes match too, so a game component that extends Graphic is passive. A new layout
  // or display component outside these types needs adding here, or it would take the presses meant
  // for the button around it.
  return dynamic_cast<const RectTransform*>(&c) || dynamic_cast<const Graphic*>(&c) ||
         dynamic_cast<const Canvas*>(&c) || dynamic_cast<const CanvasScaler*>(&c) ||
         dynamic_cast<const CanvasGroup*>(&c) || dynamic_cast<const RectMask*>(&c) ||
         dynamic_cast<const GridLayoutGroup*>(&c) || dynamic_cast<const ContentSizeFitter*>(&c);
}

bool IsRootCanvasObject(const GameObject& o) {
  const Canvas* c = o.GetComponent<Canvas>();
  return c && c->IsRootCanvas();
}

// Never returns null: when everything up to the root canvas is passive, the hit object is the
// receiver. Disabled components count as well, so a disabled button still stops the press from
// reaching a parent.
GameObject* FindReceiver(GameObject& hit) {
  for (GameObject* o = &hit; o; o = o->Parent()) {
    for (auto& c : o->Components())
      if (!IsPassive(*c)) return o;
    if (IsRootCanvasObject(*o)) break;
  }
  return &hit;
}

// Unlike FindReceiver, this passes over disabled components and those that accept turns down, and
// goes on to the next parent. It ends at the root canvas, so nothing above the UI can take a click
// or drag.
template <class Interface, class Accept>
Component* FindUp(GameObject& hit, Accept accept) {
  for (GameObject* o = &hit; o; o = o->Parent()) {
    for (auto& c : o->Components()) {
      auto* i = dynamic_cast<Interface*>(c.get());
      if (i && c->IsActiveAndEnabled() && accept(*i)) return c.get();
    }
    if (IsRootCanvasObject(*o)) break;
  }
  return nullptr;
}

bool IsSelfOrBelow(const GameObject* object, const GameObject& ancestor) {
  for (const GameObject* o = object; o; o = o->Parent())
    if (o == &ancestor) return true;
  return false;
}

class HitCollector final : public UiVisitor {
 public:
  explicit HitCollector(Vec2 point) : point_(point) {}
  bool Enter(UiNode& node) override {
    if (node.clipped && !node.clip.Contains(point_)) return false;
    if (!node.blocksRaycasts) return true;
    UiParts scratch;
    for (const Graphic* g : UiParts::Of(*node.object, node.rectTransform, scratch).graphics) {
      if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
      if (g->HitTest(node.toScreen.Inverse().Apply(point_), node.rect)) {
        hits.push_back(node.object);
        break;
      }
    }
    return true;
  }
  std::vector<GameObject*> hits;  // drawing order

 private:
  Vec2 point_;
};

// Writes each element's transform and runs its layout controllers. The controllers are also kept
// in after, for UpdateLayout to call AfterLayout once all canvases are done.
class LayoutRunner final : public UiVisitor {
 public:
  bool Enter(UiNode& node) override {
    GameObject& o = *node.object;
    if (RectTransform* rt = node.rectTransform) {
      if (node.isCanvas) {
        rt->SyncTransform();
      } else {
        rt->WriteTransform(node.localPosition);
      }
    }
    UiParts scratch;
    const auto& layout = UiParts::Of(o, node.rectTransform, scratch).layout;
    if (layout.empty()) return true;
    // Copied: a controller may add components, which rebuilds the parts.
    std::vector<Handle<Component>> controllers(layout.begin(), layout.end());
    // All LayoutSelf calls finish before the first LayoutChildren, so children are arranged only
    // after every controller has dealt with the object itself. Handles are resolved each time
    // because a controller may remove another.
    for (auto& h : controllers)
      if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) dynamic_cast<LayoutController*>(c)->LayoutSelf();
    for (auto& h : controllers)
      if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) dynamic_cast<LayoutController*>(c)->LayoutChildren();
    after.insert(after.end(), controllers.begin(), controllers.end());
    return true;
  }
  std::vector<Handle<Component>> after;
};

// The objects that would take a press themselves, in drawing order.
class ReceiverCollector final : public UiVisitor {
 public:
  bool Enter(UiNode& node) override {
    if (!node.blocksRaycasts) return true;
    if (!node.rectTransform || node.isCanvas || !node.interactable) return true;
    for (auto& c : node.object->Components())
      if (!IsPassive(*c)) {
        found.push_back(node.object);
        break;
      }
    return true;
  }
  std::vector<GameObject*> found;
};

}  // namespace

UiEventSystem* UiEventSystem::Find() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSystem<UiEventSystem>() : nullptr;
}

UiEventSystem& UiEventSystem::Install(Engine& engine) {
  if (UiEventSystem* existing = engine.GetSystem<UiEventSystem>()) return *existing;
  UiEventSystem* system = engine.AddSystem(std::make_unique<UiEventSystem>());
  engine.ForEachRoot([system](GameObject& root) {
    for (Canvas* c : root.GetComponentsInChildren<Canvas>())
      if (c->IsActiveAndEnabled()) system->Register(*c);
  });
  system->FrameBegin();
  return *system;
}

// Without a render system this returns early and tries again next frame. drawing_ keeps the
// overlay from being added twice, which would draw the UI twice.
void UiEventSystem::FrameBegin() {
  RenderSystem* render = RenderSystem::Current();
  if (!render) return;
  const SurfaceSize size = render->ScreenSize();
  ScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
  if (drawing_) return;
  drawing_ = true;
  // Looked up at draw time rather than captured: systems die in no set order.
  render->AddOverlay([](Renderer2D& renderer, const RenderPass& pass) {
    UiEventSystem* ui = Find();
    if (!ui) return;
    if (const RenderSystem* r = RenderSystem::Current()) {
      const SurfaceSize s = r->ScreenSize();
      ui->ScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
    }
    DrawCanvases(*ui, renderer, pass);
  });
}

void UiEventSystem::ScreenSize(Vec2 pixels) {
  if (pixels.x > 0 && pixels.y > 0) screenSize_ = pixels;
}

float UiEventSystem::DragThreshold() const {
  // With the default 1080 x 1920 screen this is 10.8 pixels; a shorter side of 300 gives 3, which
  // the floor raises to 4. Setting zero or less goes back to this automatic value.
  return dragThreshold_ > 0 ? dragThreshold_ : std::max(4.f, 0.01f * std::min(screenSize_.x, screenSize_.y));
}

void UiEventSystem::Register(Canvas& canvas) {
  canvas.events_ = this;
  for (auto& h : canvases_)
    if (h.Get() == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void UiEventSystem::Unregister(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const Handle<Canvas>& h) { return !h || h.Get() == &canvas; });
}

std::vector<Canvas*> UiEventSystem::Canvases() const {
  std::vector<Canvas*> out;
  for (auto& h : canvases_)
    if (Canvas* c = h.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas() && !c->Owner()->IsDestroyPending())
      out.push_back(c);
  // Stable, so canvases with the same sorting order stay in registration order: A 0, B 5, C 0
  // gives A, C, B, and B is hit first.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return out;
}

void UiEventSystem::UpdateLayout() {
  LayoutRunner runner;
  for (Canvas* c : Canvases()) WalkCanvas(*c, runner);
  for (auto& h : runner.after)
    if (Component* c = h.Get(); c && c->IsActiveAndEnabled())
      if (auto* lc = dynamic_cast<LayoutController*>(c)) lc->AfterLayout();
}

void UiEventSystem::FrameEnd() { UpdateLayout(); }

void UiEventSystem::SceneUnloading() { presses_.clear(); }

std::vector<GameObject*> UiEventSystem::RaycastAll(Vec2 screen) {
  HitCollector collector(screen);
  for (Canvas* c : Canvases()) WalkCanvas(*c, collector);
  std::reverse(collector.hits.begin(), collector.hits.end());
  return collector.hits;
}

GameObject* UiEventSystem::HitTest(Vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

double UiEventSystem::Now() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetTime().RealTimeSinceStart() : 0.0;
}

// Drops samples older than 0.1 s; the tiny slack keeps one exactly at the edge despite rounding.
// With samples at 1.00 and 1.05, one at 1.12 drops the first. After a longer rest only the new
// sample is left, so a finger that stops before lifting gives no fling.
void UiEventSystem::AddSample(Press& press, Vec2 position) {
  const double now = Now();
  press.samples.push_back({now, position});
  std::erase_if(press.samples, [now](const Sample& s) { return s.time < now - kVelocityWindow - 1e-9; });
}

Vec2 UiEventSystem::Velocity(const Press& press) {
  if (press.samples.size() < 2) return {};
  const Sample& a = press.samples.front();
  const Sample& b = press.samples.back();
  const double dt = b.time - a.time;
  if (dt <= 1e-6) return {};
  return (b.position - a.position) * static_cast<float>(1.0 / dt);
}

// The components are listed as handles first, because a callback may add or remove some and upset
// a loop over the live list. Those added meanwhile miss this event; those destroyed or disabled
// are skipped.
void UiEventSystem::SendDown(GameObject& receiver, const PointerEvent& event) {
  std::vector<Handle<Component>> targets;
  for (auto& c : receiver.Components()) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) c->OnPointerDown(event);
}

void UiEventSystem::SendUp(GameObject& receiver, const PointerEvent& event) {
  std::vector<Handle<Component>> targets;
  for (auto& c : receiver.Components()) targets.emplace_back(c.get());
  for (auto& h : targets)
    if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) c->OnPointerUp(event);
}

bool UiEventSystem::PointerDown(Vec2 screen, int pointerId) {
  // A second down without an up first ends the old press at its last position, so its components
  // still get their release callbacks.
  if (presses_.count(pointerId)) PointerUp(presses_[pointerId].lastPosition, pointerId);
  UpdateLayout();
  GameObject* hit = HitTest(screen);
  if (!hit) return false;

  Press press;
  press.pressPosition = press.lastPosition = screen;
  press.hit = hit;
  GameObject* receiver = FindReceiver(*hit);
  press.receiver = receiver;
  // Looked up apart from the receiver: a game component on an inner object may take the down and
  // up, while the click goes to a button further up.
  if (Component* click = FindUp<ClickHandler>(*hit, [](ClickHandler&) { return true; })) {
    press.click = click;
    press.clickObject = click->Owner();
  }
  AddSample(press, screen);
  // Stored before SendDown, so a handler that asks IsPressed, releases the pointer or unloads the
  // scene finds the press in place.
  presses_[pointerId] = press;

  PointerEvent event;
  event.pointerId = pointerId;
  event.position = event.pressPosition = screen;
  SendDown(*receiver, event);
  return true;
}

bool UiEventSystem::PointerMove(Vec2 screen, int pointerId) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return false;
  Press& press = it->second;
  PointerEvent event;
  event.pointerId = pointerId;
  event.position = screen;
  event.pressPosition = press.pressPosition;
  event.delta = screen - press.lastPosition;
  press.lastPosition = screen;
  AddSample(press, screen);
  event.velocity = Velocity(press);

  if (!press.dragging && !press.dragRefused && press.hit) {
    const Vec2 moved = screen - press.pressPosition;
    // Measured from the press point, not from the last move, so slow steps add up: with a
    // threshold of 10.8, three 4-pixel moves in one direction start a drag.
    if (moved.Length() >= DragThreshold()) {
      Component* handler = FindUp<DragHandler>(*press.hit, [moved](DragHandler& d) { return d.WantsDrag(moved); });
      if (!handler) {
        // Asked only once per press: if no handler wants this direction, later movement starts no
        // drag, and the release can still click.
        press.dragRefused = true;
        return true;
      }
      press.dragging = true;
      press.drag = handler;
      Handle<Component> click = press.click;
      event.dragging = true;
      if (Component* c = click.Get())
        if (auto* ch = dynamic_cast<ClickHandler*>(c)) ch->OnClickCancelled();
      if (Component* c = press.drag.Get()) dynamic_cast<DragHandler*>(c)->OnBeginDrag(event);
      // The handler may have ended the press (a scene switch, a re-press).
      it = presses_.find(pointerId);
      if (it == presses_.end()) return true;
      if (Component* c = it->second.drag.Get(); c && c->IsActiveAndEnabled())
        dynamic_cast<DragHandler*>(c)->OnDrag(event);
      return true;
    }
    return true;
  }
  if (press.dragging) {
    event.dragging = true;
    if (Component* c = press.drag.Get(); c && c->IsActiveAndEnabled()) dynamic_cast<DragHandler*>(c)->OnDrag(event);
  }
  return true;
}

bool UiEventSystem::PointerUp(Vec2 screen, int pointerId) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return false;
  // Taken out of the map before any callback, so handlers see the pointer as released and may
  // start a new press with the same id without disturbing this one.
  Press press = std::move(it->second);
  presses_.erase(it);
  UpdateLayout();

  PointerEvent event;
  event.pointerId = pointerId;
  event.position = screen;
  event.pressPosition = press.pressPosition;
  event.delta = screen - press.lastPosition;
  AddSample(press, screen);
  event.velocity = Velocity(press);
  event.dragging = press.dragging;

  if (press.dragging)
    if (Component* c = press.drag.Get(); c && c->IsActiveAndEnabled()) dynamic_cast<DragHandler*>(c)->OnEndDrag(event);
  if (GameObject* receiver = press.receiver.Get()) SendUp(*receiver, event);
  if (!press.dragging)
    if (Component* c = press.click.Get(); c && c->IsActiveAndEnabled()) {
      // The release has to land on the click handler's object or below it: pressing a button's
      // label and letting go on its icon clicks, sliding off the button does not.
      GameObject* over = HitTest(screen);
      GameObject* clickObject = press.clickObject.Get();
      if (clickObject && IsSelfOrBelow(over, *clickObject)) dynamic_cast<ClickHandler*>(c)->OnPointerClick(event);
    }
  return true;
}

std::optional<Vec2> UiEventSystem::PressPoint(const GameObject& control, std::string* why) {
  UpdateLayout();
  return ReachPoint(control, why);
}

bool UiEventSystem::TakesPresses(const GameObject& object) {
  for (auto& c : object.Components())
    if (!IsPassive(*c)) return true;
  return false;
}

std::optional<Vec2> UiEventSystem::ReachPoint(const GameObject& control, std::string* why) {
  auto fail = [why](std::string reason) -> std::optional<Vec2> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (!control.ActiveInHierarchy()) return fail("'" + control.Name() + "' is not active");
  const RectTransform* rt = control.GetComponent<RectTransform>();
  if (!rt || !rt->RootCanvas()) return fail("'" + control.Name() + "' is not on a canvas");
  const Rect r = rt->LocalRect();
  const Vec2 centre = rt->LocalToScreenPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  GameObject* hit = HitTest(centre);
  if (!hit) return fail("nothing can be pressed at the centre of '" + control.Name() + "'");
  // The hit may be a label or image inside the control, so anything below it counts as reaching
  // it.
  if (IsSelfOrBelow(hit, control) || FindReceiver(*hit) == &control) return centre;
  return fail("'" + control.Name() + "' is covered by '" + hit->Path() + "'");
}

std::vector<UiEventSystem::Pressable> UiEventSystem::Pressables() {
  UpdateLayout();
  ReceiverCollector collector;
  for (Canvas* c : Canvases()) WalkCanvas(*c, collector);
  std::vector<Pressable> out;
  for (GameObject* object : collector.found) {
    const RectTransform* rt = object->GetComponent<RectTransform>();
    const Rect r = rt->LocalRect();
    const Vec2 centre = rt->LocalToScreenPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    GameObject* hit = HitTest(centre);
    // Stricter than ReachPoint: the receiver must be the object itself, so a panel whose centre is
    // covered by a nested button is left out.
    if (hit && FindReceiver(*hit) == object) out.push_back({object, centre});
  }
  return out;
}

}  // namespace platform::ui
