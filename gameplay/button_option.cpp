/*
 * Keeps a menu tab closed until its step's event arrives, then turns a press into a page change
 * once the interstitial is over. Whether the tab is open is held only in the button's interactable
 * flag, which Open sets and IsOn reads. The highlight follows the OnChooseButton event instead of
 * the press. Paging goes through GamePlay, whose step flags also decide which of the Remove and
 * Finish buttons are changed afterwards.
 */
#include "gameplay/button_option.h"

#include "ads/ads_control.h"
#include "analytics/attribution_helper.h"
#include "core/event_dispatcher_extension.h"
#include "core/player_prefs_save.h"
#include "gameplay/check_win.h"
#include "gameplay/game_play.h"
#include "platform/core/game_object.h"
#include "platform/device/vibration.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"  // button.h needs it complete
#include "shell/guild.h"

namespace Scrips::V2 {

namespace {
constexpr int kTabBuzzMilliseconds = 30;
constexpr int kCupPanel = 0;

void Show(platform::ui::Button* button, bool visible) {
  if (button) button->Owner()->SetActive(visible);
}
}  // namespace

void ButtonOption::Start() {
  // A tab with neither step flag belongs to no later step and is open from the start.
  Open(!(isStep3 || isStep2));
  if (platform::ui::Button* button = btnOption.Get()) button->OnClick().AddListener(*this, [this] { GoToPanel(); });
}

void ButtonOption::OnEnable() {
  EventDispatcherExtension::RegisterListener(*this, EventID::ToppingAndStickerStep, &ButtonOption::OpenOptionTopping);
  EventDispatcherExtension::RegisterListener(*this, EventID::WaterStep, &ButtonOption::SetButtonOn);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnChooseButton, &ButtonOption::OnChooseButton);
}

// Mirrors OnEnable entry for entry; a listener added there needs its removal here.
void ButtonOption::OnDisable() {
  EventDispatcherExtension::RemoveListener(*this, EventID::ToppingAndStickerStep, &ButtonOption::OpenOptionTopping);
  EventDispatcherExtension::RemoveListener(*this, EventID::WaterStep, &ButtonOption::SetButtonOn);
  EventDispatcherExtension::RemoveListener(*this, EventID::OnChooseButton, &ButtonOption::OnChooseButton);
}

void ButtonOption::Open(bool on) {
  if (platform::GameObject* off = objBtnOff.Get()) off->SetActive(!on);
  if (platform::ui::Button* button = btnOption.Get()) button->Interactable(on);
}

void ButtonOption::SetButtonOn(const EventParam&) {
  // Both flags must hold: the event alone does not open a tab while GamePlay is not in step 2.
  if (GamePlay::Instance().IsStep2() && isStep2) Open(true);
}

void ButtonOption::OpenOptionTopping(const EventParam&) {
  if (isStep3) Open(true);
}

void ButtonOption::OnChooseButton(const EventParam& index) {
  // The -1 matches no tab numbered from 0.
  if (platform::GameObject* highlight = chosen.Get()) highlight->SetActive(index.AsInt(-1) == indexPanel);
}

bool ButtonOption::IsOn() const {
  platform::ui::Button* button = btnOption.Get();
  return button && button->Interactable();
}

void ButtonOption::GoToPanel() {
  GamePlay& gamePlay = GamePlay::Instance();
  // Tested before the buzz, the log event and the interstitial, so an early press has no effect at
  // all.
  if (!gamePlay.IsStep2()) return;
  if (!PlayerPrefsSave::IsFinishTutorial()) Guild::Instance().TurnOffHand();
  if (platform::Vibration* vibration = platform::Vibration::Find()) vibration->Vibrate(kTabBuzzMilliseconds);
  AttributionHelper::LogEvent("af_inters_ad_eligible");
  // The scene may be gone when the interstitial closes, so the tab is held by handle and GamePlay
  // is fetched again through Live.
  AdsControl::Instance().ShowInterstitial([self = platform::Handle<ButtonOption>(this)] {
    ButtonOption* tab = self.Get();
    GamePlay* g = GamePlay::Live();
    if (!tab || !g) return;
    g->GoToPanel(tab->indexPanel);
    if (!g->IsStep3()) return;
    // The cup panel hides Remove and shows Finish only if CheckStep1 passes. Other panels bring
    // Remove back and leave Finish as it was.
    if (tab->indexPanel == kCupPanel) {
      Show(g->BtnRemove(), false);
      if (CheckWin::Instance().CheckStep1()) Show(g->BtnFinish(), true);
    } else {
      Show(g->BtnRemove(), true);
    }
  });
}

}  // namespace Scrips::V2
