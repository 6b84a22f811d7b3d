/*
 * Runs the tutorial side of a decorating panel: a registration made on enable brings page changes
 * to OnChooseButton, which starts a delayed routine that places the hand. Once the tutorial is
 * finished, enabling only sets the list's scrolling.
 */
#include "gameplay/decoration_panel.h"

#include "core/event_dispatcher_extension.h"
#include "core/player_prefs_save.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"  // before scroll_rect.h, which needs it
#include "platform/ui/scroll_rect.h"
#include "shell/guild.h"

namespace Scrips::V2 {

void DecorationPanel::OnEnable() {
  const bool finished = PlayerPrefsSave::IsFinishTutorial();
  if (platform::ui::ScrollRect* list = scrollRect.Get()) list->Vertical(finished);
  if (finished) return;
  EventDispatcherExtension::RegisterListener(*this, EventID::OnChooseButtonTutorial, &DecorationPanel::OnChooseButton);
  tutorialRegistered_ = true;
}

void DecorationPanel::OnDisable() {
  if (!tutorialRegistered_) return;
  EventDispatcherExtension::RemoveListener(*this, EventID::OnChooseButtonTutorial, &DecorationPanel::OnChooseButton);
  tutorialRegistered_ = false;
}

void DecorationPanel::OnChooseButton(const EventParam& payload) {
  // Each registered panel gets the event, so a panel answers only to its own index; -1 stands in
  // for a payload without a number.
  if (payload.AsInt(-1) != panelIndex) return;
  platform::GameObject* firstItem = Owner()->Child(0);
  platform::GameObject* node = firstItem ? firstItem->Child(0) : nullptr;
  if (node) StartRoutine(ShowHand(node));
}

// The item may be destroyed during the wait, so it is held by handle and tested again afterwards.
platform::Routine DecorationPanel::ShowHand(platform::Handle<platform::GameObject> node) {
  co_await platform::WaitSeconds{kHandDelay};
  if (node) Guild::Instance().TurnOnHand(node->GetTransform().Position(), false);
}

void DecorationPanel::LeadHandOnPress(platform::ui::Button& button, platform::Handle<platform::GameObject> target) {
  button.OnClick().AddListener(button, [target] {
    if (target) Guild::Instance().TurnOnHand(target->GetTransform().Position(), false);
  });
}

}  // namespace Scrips::V2
