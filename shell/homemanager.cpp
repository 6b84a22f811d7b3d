/*
 * Runs the home screen around three dispatcher events and a few button handlers. InitGame raises
 * the logo overlay on the first visit of a process; the loading sequence later posts
 * OnShowHomeScene, which lowers it and, after a delay, sets the ad gates. Starting a drink records
 * the choice in GameConfig and loads the play scene, with an interstitial in between when the
 * conditions call for one. GameConfig's isShowLevelPanel survives that trip and tells InitGame
 * that the player is coming back.
 */
#include "shell/homemanager.h"

#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "ads/app_open_ad_manager.h"
#include "analytics/analytics_helper.h"
#include "analytics/attribution_helper.h"
#include "analytics/remote_config_control.h"
#include "core/event_dispatcher.h"
#include "core/first_open_time.h"
#include "core/game_config.h"
#include "core/player_prefs_save.h"
#include "core/util.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "shell/audio_manager.h"
#include "shell/loading_manager.h"
#include "shell/ui_controller.h"

namespace {

constexpr const char* kCupDemoTemplate = "UIPrefabs/CupDemo";
constexpr float kAdGateDelay = 1.0f;  // real seconds after the home screen first shows
constexpr float kRatingDelay = 0.5f;  // real seconds after each visit
constexpr float kReInitDelay = 0.2f;  // game seconds after a retry

platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }

void PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

// Works on the source directly and gives up quietly when either the manager or its music source is
// missing.
void SetMusic(bool on) {
  AudioManager* audio = AudioManager::Instance();
  platform::AudioSource* music = audio ? audio->music.Get() : nullptr;
  if (!music) return;
  if (on)
    music->Play();
  else
    music->Stop();
}

// What starting a drink does once any ad is out of the way.
void GoToDrink(bool isDrink) {
  PlayClick();
  // The choice is written before the scene load is requested, so it is in place whenever the new
  // scene starts. Without a GameConfig the scene still loads.
  if (GameConfig* config = GameConfig::Instance()) {
    config->isShowLevelPanel = true;
    config->isDrinkLevelShowing = isDrink;
  } else {
    platform::Log::Warn("home: no GameConfig; the drink start is not remembered");
  }
  platform::Engine::Current().Scenes().LoadSceneAsync(Homemanager::NAMESCENEPLAY);
}

// The event marks the moment an interstitial could be shown; it is logged before the request,
// whatever comes of it. The actual work travels as the continuation, so it must not be repeated by
// the caller.
void ShowInterstitialThen(std::function<void()> continuation) {
  AttributionHelper::LogEvent("af_inters_ad_eligible");
  AdsControl::Instance().ShowInterstitial(std::move(continuation));
}

}  // namespace

void Homemanager::Awake() { platform::Engine::Current().GetTime().TargetFrameRate(60); }

void Homemanager::OnEnable() {
  auto& bus = EventDispatcher::Instance();
  bus.RegisterListener(EventID::OnRetryCheckInternet, EventHandler::Of(this, &Homemanager::OnRetryCheckInternetHandle));
  bus.RegisterListener(EventID::OnCompliteLoad, EventHandler::Of(this, &Homemanager::OnCompliteLoadHandle));
  bus.RegisterListener(EventID::OnShowHomeScene, EventHandler::Of(this, &Homemanager::OnShowHomeScene));
  // This runs on each enabling, not just the first, so every return to the screen schedules a new
  // rating check.
  Rate();
}

void Homemanager::OnDisable() {
  // During shutdown the dispatcher may be gone before this component, and then there is nothing
  // left to unregister from. Each removal below must name the same event and method as its
  // registration in OnEnable.
  if (!EventDispatcher::HasInstance()) return;
  auto& bus = EventDispatcher::Instance();
  bus.RemoveListener(EventID::OnRetryCheckInternet, EventHandler::Of(this, &Homemanager::OnRetryCheckInternetHandle));
  bus.RemoveListener(EventID::OnCompliteLoad, EventHandler::Of(this, &Homemanager::OnCompliteLoadHandle));
  bus.RemoveListener(EventID::OnShowHomeScene, EventHandler::Of(this, &Homemanager::OnShowHomeScene));
}

void Homemanager::Start() {
  if (platform::ui::Button* button = btnSetting.Get())
    button->OnClick().AddListener(*this, [] {
      ShowInterstitialThen([] { Scrips::V2::UIController::Instance().OpenPopup(PrefabID::PopupSetting); });
    });
  if (platform::ui::Button* button = btnCollection.Get())
    button->OnClick().AddListener(*this, [] {
      ShowInterstitialThen([] { Scrips::V2::UIController::Instance().OpenPopup(PrefabID::PopupCollection); });
    });
  InitGame();
  SetMusic(PlayerPrefsSave::OnMussic());
  CheckSave();
}

