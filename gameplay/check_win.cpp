/*
 * Waits for the first liquid drop to enter the trigger, then opens the topping and sticker step,
 * shows Finish and, during the tutorial, points the hand at a tab. _checkStep1 makes later drops
 * no-ops.
 */
#include "gameplay/check_win.h"

#include "core/event_dispatcher_extension.h"
#include "core/player_prefs_save.h"
#include "gameplay/game_play.h"
#include "platform/core/game_object.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/button.h"
#include "shell/guild.h"

namespace Scrips::V2 {

void CheckWin::OnTriggerEnter2D(platform::Collider2D& other) {
  if (!other.CompareTag(platform::kLiquidDropTag) || _checkStep1) return;
  // ButtonOption listens for this event and opens its step-three tabs.
  EventDispatcherExtension::PostEvent(*this, EventID::ToppingAndStickerStep);
  GamePlay& gamePlay = GamePlay::Instance();
  gamePlay.IsStep2(true);
  if (platform::ui::Button* finish = gamePlay.BtnFinish()) finish->Owner()->SetActive(true);
  _checkStep1 = true;
  if (PlayerPrefsSave::IsFinishTutorial()) return;
  Guild& guild = Guild::Instance();
  // The list may be shorter than the entry needed; then no hand is shown.
  if (kFirstToppingHandEntry < static_cast<int>(guild.button.size()))
    if (platform::GameObject* tab = guild.button[kFirstToppingHandEntry].Get())
      guild.TurnOnHand(tab->GetTransform().Position(), false);
}

// Rearms the trigger for the next time the object is enabled.
void CheckWin::OnDisable() { _checkStep1 = false; }

}  // namespace Scrips::V2
