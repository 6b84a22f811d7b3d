/*
 * Drives the classic screen's lists, badges, hide / show and item presses. Opening a list marks it
 * open, activates it, slides it in and refreshes its lock badges from Manager's unlock arrays. A
 * press on an item first records it in Manager's currentClass and currentComponent, then acts at
 * once or hands a callback to the ads; the unlock callback reads the item back from those two
 * fields. Callbacks that run later hold handles or look the manager up again, since the screen may
 * be gone by then.
 */
#include "classic/ui_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "analytics/attribution_helper.h"
#include "classic/coc_ui.h"
#include "classic/color_controller.h"
#include "classic/faucet_ui.h"
#include "classic/glass_manager.h"
#include "classic/manager.h"
#include "classic/options_ui.h"
#include "core/event_dispatcher_extension.h"
#include "core/first_open_time.h"
#include "core/game_config.h"
#include "core/json_helper.h"
#include "core/player_prefs_save.h"
#include "core/util.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/vibration.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tween.h"
#include "shell/audio_manager.h"
#include "shell/homemanager.h"
#include "shell/ui_no_internet.h"

namespace {

// Logged just before an interstitial or a rewarded video is requested; with ads off neither event
// is sent.
constexpr const char* kAdEligible = "af_inters_ad_eligible";
constexpr const char* kRewardedEligible = "af_rewarded_ad_eligible";

// Whole units of a stored lock duration in seconds. The duration comes from
// the store, so it may be negative, huge or not a number: it is clamped to
// ten years, which no lock is meant to exceed.
int64_t WholeSeconds(float units, int64_t secondsPerUnit) {
  constexpr double kMaxSeconds = 10.0 * 365 * 24 * 3600;
  // Not-a-number fails the comparison and gives 0, as does minus infinity; plus infinity gives the
  // ten-year limit. A NaN would pass through the clamp, and casting it to an integer is undefined.
  if (!std::isfinite(units)) return units > 0 ? static_cast<int64_t>(kMaxSeconds) : 0;
  // The fraction is cut before multiplying: 1.5 hours gives 1 * 3600 = 3600 s, not 5400. Clamping
  // before the cast keeps the value within int64_t.
  const double seconds = std::clamp(std::trunc(static_cast<double>(units)) * static_cast<double>(secondsPerUnit),
                                    -kMaxSeconds, kMaxSeconds);
  return static_cast<int64_t>(seconds);
}

void Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

// An unset reference is skipped, so callers can pass optional scene objects without testing them.
void Show(const platform::Handle<platform::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

platform::GameObject* ObjectOf(const platform::Component* c) { return c ? c->Owner() : nullptr; }

void SetInteractable(platform::GameObject* o, bool usable) {
  if (auto* button = o ? o->GetComponent<platform::ui::Button>() : nullptr) button->Interactable(usable);
}

}  // namespace

void UIManager::OnEnable() {
  // OnDisable must remove the same event and method pair that is registered here.
  EventDispatcherExtension::RegisterListener(*this, EventID::OnRetryCheckInternet, &UIManager::OnRetryCheckInternet);
}

void UIManager::OnDisable() {
  EventDispatcherExtension::RemoveListener(*this, EventID::OnRetryCheckInternet, &UIManager::OnRetryCheckInternet);
}

void UIManager::Start() {
  // A ColorController found on the glass list's object replaces the one set in the scene; if there
  // is none, the scene reference stays.
  if (CocUI* glasses = cocsUI.Get())
    if (ColorController* found = glasses->GetComponent<ColorController>()) colorController = found;
  // The classic screen plays no music.
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic();
}

void UIManager::Update() {
  // isShowInternet keeps the panel from being shown again on each frame without a connection. The
  // flag is cleared in OnRetryCheckInternet, so a returning connection does not close the panel by
  // itself.
  if (Util::isInternetConection() || isShowInternet) return;
  isShowInternet = true;
  if (UINoInternet* panel = UINoInternet::Instance()) panel->Show();
}

void UIManager::OnRetryCheckInternet() {
  // A retry while still offline leaves the panel and its flag as they are. Once online, the flag
  // is cleared so that Update can report the next loss, and the ads get another chance to start.
  if (!Util::isInternetConection()) return;
  isShowInternet = false;
  if (UINoInternet* panel = UINoInternet::Instance()) panel->Hide();
  if (AdsManager* ads = AdsManager::Instance()) ads->TryInitAndRequestAd();
}

void UIManager::FaucetOpenAnim() {
  Invoke("FaucetOpen", kFaucetDelay, [this] { FaucetOpen(); });
}

void UIManager::FaucetOpen() {
  FaucetUI* faucets = faucetsUI.Get();
  auto* rect = faucets ? faucets->GetComponent<platform::ui::RectTransform>() : nullptr;
  // With nothing to slide, the water is set up at once; otherwise the taps would never get their
  // spawners placed.
  if (!rect) {
    if (Manager* manager = Manager::instance()) manager->StartWater();
    return;
  }
  // StartWater places the spawners under the taps, so it has to wait until the slide has ended.
  // The manager is looked up at that moment, not kept from the start of the slide.
  platform::tween::AnchorPosY(rect, 0, kFaucetSlideSeconds).OnComplete([] {
    if (Manager* manager = Manager::instance()) manager->StartWater();
  });
}

void UIManager::SlideList(platform::GameObject* list, float x, bool hideAfter) {
  auto* rect = list ? list->GetComponent<platform::ui::RectTransform>() : nullptr;
  if (!rect) return;
  // An earlier slide is stopped first, so that two tweens do not pull the list towards different x
  // positions.
  platform::tween::KillTarget(list);
  platform::Handle<platform::GameObject> target(list);
  platform::tween::AnchorPosX(rect, x, kListSlideSeconds).OnComplete([target, hideAfter] {
    if (target && hideAfter) target->SetActive(false);
  });
}

void UIManager::ToggleComponentList() {
  ToggleList(ObjectOf(optionsUI.Get()), kComponentListHiddenX, &UIManager::isShowOptions, &UIManager::LoadComponent);
}

void UIManager::ToggleGlassList() {
  ToggleList(ObjectOf(cocsUI.Get()), kGlassListHiddenX, &UIManager::isShowGlass, &UIManager::LoadGlass);
}

// Both lists slide the same way: out to `hiddenX` and then hidden, or shown
// and slid back in and filled by `load`; `shown` tells whether it is open.
void UIManager::ToggleList(platform::GameObject* list, float hiddenX, bool UIManager::*shown,
                           void (UIManager::*load)()) {
  Click();
  // Vibration follows the sound setting: with sound off, the toggle does not vibrate either.
  if (PlayerPrefsSave::OnSound())
    if (platform::Vibration* vibration = platform::Vibration::Find()) vibration->Vibrate(kToggleVibrationMs);
  if (!list) return;
  // The object's active state picks the direction, not `shown`. A list that is still sliding out
  // is active, so another press starts the slide out again instead of reopening it.
  if (list->ActiveSelf()) {
    platform::tween::KillTarget(list);
    auto* rect = list->GetComponent<platform::ui::RectTransform>();
    if (!rect) return;
    platform::Handle<UIManager> self(this);
    platform::Handle<platform::GameObject> target(list);
    // The open flag is cleared and the object switched off when the slide ends, so the list stays
    // visible while it moves.
    platform::tween::AnchorPosX(rect, hiddenX, kListSlideSeconds).OnComplete([self, target, shown] {
      if (UIManager* ui = self.Get()) ui->*shown = false;
      if (target) target->SetActive(false);
    });
    return;
  }
  this->*shown = true;
  // Activation comes before `load`: enabling the component list wires its buttons through
  // OptionsUI::OnEnable, and `load` then sets the lock badges.
  list->SetActive(true);
  SlideList(list, 0, false);
  (this->*load)();
}

// Reads the timed locks and first-open time afresh, then sorts the components into three cases:
// locked shows the lock badge, unlocked with time still to run shows the timed badge, and the rest
// show neither. Expired entries are removed and the list is stored again.
// OptionsUI::OnOptionPressed relies on both fields being filled here.
void UIManager::LoadComponent() {
  platform::Engine& engine = platform::Engine::Current();
  ToppingLockTimes =
      JsonHelper::FromJsonList<LockTimeTopping>(engine.Store().GetString(Homemanager::DataTimeToppingKey, ""));
  const platform::LocalDateTime now = engine.Clock().Now();
  FirstOpenTimeKey = Scrips::V2::FirstOpenTime::ReadOrRepair(now);
  const int64_t sinceFirstOpen = now.ToSerialSeconds() - FirstOpenTimeKey.ToSerialSeconds();

  Manager* manager = Manager::instance();
  OptionsUI* options = optionsUI.Get();
  if (!manager || !options) return;
  for (int i = 0; i < Manager::kComponentCount; ++i) {
    // Hidden first, because an earlier opening may have left it on; it is turned on again below if
    // the lock still holds.
    if (platform::GameObject* badge = options->TimedLockBadge(i)) badge->SetActive(false);
    platform::GameObject* lock =
        static_cast<size_t>(i) < options->ImgLock.size() ? options->ImgLock[static_cast<size_t>(i)].Get() : nullptr;
    if (manager->componentUnlock[static_cast<size_t>(i)] != 1) {
      if (lock) lock->SetActive(true);
      // A locked component keeps its timed entry, even an expired one; the time is checked once
      // the component is unlocked.
      continue;
    }
    if (lock) lock->SetActive(false);
    // Entry ids are 0-based like the badges, unlike the 1-based item numbers of a drink level. The
    // first matching entry decides.
    auto entry = std::find_if(ToppingLockTimes.begin(), ToppingLockTimes.end(),
                              [i](const LockTimeTopping& l) { return l.id == i; });
    if (entry == ToppingLockTimes.end()) continue;
    // Whole hours and whole minutes here; the press counts fractions.
    const int64_t lockSeconds = WholeSeconds(entry->duration.x, 3600) + WholeSeconds(entry->duration.y, 60);
    if (sinceFirstOpen < lockSeconds) {
      if (platform::GameObject* badge = options->TimedLockBadge(i)) badge->SetActive(true);
    } else {
      ToppingLockTimes.erase(entry);
    }
  }
  SaveToppingLockTimes();
}

void UIManager::SaveToppingLockTimes() const {
  platform::Engine::Current().Store().SetString(Homemanager::DataTimeToppingKey,
                                                JsonHelper::ToJson(ToppingLockTimes).value_or(""));
}

void UIManager::LoadGlass() {
  CocUI* glasses = cocsUI.Get();
  Manager* manager = Manager::instance();
  if (!glasses || !manager) return;
  platform::Log::Info("classic: ", glasses->ImgLock.size(), " glasses");
  // A badge with no matching slot in glassUnlock is shown as locked; testing the size first also
  // keeps the array read in range.
  for (size_t j = 0; j < glasses->ImgLock.size(); ++j)
    if (platform::GameObject* lock = glasses->ImgLock[j].Get())
      lock->SetActive(j >= manager->glassUnlock.size() || manager->glassUnlock[j] != 1);
}

// Changes whether buttons react, not whether they are visible, so components hidden on a drink
// level stay hidden.
void UIManager::EnableBtnDrink(bool isEnable) {
  SetInteractable(componentBtn.Get(), isEnable);
  SetInteractable(glassBtn.Get(), isEnable);
  if (OptionsUI* options = optionsUI.Get())
    for (auto& button : options->btnOptions)
      if (button) button->Interactable(isEnable);
  if (CocUI* glasses = cocsUI.Get())
    for (auto& button : glasses->btnCocs)
      if (button) button->Interactable(isEnable);
}

void UIManager::ShowBtnCamvsUI() {
  Click();
  isShow = !isShow;
  Show(btnCamVsUI, isShow);
  // The old countdown is stopped on every press, so it cannot close a group opened later. Opened
  // at 0 s, closed at 2 s and opened again at 5 s, the group closes at 12 s, not at 7 s.
  camGroupTimer_.Kill();
  if (!isShow) return;
  platform::Handle<UIManager> self(this);
  camGroupTimer_ = platform::tween::DelayedCall(kCamGroupSeconds, [self] {
    UIManager* ui = self.Get();
    if (!ui) return;
    Show(ui->btnCamVsUI, false);
    ui->isShow = false;
  });
}

void UIManager::Recolour(bool show) {
  const platform::Color colour = GameConfig::GetColorHideOrShow(show);
  for (const auto* o : {&showCamVsUiBtn, &hideBtn, &showBtn, &openCamBtn, &closeCamBtn})
    if (auto* graphic = *o ? (*o)->GetComponent<platform::ui::Graphic>() : nullptr) graphic->Tint(colour);
}

// Leaves isShowOptions and isShowGlass untouched, because ShowUI uses them to bring back the lists
// that were open. The component list is switched off at once, while an open glass list slides out
// first.
void UIManager::HideUI() {
  Recolour(false);
  Show(backBtn, false);
  Show(componentBtn, false);
  Show(glassBtn, false);
  Show(showBtn, false);
  Show(hideBtn, true);
  platform::GameObject* faucets = ObjectOf(faucetsUI.Get());
  platform::GameObject* components = ObjectOf(optionsUI.Get());
  if (faucets) faucets->SetActive(false);
  if (components) components->SetActive(false);
  if (isShowOptions && components) {
    platform::tween::KillTarget(components);
    SlideList(components, kComponentListHiddenX, true);
  }
  if (isShowGlass) SlideList(ObjectOf(cocsUI.Get()), kGlassListHiddenX, true);
  Click();
}

void UIManager::ShowUI() {
  Recolour(true);
  Show(backBtn, true);
  Show(componentBtn, true);
  Show(glassBtn, true);
  Show(showBtn, true);
  Show(hideBtn, false);
  if (platform::GameObject* faucets = ObjectOf(faucetsUI.Get())) faucets->SetActive(true);
  platform::GameObject* components = ObjectOf(optionsUI.Get());
  platform::GameObject* glasses = ObjectOf(cocsUI.Get());
  // Both lists start hidden; the loop then shows those whose open flag is set. The lock badges are
  // not reloaded here.
  if (components) components->SetActive(false);
  if (glasses) glasses->SetActive(false);
  for (auto [open, list] : {std::pair{isShowOptions, components}, std::pair{isShowGlass, glasses}}) {
    if (!open || !list) continue;
    list->SetActive(true);
    // Also stops a hiding slide still under way, which would otherwise switch the list off again
    // at its end.
    SlideList(list, 0, false);
  }
  Click();
}

void UIManager::SpawnComponent(int index) {
  Manager* manager = Manager::instance();
  if (!manager) return;
  // Set before any ad is requested, because UnlockItem takes the item to unlock from these fields
  // and not from an argument.
  manager->currentComponent = index;
  manager->currentClass = 0;
  // An index outside the array counts as locked, and the array is not read.
  const bool unlocked =
      index >= 0 && index < Manager::kComponentCount && manager->componentUnlock[static_cast<size_t>(index)] == 1;
  platform::Handle<UIManager> self(this);
  if (unlocked) {
    auto drop = [index] {
      if (Manager* m = Manager::instance()) m->SpawnComponent(index);
    };
    if (GameConfig::IsNoAds()) return drop();
    AttributionHelper::LogEvent(kAdEligible);
    AdsControl::Instance().ShowInterstitial(drop);
    return;
  }
  auto unlock = [self] {
    if (UIManager* ui = self.Get()) ui->UnlockByRW();
  };
  if (GameConfig::IsNoAds()) return unlock();
  AttributionHelper::LogEvent(kRewardedEligible);
  AdsControl::Instance().ShowRewarded(unlock);
}

void UIManager::ShowGlass(int index) {
  Manager* manager = Manager::instance();
  if (!manager) return;
  manager->glassCurrentIndex = index;
  // The glass index goes into currentComponent as well, since UnlockItem passes that field for
  // both classes; currentClass 1 marks it as a glass.
  manager->currentComponent = index;
  manager->currentClass = 1;
  const bool unlocked =
      index >= 0 && index < Manager::kGlassCount && manager->glassUnlock[static_cast<size_t>(index)] == 1;
  platform::Handle<UIManager> self(this);
  if (unlocked) {
    // Runs when the ad hands back control. If this UI is gone by then, neither the tint nor the
    // glass changes.
    auto choose = [self, index] {
      UIManager* ui = self.Get();
      if (!ui) return;
      if (ColorController* tint = ui->colorController.Get()) tint->SetGlass(index);
      if (GlassManager* glasses = GlassManager::Instance()) glasses->SetGlassByIndex(index);
    };
    if (GameConfig::IsNoAds()) return choose();
    AttributionHelper::LogEvent(kAdEligible);
    AdsControl::Instance().ShowInterstitial(choose);
    return;
  }
  auto unlock = [self] {
    if (UIManager* ui = self.Get()) ui->UnlockByRW();
  };
  if (GameConfig::IsNoAds()) return unlock();
  AttributionHelper::LogEvent(kRewardedEligible);
  AdsControl::Instance().ShowRewarded(unlock);
}

void UIManager::UnlockByRW() {
  platform::Log::Info("Unlock");
  UnlockItem();
}

void UIManager::UnlockItem() {
  // After a press on locked glass 4 this calls UnlockItems(1, 4); for component 4 it is
  // UnlockItems(0, 4). The panel closes even when there is no manager.
  if (Manager* manager = Manager::instance()) manager->UnlockItems(manager->currentClass, manager->currentComponent);
  CloseUnlockPanel();
}

void UIManager::CloseUnlockPanel() { Show(unlockPanel, false); }
