/*
 * Lays panels out in a row inside a content object and slides that object to bring one page into
 * view. A single value, position_, measured in pages, drives everything: dragging and the snap
 * animation change it, and Apply turns it into rectangles. Releasing a drag picks a target page
 * and hands it to GoToPanel, which starts the snap that Update then advances. The layout pass also
 * calls Apply, so pages follow a change in the control's size or spacing.
 */
#include "platform/ui/paged_panel_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/tween/ease.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_parts.h"

namespace platform::ui {
namespace {
// How far past the first or last page a drag may pull, in pages.
constexpr float kMaxOverscroll = 0.5f;
}  // namespace

void PagedPanelControl::Awake() {
  if (!GetComponent<RectTransform>()) Owner()->AddComponent<RectTransform>();
  if (!GetComponent<RectMask>()) Owner()->AddComponent<RectMask>();
  EnsureContent();
}

RectTransform* PagedPanelControl::EnsureContent() {
  // Content is made on first need, so AddPanel does not rely on Awake having run. The handle is
  // stored before Apply, which does nothing without it.
  if (RectTransform* c = content_.Get()) return c;
  GameObject* object = GameObject::Create("Content", Owner());
  RectTransform* rt = object->AddComponent<RectTransform>();
  rt->Pivot({0, 0.5f});
  content_ = rt;
  Apply();
  return rt;
}

GameObject* PagedPanelControl::AddPanel(const std::string& templatePath) {
  // Resources logs an unknown path.
  Template* source = Engine::Current().GetResources().Load(templatePath);
  return source ? AddPanel(*source) : nullptr;
}

GameObject* PagedPanelControl::AddPanel(Template& source) {
  RectTransform* content = EnsureContent();
  GameObject* panel = Engine::Current().GetResources().Instantiate(source, content->Owner());
  if (!panel) return nullptr;
  if (!panel->GetComponent<RectTransform>()) panel->AddComponent<RectTransform>();
  // Dead entries go first, so that a size of 1 below really means this is the only panel and
  // paging starts afresh.
  Prune();
  panels_.emplace_back(panel);
  if (panels_.size() == 1) {
    current_ = target_ = 0;
    position_ = 0;
  }
  Apply();
  return panel;
}

void PagedPanelControl::Prune() {
  // Panels waiting to be destroyed count as gone here, in PanelCount, in Panel and in Apply, so
  // all four agree on the indexes.
  std::erase_if(panels_, [](const Handle<GameObject>& h) { return !h || h->IsDestroyPending(); });
  // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping round.
  const int last = static_cast<int>(panels_.size()) - 1;
  if (last < 0) {
    current_ = target_ = 0;
    position_ = 0;
    snapping_ = false;
    return;
  }
  current_ = std::min(current_, last);
  target_ = std::min(target_, last);
}

int PagedPanelControl::PanelCount() const {
  int n = 0;
  for (auto& h : panels_)
    if (h && !h->IsDestroyPending()) ++n;
  return n;
}

GameObject* PagedPanelControl::Panel(int index) const {
  int i = 0;
  for (auto& h : panels_) {
    if (!h || h->IsDestroyPending()) continue;
    // The index counts live panels only; a negative or too large one matches nothing and ends in
    // nullptr.
    if (i++ == index) return h.Get();
  }
  return nullptr;
}

int PagedPanelControl::CurrentPanel() const { return PanelCount() == 0 ? -1 : current_; }

int PagedPanelControl::NearestPanel() const {
  const int n = PanelCount();
  if (n == 0) return -1;
  if (snapping_) return target_;
  return std::clamp(static_cast<int>(std::lround(position_)), 0, n - 1);
}

void PagedPanelControl::GoToPanel(int index, bool animate) {
  Prune();
  const int n = static_cast<int>(panels_.size());
  if (n == 0) return;
  index = std::clamp(index, 0, n - 1);
  const bool changed = index != current_;
  current_ = target_ = index;
  // Ending the drag here makes OnDrag and OnEndDrag ignore the rest of that gesture, so it cannot
  // pull against the new target.
  dragging_ = false;
  if (animate && snapDuration_ > 0 && position_ != static_cast<float>(index)) {
    snapping_ = true;
    snapFrom_ = position_;
    snapElapsed_ = 0;
  } else {
    snapping_ = false;
    position_ = static_cast<float>(index);
    Apply();
  }
  // Listeners run last, when the page and snap state are already updated, and only if the page
  // index differs.
  if (changed) onPanelChanged_.Invoke(current_);
}

void PagedPanelControl::NextPanel() {
  // With no panels this compares 0 with 0 and does nothing, since CurrentPanel gives -1.
  if (CurrentPanel() + 1 < PanelCount()) GoToPanel(current_ + 1);
}

void PagedPanelControl::PreviousPanel() {
  if (CurrentPanel() > 0) GoToPanel(current_ - 1);
}

float PagedPanelControl::PageWidth() const {
  const RectTransform* rt = UiParts::RectOf(*Owner());
  return rt ? rt->Size().x : 0.f;
}

float PagedPanelControl::Pitch() const { return PageWidth() + spacing_; }

void PagedPanelControl::Apply() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const float width = PageWidth(), pitch = Pitch();
  int i = 0;
  for (auto& h : panels_) {
    if (!h || h->IsDestroyPending()) continue;
    if (RectTransform* rt = UiParts::RectOf(*h))
      rt->DriveByLayout({0, 0}, {0, 1}, {i * pitch + rt->Pivot().x * width, 0}, {width, 0});
    ++i;
  }
  // No spacing follows the last page: three pages of 300 with gaps of 20 take 3 * 320 - 20 = 940.
  const float contentWidth = i > 0 ? i * pitch - spacing_ : width;
  // The content moves against the position: at 1.5 pages and a pitch of 320 its left edge sits at
  // -480.
  content->DriveByLayout({0, 0}, {0, 1}, {-position_ * pitch + content->Pivot().x * contentWidth, 0},
                         {contentWidth, 0});
}