void Homemanager::InitGame() {
  platform::Log::Info("Init Game");
  // The flag stays true until LoadingManager::Start clears it, so activating the overlay here is
  // what ends the first-visit state. The counter reset beside it makes ShowLevelPanel skip the
  // interstitial while the stored value is still 0.
  if (Util::FirstOpen()) {
    if (LoadingManager* overlay = loadingLogo.Get(); overlay && overlay->Owner()) overlay->Owner()->SetActive(true);
    Store().SetInt(kCheckShowedInterKey, 0);
  }
  const GameConfig* config = GameConfig::Instance();
  if (config && config->isShowLevelPanel) {
    // Back from a drink: the loading bar is not there to place the demo cup.
    auto& resources = platform::Engine::Current().GetResources();
    if (platform::Template* demo = resources.Load(kCupDemoTemplate)) resources.Instantiate(*demo, {0, 0, 0}, 0);
  }
}

void Homemanager::CheckSave() {
  // The marker is written after the time, so its presence means that the time was stored, and
  // later visits leave the first value untouched.
  if (Store().HasKey(kIsFirstOpenGameKey)) return;
  // The locale-independent form: a culture text cannot be read back once the
  // device's locale changes (FirstOpenTime reads both).
  Scrips::V2::FirstOpenTime::Store(platform::Engine::Current().Clock().Now());
  Store().SetInt(kIsFirstOpenGameKey, 1);
}

void Homemanager::OnShowHomeScene(const EventParam&) {
  LoadingManager* overlay = loadingLogo.Get();
  // An overlay that is already off ends the handler here, so a repeated event neither hides it
  // again nor schedules a second ad gate.
  if (!overlay || !overlay->Owner() || !overlay->Owner()->ActiveSelf()) return;
  overlay->Owner()->SetActive(false);
  // The callback captures nothing and touches only static state, so it stays valid if this
  // component is destroyed during the delay.
  platform::tween::DelayedCall(kAdGateDelay, [] {
    AdsControl::IsCanShowAdsInterReward() = true;
    AppOpenAdManager::AdsActive() = false;
  });
}

void Homemanager::OnCompliteLoadHandle(const EventParam&) {}

void Homemanager::OnRetryCheckInternetHandle(const EventParam&) {
  // The set-up is repeated after a short wait, while the ad request below goes out at once.
  Invoke("InitGame", kReInitDelay, [this] { InitGame(); });
  if (AdsManager* ads = AdsManager::Instance()) ads->TryInitAndRequestAd();
}

void Homemanager::Rate() {
  platform::tween::DelayedCall(kRatingDelay, [] {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    // Without a remote configuration the popup is off, so the fallback location has no effect on
    // its own.
    const bool ratingPopup = remote ? remote->rating_popup : false;
    const int ratingLocation = remote ? remote->rating_location : 2;
    // All three conditions must hold: the level equals the location exactly, the popup is enabled
    // and rateDone() is true. With location 2, a player at level 3 is no longer asked.
    if (PlayerPrefsSave::level() != ratingLocation || !ratingPopup || !PlayerPrefsSave::rateDone()) return;
    platform::Log::Error("rate");
    Scrips::V2::UIController::Instance().OpenPopup(PrefabID::StarsPopup);
  });
}

void Homemanager::ShowLevelPanel(bool isDrink) {
  // The count is raised before it is compared, so a stored 99 becomes 100 and is still logged,
  // while 100 becomes 101 and is not.
  PlayerPrefsSave::levelstart(PlayerPrefsSave::levelstart() + 1);
  if (PlayerPrefsSave::levelstart() <= kMaxLoggedLevel)
    AnalyticsHelper::LogEvent(AnalyticsHelper::ConvertLogStartLevel());
  if (GameConfig::IsNoAds() || Store().GetInt(kCheckShowedInterKey, 0) == 0) {
    // The first drink of a launch comes without an interstitial.
    GoToDrink(isDrink);
    return;
  }
  ShowInterstitialThen([isDrink] { GoToDrink(isDrink); });
}

void Homemanager::HideLevelPanel() {
  // Cleared before any ad, so the next InitGame does not take this visit for a return from a
  // drink.
  if (GameConfig* config = GameConfig::Instance()) config->isShowLevelPanel = false;
  if (GameConfig::IsNoAds()) {
    PlayClick();
    return;
  }
  ShowInterstitialThen([] { PlayClick(); });
}

// Loads the play scene directly: the index is ignored, no ad is requested and GameConfig keeps its
// earlier choice.
void Homemanager::ShowLevel(int /*_index*/) {
  PlayClick();
  platform::Engine::Current().Scenes().LoadSceneAsync(NAMESCENEPLAY);
}

void Homemanager::Btn_Sound_Click() {
  // The click comes before the flip and so follows the old setting: switching sound off can still
  // be heard, switching it on is silent.
  PlayClick();
  PlayerPrefsSave::OnSound(!PlayerPrefsSave::OnSound());
}

void Homemanager::Btn_Mussic_Click() {
  PlayClick();
  PlayerPrefsSave::OnMussic(!PlayerPrefsSave::OnMussic());
  // The preference is read back after the flip, so the source follows the value just stored.
  SetMusic(PlayerPrefsSave::OnMussic());
}
