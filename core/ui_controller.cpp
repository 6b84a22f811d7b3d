/*
 * Opens and closes popups and runs the loading screen. A popup's template comes from the prefab
 * registry and its object from the pool; popups_ keeps the handle after closing, so a popup counts
 * as open by being active, not by being listed. LoadScene starts a five-second wait, and one
 * callback at its end switches over to the home scene.
 */
#include "core/ui_controller.h"

#include <algorithm>

#include "ads/ads_control.h"
#include "core/event_dispatcher.h"
#include "core/object_pooling.h"
#include "core/prefab_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tween.h"

namespace Scrips::V2 {

void UIController::Start() { Owner()->DontDestroyOnLoad(); }

platform::GameObject* UIController::OpenPopup(PrefabID namePopup) {
  // Two presses before the first one's interstitial came each open the
  // popup: the copies would lie one exactly over the other.
  const std::string name = ToString(namePopup);
  // Matching by name works because the pool names an instance like its template.
  for (const auto& h : popups_)
    if (platform::GameObject* open = h.Get(); open && open->ActiveInHierarchy() && open->Name() == name) {
      MoveObjectToLastSibling(open);
      return open;
    }
  platform::Template* source = PrefabManager::Instance().Spawn("GroupPopup", namePopup);
  if (!source) return nullptr;
  platform::GameObject* popup = ObjectPooling::Instance().GetObject(source);
  if (!popup) return nullptr;
  // A recycled popup may still be listed from an earlier opening; a second handle would make
  // OpenPopupNames report it twice.
  if (std::find(popups_.begin(), popups_.end(), platform::Handle<platform::GameObject>(popup)) == popups_.end())
    popups_.emplace_back(popup);
  // The pool leaves the old parent and scale on a recycled object and gives a new one no parent,
  // so placement is redone on each opening.
  popup->SetParent(objCanvas.Get(), /*keepWorld=*/false);
  popup->GetTransform().LocalScale({1, 1, 1});
  MoveObjectToLastSibling(popup);
  return popup;
}

void UIController::ClosePopup(platform::GameObject* popup) {
  if (popup) ObjectPooling::Instance().ReturnGameObject(popup);
}

void UIController::MoveObjectToLastSibling(platform::GameObject* node) {
  if (node) node->SetAsLastSibling();
}

std::vector<std::string> UIController::OpenPopupNames() const {
  std::vector<const platform::GameObject*> open;
  for (const auto& h : popups_)
    if (h && h->ActiveInHierarchy()) open.push_back(h.Get());
  // Siblings are drawn in index order, so the names run from the backmost popup to the frontmost.
  std::sort(open.begin(), open.end(), [](auto* a, auto* b) { return a->SiblingIndex() < b->SiblingIndex(); });
  std::vector<std::string> names;
  for (auto* p : open) names.push_back(p->Name());
  return names;
}

void UIController::LoadScene() {
  AdsControl::Instance().Banner(false);
  if (objLoadingUI) objLoadingUI->SetActive(true);
  // The callback runs seconds later, when the controller may be gone; the handle then reads empty,
  // where a captured this would dangle.
  platform::Handle<UIController> self(this);
  auto done = [self] {
    if (!self) return;
    if (self->objLoadingUI) self->objLoadingUI->SetActive(false);
    EventDispatcher::Instance().PostEvent(EventID::OnShowHomeScene);
    AdsControl::Instance().Banner(true);
    auto& resources = platform::Engine::Current().GetResources();
    if (platform::Template* demo = resources.Has("UIPrefabs/CupDemo") ? resources.Load("UIPrefabs/CupDemo") : nullptr)
      resources.Instantiate(*demo, {0, 0, 0}, 0);
  };
  // Without a bar to fill, a plain delay of the same length takes over, so the loading screen
  // still ends.
  if (platform::ui::Image* bar = imgLoading.Get()) {
    platform::tween::FillAmount(bar, 1, 5.f).SetEase(platform::Ease::Linear).OnComplete(done);
  } else {
    platform::tween::DelayedCall(5.f, done, /*ignoreTimeScale=*/false);
  }
  if (Owner() && Owner()->ActiveInHierarchy()) {
    // The text routine has no end of its own; a second one beside it would write its own count to
    // the same label.
    if (loadingTextRoutine_) StopRoutine(loadingTextRoutine_);
    loadingTextRoutine_ = StartRoutine(LoadingTextRoutine());
  }
}

// Shows 7, 8, 9, 10 characters, then 7 again, half a second each. The label is looked up anew
// after each wait, since it may have been destroyed meanwhile.
platform::Routine UIController::LoadingTextRoutine() {
  int shown = 7;
  for (;;) {
    if (platform::ui::Label* label = loadingText.Get()) label->MaxVisibleCharacters(shown);
    co_await platform::WaitSeconds(0.5);
    shown = shown >= 10 ? 7 : shown + 1;
  }
}

}  // namespace Scrips::V2
