#pragma once
// PagedPanelControl: panels side by side, one page of the control's width
// each, shown one at a time and paged by index or by swiping (the option
// panels of the drink-making screen).
//
// Rules:
// - Panels are made from templates and appended at the end; indexes follow
//   the order they were added. The control drives each panel's rectangle (a
//   page the size of the control) and clips the pages to itself.
// - GoToPanel snaps to a page with an animation in real time (it works while
//   the game is paused); indexes out of range go to the nearest end. Next
//   and previous stop at the ends.
// - CurrentPanel() is the page shown or being snapped to; it changes, and
//   OnPanelChanged runs with it, as soon as a snap to another page begins.
// - NearestPanel() is the page the content is nearest to: the snap target
//   while snapping, else the page under the content's position.
// - A sideways drag moves the pages with the finger (with resistance past
//   the ends). On release the control turns one page in the drag's
//   direction when it was flung faster than SwipeSpeed() or dragged
//   SwipeDistance() of a page past a page edge; otherwise it snaps back.
// - With no panels, CurrentPanel() and NearestPanel() are -1 and paging does
//   nothing.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/layout_controller.h"
#include "platform/ui/ui_event.h"

namespace platform {
class Template;
}

namespace platform::ui {

class RectTransform;

class PagedPanelControl final : public Component, public DragHandler, public LayoutController {
 public:
  // The new panel's instance, or nullptr (logged) for an unknown template.
  GameObject* AddPanel(Template& source);
  GameObject* AddPanel(const std::string& templatePath);

  int PanelCount() const;
  GameObject* Panel(int index) const;
  int CurrentPanel() const;
  int NearestPanel() const;
  void GoToPanel(int index, bool animate = true);
  void NextPanel();
  void PreviousPanel();
  bool IsMoving() const { return snapping_ || dragging_; }
  // The content's position in pages (0 shows the first page fully).
  float PagePosition() const { return position_; }

  UiEvent<int>& OnPanelChanged() { return onPanelChanged_; }

  float SnapDuration() const { return snapDuration_; }
  void SnapDuration(float seconds) { snapDuration_ = seconds >= 0 ? seconds : 0; }
  // Canvas units between pages.
  float Spacing() const { return spacing_; }
  void Spacing(float units) { spacing_ = units; }
  // Fraction of a page a drag must pass a page edge by to turn the page.
  float SwipeDistance() const { return swipeDistance_; }
  void SwipeDistance(float fraction) { swipeDistance_ = fraction; }
  // Release speed, canvas units per second, that turns the page.
  float SwipeSpeed() const { return swipeSpeed_; }
  void SwipeSpeed(float unitsPerSecond) { swipeSpeed_ = unitsPerSecond; }

  RectTransform* Content() const { return content_.Get(); }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void LayoutChildren() override;
  bool WantsDrag(Vec2 moved) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Prune();
  float PageWidth() const;
  float Pitch() const;
  // Places the content and the pages from the current position.
  void Apply();
  RectTransform* EnsureContent();

  Handle<RectTransform> content_;
  std::vector<Handle<GameObject>> panels_;
  int current_ = 0;
  int target_ = 0;
  float position_ = 0;
  bool snapping_ = false;
  float snapFrom_ = 0, snapElapsed_ = 0;
  bool dragging_ = false;
  float dragStart_ = 0;
  float lastPointerX_ = 0;
  float snapDuration_ = 0.3f;
  float spacing_ = 0;
  float swipeDistance_ = 0.2f;
  float swipeSpeed_ = 600;
  UiEvent<int> onPanelChanged_;
};

}  // namespace platform::ui