void PagedPanelControl::LayoutChildren() {
  Prune();
  Apply();
}

void PagedPanelControl::Update() {
  if (!snapping_) return;
  snapElapsed_ += Engine::Current().GetTime().UnscaledDeltaTime();
  const float t = snapDuration_ > 0 ? std::min(1.f, snapElapsed_ / snapDuration_) : 1.f;
  position_ = Lerp(snapFrom_, static_cast<float>(target_), Evaluate(Ease::OutCubic, t));
  if (t >= 1) {
    snapping_ = false;
    // The exact page number is stored at the end so that no rounding from the easing remains.
    position_ = static_cast<float>(target_);
  }
  Apply();
}

void PagedPanelControl::OnDisable() {
  // Coming back, the control shows its page at rest rather than mid-motion.
  if (dragging_ || snapping_) {
    dragging_ = snapping_ = false;
    position_ = static_cast<float>(current_);
    Apply();
  }
}

bool PagedPanelControl::WantsDrag(Vec2 moved) const {
  // Mostly vertical movement is declined, and so is an exact diagonal.
  return IsActiveAndEnabled() && PanelCount() > 0 && std::abs(moved.x) > std::abs(moved.y);
}

void PagedPanelControl::OnBeginDrag(const PointerEvent& event) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt || Pitch() <= 0) return;
  dragging_ = true;
  // A drag may catch the pages mid-snap; it carries on from the position reached so far.
  snapping_ = false;
  dragStart_ = position_;
  lastPointerX_ = rt->ScreenToLocal(event.pressPosition).x;
}

void PagedPanelControl::OnDrag(const PointerEvent& event) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!dragging_ || !rt) return;
  const float x = rt->ScreenToLocal(event.position).x;
  // Moving the pointer left raises the position: 160 units left at a pitch of 320 adds half a
  // page.
  float pages = -(x - lastPointerX_) / Pitch();
  lastPointerX_ = x;
  const float last = static_cast<float>(PanelCount() - 1);
  // Only steps leading further out are halved; dragging back towards the pages keeps full speed.
  if ((position_ < 0 && pages < 0) || (position_ > last && pages > 0)) pages *= 0.5f;
  position_ = std::clamp(position_ + pages, -kMaxOverscroll, last + kMaxOverscroll);
  Apply();
}

void PagedPanelControl::OnEndDrag(const PointerEvent& event) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!dragging_ || !rt) return;
  dragging_ = false;
  // The velocity is in screen pixels, so it is converted to local units before being compared with
  // swipeSpeed_.
  const float speed = rt->LocalToScreen().Inverse().ApplyVector(event.velocity).x;
  const float moved = position_ - dragStart_;
  // The tolerance absorbs rounding: a fling to the next page from 0.99999 counts as starting at
  // page 1 and goes to 2, not 1.
  constexpr float kEps = 1e-4f;
  int target;
  if (std::abs(speed) >= swipeSpeed_) {
    // A fling turns to the next page edge in its direction (fingers moving
    // left bring the next page in).
    target = speed < 0 ? static_cast<int>(std::floor(position_ + kEps)) + 1
                       : static_cast<int>(std::ceil(position_ - kEps)) - 1;
  } else if (moved > kEps) {
    // With a swipe distance of 0.2, dragging forward to 1.25 gives page 2, while 1.1 falls back to
    // 1.
    const float below = std::floor(position_);
    target = static_cast<int>(position_ - below >= swipeDistance_ ? below + 1 : below);
  } else if (moved < -kEps) {
    // The mirror case: dragging back to 0.75 is 0.25 below page 1 and gives page 0.
    const float above = std::ceil(position_);
    target = static_cast<int>(above - position_ >= swipeDistance_ ? above - 1 : above);
  } else {
    target = static_cast<int>(std::lround(position_));
  }
  // The target may lie one past either end, such as -1 after pulling back from the first page;
  // GoToPanel clamps it.
  GoToPanel(target);
}

}  // namespace platform::ui
