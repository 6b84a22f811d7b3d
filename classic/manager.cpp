/*
 * Runs the classic screen from level choice to leaving. Awake picks the level and trims the
 * spawners, Start dresses the tap images, glass and unlocks, and StartWater, which relies on the
 * images Start collected, places and configures the spawners. Liquid hooks keep CountWater; when
 * it runs out, SubWater starts the routine that opens the OK panel, and ClickOkWater closes it.
 * The win is logged either by the timer in Update or by BackToHome, with isLogEventWin shared
 * between them. Unlocks live in the key-value store and are mirrored in two arrays that
 * LoadUnlocks refreshes.
 */
#include "classic/manager.h"

#include <string>

#include "ads/ads_control.h"
#include "analytics/analytics_helper.h"
#include "analytics/attribution_helper.h"
#include "classic/button_water.h"
#include "classic/faucet_ui.h"
#include "classic/glass_manager.h"
#include "classic/ui_manager.h"
#include "core/game_config.h"
#include "core/game_random.h"
#include "core/player_prefs_save.h"
#include "gameplay/rotate.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/liquid/liquid_system.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shell/audio_manager.h"
#include "shell/homemanager.h"

namespace {

constexpr const char* kAdEligible = "af_inters_ad_eligible";
constexpr const char* kRefillTag = "Refill_water";
constexpr const char* kRefillTag2 = "Refill_water2";
constexpr float kCaughtDropLife = 0.1f;
constexpr float kRemovedOptionLife = 0.1f;
constexpr float kSpawnSpread = 0.5f;
constexpr int kMaxLevelWithAnalytics = 100;
constexpr int kMaxLevelWithAttribution = 20;

platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }

// Where a UI element's pivot is on screen, in the world under the main camera (z = 0).
bool WorldUnder(platform::GameObject* element, platform::Vec3& out) {
  platform::Camera* camera = platform::Camera::Main();
  // On false `out` is untouched, and the callers leave their spawner where it was.
  if (!element || !camera) return false;
  platform::Vec2 screen = element->GetTransform().Position().xy();
  if (auto* rect = element->GetComponent<platform::ui::RectTransform>()) screen = rect->LocalToScreenPoint({0, 0});
  out = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  out.z = 0;
  return true;
}

void SetRotateSound(bool canPlay) {
  if (Scrips::V2::Rotate* tilt = Scrips::V2::Rotate::Instance()) tilt->CanPlaySound = canPlay;
}

}  // namespace

// A level outside the list yields a shared empty entry, static so that the reference stays valid;
// callers then see no colours.
const LevelPour& Manager::GetDataLevelPour() const {
  static const LevelPour kNone;
  return level >= 0 && static_cast<size_t>(level) < dataGame.levelPours.size()
             ? dataGame.levelPours[static_cast<size_t>(level)]
             : kNone;
}

const LevelDrink& Manager::GetDataLevelDrink() const {
  static const LevelDrink kNone;
  return level >= 0 && static_cast<size_t>(level) < dataGame.levelDrinks.size()
             ? dataGame.levelDrinks[static_cast<size_t>(level)]
             : kNone;
}

// The assigned handle comes first; the registered instance is the fallback when it is empty or its
// object is gone.
UIManager* Manager::Ui() const {
  if (UIManager* ui = uiManager.Get()) return ui;
  return UIManager::Instance();
}

// Null for an index out of range as well as for a destroyed spawner, so one null check covers both
// for callers.
platform::DropSpawner* Manager::Spawner(int i) const {
  return i >= 0 && static_cast<size_t>(i) < waterSpawner.size() ? waterSpawner[static_cast<size_t>(i)].Get() : nullptr;
}

void Manager::InstallLiquidHooks() {
  platform::LiquidHooks hooks;
  hooks.dropEmitted = [](platform::LiquidDrop&) {
    // The hooks look up the current manager at each call instead of capturing `this`, so the
    // liquid system holds no pointer to a manager that may be destroyed.
    if (Manager* m = instance()) ++m->CountWater;
  };
  hooks.dropExpired = [](platform::LiquidDrop&) {
    if (Manager* m = instance()) m->SubWater();
  };
  platform::LiquidSystem::Get().Hooks(std::move(hooks));
}

void Manager::Awake() {
  ClaimInstance();
  platform::Engine::Current().GetTime().TargetFrameRate(60);
  InstallLiquidHooks();

  platform::KeyValueStore& store = Store();
  level = store.GetInt(Homemanager::KEYLEVEL, 0);
  isDrink = store.GetInt(Homemanager::KEYTYPEDRINK, 0) == 1;
  // Both lists are read for either kind of level, so a level must exist in the shorter one: with
  // 40 play and 35 drink levels, stored level 37 falls back to 0.
  const size_t levels = std::min(dataGame.levelPours.size(), dataGame.levelDrinks.size());
  if (level < 0 || static_cast<size_t>(level) >= levels) {
    platform::Log::Warn("classic: level ", level, " is not in the level data (", levels, " levels); playing level 0");
    level = 0;
  }

  // The play list decides the taps for both kinds of level.
  const size_t colours = GetDataLevelPour().faucetColor.size();
  // Two colours with three spawners keep two. Counts other than 1 and 2 keep every spawner, even a
  // count of 0.
  const size_t keep = colours == 1 ? 1 : (colours == 2 ? 2 : waterSpawner.size());
  // Removing from the back keeps the indexes of the remaining spawners. The entry is popped even
  // when its spawner is already gone, so the loop ends.
  while (waterSpawner.size() > keep) {
    if (platform::DropSpawner* spare = waterSpawner.back().Get()) platform::GameObject::Destroy(spare->Owner());
    waterSpawner.pop_back();
  }
}

void Manager::Start() {
  CountWater = 0;
  UIManager* ui = Ui();
  const LevelDrink& drink = GetDataLevelDrink();
  // The spawners were trimmed by the play list, so a drink level must list as many colours as are
  // left. A mismatch ends the setup here, before the taps, the glass, the unlocks and the win
  // timer.
  if (isDrink && waterSpawner.size() != drink.faucetColor.size()) {
    platform::Log::Error("Sai data faucet!");
    return;
  }
  FaucetUI* faucets = ui ? ui->faucetsUI.Get() : nullptr;
  const int taps = static_cast<int>(waterSpawner.size());
  if (taps >= 1 && taps <= 3) {
    if (faucets) {
      faucets->InitFaucet(taps);
      toggleImg = faucets->Toggles(taps);
    }
  } else {
    platform::Log::Error("Sai number faucet!");
  }
  if (ui) ui->FaucetOpenAnim();

  const std::vector<platform::Color>& colours = isDrink ? drink.faucetColor : GetDataLevelPour().faucetColor;
  // Stops at the shorter of the two lists; a tap without an image or first child is skipped and
  // keeps its tint.
  for (size_t i = 0; i < toggleImg.size() && i < colours.size(); ++i) {
    platform::ui::Image* tap = toggleImg[i].Get();
    platform::GameObject* sample = tap ? tap->Owner()->Child(0) : nullptr;
    if (auto* image = sample ? sample->GetComponent<platform::ui::Image>() : nullptr) image->Tint(colours[i]);
  }

  // The drink list's glass serves both kinds of level.
  if (GlassManager* glasses = glassManager.Get()) glasses->Init(drink.idCoc);
  SetFirstData();
  // Lets Update begin counting timeLogEvent down.
  startTime = true;
}

void Manager::SetFirstData() {
  platform::KeyValueStore& store = Store();
  // The free items are granted once per store. The flag is written after them, so a run cut short
  // before it simply grants them again.
  if (store.GetInt(kFirstDataKey, 0) == 0) {
    // Component ids count from 1 but their keys from 0, so id 5 is stored under suffix 4. Glass
    // ids already count from 0 and are used as they are.
    for (const ToppingUnlock& free : dataGame.toppingUnlocks)
      store.SetInt(kComponentUnlockKey + std::to_string(free.id - 1), 1);
    for (const CocUnlock& free : dataGame.cocUnlocks) store.SetInt(kGlassUnlockKey + std::to_string(free.id), 1);
    store.SetInt(kFirstDataKey, 1);
  }
  LoadUnlocks();
}

// Copies the stored unlocks into the arrays, a missing key counting as 0 (locked). It has to run
// after a store write for the arrays to show it, as SetFirstData and UnlockItems do.
void Manager::LoadUnlocks() {
  platform::KeyValueStore& store = Store();
  for (int i = 0; i < kComponentCount; ++i)
    componentUnlock[i] = store.GetInt(kComponentUnlockKey + std::to_string(i), 0);
  for (int j = 0; j < kGlassCount; ++j) glassUnlock[j] = store.GetInt(kGlassUnlockKey + std::to_string(j), 0);
}

void Manager::StartSpawnWater(int i) {
  if (platform::DropSpawner* s = Spawner(i)) s->StartEmitting();
}

void Manager::StopSpawnWater(int i) {
  if (platform::DropSpawner* s = Spawner(i)) s->StopEmitting();
}

// Pours with the sound. DrinkManager calls StartSpawnWater instead, because it starts several taps
// under one sound that it plays itself.
void Manager::DrinkSpawnWater(int i) {
  StartSpawnWater(i);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayWaterFall();
}

void Manager::DrinkStopWater(int i) {
  StopSpawnWater(i);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopWaterFall();
}

void Manager::StartWater() {
  const LevelDrink& drink = GetDataLevelDrink();
  const std::vector<platform::Color>& colours = isDrink ? drink.faucetColor : GetDataLevelPour().faucetColor;
  for (size_t i = 0; i < waterSpawner.size(); ++i) {
    platform::DropSpawner* s = waterSpawner[i].Get();
    if (!s) continue;
    platform::ui::Image* tap = i < toggleImg.size() ? toggleImg[i].Get() : nullptr;
    platform::Vec3 mouth;
    // The drops should leave from the tap's mouth, its second child. If that or the camera is
    // missing, the spawner keeps its position but still gets its settings.
    if (tap && WorldUnder(tap->Owner()->Child(1), mouth)) s->GetTransform().Position(mouth);
    if (i < colours.size()) s->FillColor(colours[i]);
    s->DefaultCount(kDropCount);
    s->DropSize(kDropSize);
    s->Delay(kDropDelay);
    s->ColliderSize(kColliderSize);
    s->AlphaCutoff(kAlphaCutoff);
    s->Speed(kDropSpeed);
    // Pairs button i with spawner i, so the held tap pours its own colour.
    if (auto* button = tap ? tap->GetComponent<ButtonWater>() : nullptr) {
      button->index = static_cast<int>(i);
      button->isInitDone = true;
    }
  }
}

// Moves the spawners to the pivot of each tap image itself, not to the second child that
// StartWater uses, and changes none of their other settings.
void Manager::UpdatePosSpawnWater() {
  for (size_t i = 0; i < waterSpawner.size() && i < toggleImg.size(); ++i) {
    platform::DropSpawner* s = waterSpawner[i].Get();
    platform::ui::Image* tap = toggleImg[i].Get();
    platform::Vec3 at;
    if (s && tap && WorldUnder(tap->Owner(), at)) s->GetTransform().Position(at);
  }
}

// Takes a 0-based index, while level items count from 1, so callers subtract 1 first.
void Manager::SpawnComponent(int index) {
  if (index < 0 || static_cast<size_t>(index) >= componentList.size()) {
    platform::Log::Warn("classic: no component ", index, " among ", componentList.size());
    return;
  }
  if (AudioManager* audio = AudioManager::Instance())
    index == 0 ? audio->PlayClickIceSound() : audio->PlayToppingSound();
  platform::Engine& engine = platform::Engine::Current();
  platform::Template* source = engine.GetResources().Load(componentList[static_cast<size_t>(index)]);
  if (!source) return;
  platform::Vec3 at = itemSpawnPos ? itemSpawnPos->GetTransform().Position() : platform::Vec3{};
  // A random sideways shift keeps pieces from landing on one spot: a spawn point at x = 1 gives
  // 0.5 to 1.5.
  at.x += Scrips::V2::GameRandom::Range(-kSpawnSpread, kSpawnSpread);
  at.z = 0;
  // Each created piece is recorded so that ResetTea can destroy it later.
  if (platform::GameObject* piece = engine.GetResources().Instantiate(*source, at, 0))
    componentOptions.emplace_back(piece);
}

void Manager::RemoveOptions(platform::GameObject* go) {
  if (!go) return;
  // The piece disappears at once and is destroyed 0.1 s later. It leaves the list right away, so
  // ResetTea no longer handles it.
  go->SetActive(false);
  std::erase(componentOptions, platform::Handle<platform::GameObject>(go));
  // A handle rather than the raw pointer, since something else may destroy the piece during the
  // delay.
  platform::Handle<platform::GameObject> doomed(go);
  Invoke("RemoveOptions", kRemovedOptionLife, [doomed] {
    if (doomed) platform::GameObject::Destroy(doomed.Get());
  });
}

void Manager::ResetTea() {
  for (auto& spawner : waterSpawner)
    if (platform::DropSpawner* s = spawner.Get()) s->Restore();
  // Restored drops are not reported as gone, so the count starts again here:
  // otherwise a glass chosen after pouring could never be drunk empty.
  CountWater = 0;
  // Pieces can have been destroyed elsewhere, so each handle is tested before use.
  for (auto& piece : componentOptions)
    if (piece) platform::GameObject::Destroy(piece.Get());
  componentOptions.clear();
}

// Writes the store alone; componentUnlock keeps its old value until LoadUnlocks runs.
void Manager::UnlockComponent(int i) { Store().SetInt(kComponentUnlockKey + std::to_string(i), 1); }

void Manager::UnlockGlass(int j) { Store().SetInt(kGlassUnlockKey + std::to_string(j), 1); }

// Class 1 is a glass and class 0 a component; other classes store nothing. The arrays are reloaded
// before the interface refreshes its lists, so it does not meet stale values.
void Manager::UnlockItems(int _class, int _index) {
  if (_class == 1)
    UnlockGlass(_index);
  else if (_class == 0)
    UnlockComponent(_index);
  LoadUnlocks();
  if (UIManager* ui = Ui()) {
    ui->LoadGlass();
    ui->LoadComponent();
  }
}

std::vector<platform::Handle<platform::SpriteRenderer>> Manager::GetRendererGlass(int index) const {
  GlassManager* glasses = glassManager.Get();
  return glasses ? glasses->GetRendererGlass(index) : std::vector<platform::Handle<platform::SpriteRenderer>>{};
}

void Manager::CollisionCheck(platform::GameObject& go1, platform::GameObject& go2) {
  // The order of arguments matters: the drop comes first and the refill area second, and a swapped
  // pair is ignored.
  if (!go1.CompareTag(platform::kLiquidDropTag)) return;
  if (!go2.CompareTag(kRefillTag) && !go2.CompareTag(kRefillTag2)) return;
  // The caught drop is left to expire 0.1 s later instead of being destroyed here, so the
  // dropExpired hook still counts it through SubWater.
  if (auto* drop = go1.GetComponent<platform::LiquidDrop>()) drop->RemainingLifetime(kCaughtDropLife);
}

void Manager::SubWater() {
  CountWater -= 1;
  // Going from 3 to 2 stops here; going from 1 to 0 carries on as an emptied glass.
  if (CountWater > 0) return;
  // Muted before the loop is stopped, so that tilting cannot start the loop again over the final
  // sip.
  SetRotateSound(false);
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopDrinkSoundNghieng();
    audio->PlayDrinkSound();
  }
  if (Owner() && Owner()->ActiveInHierarchy()) StartRoutine(ShowOkPanelAfterDrink());
}

platform::Routine Manager::ShowOkPanelAfterDrink() {
  if (GameConfig::IsNoAds()) co_return;
  co_await platform::WaitSeconds{0.5};
  // Waits for the sip to end. A missing audio manager or source counts as finished, otherwise the
  // routine would wait for ever.
  co_await platform::WaitUntil{[] {
    AudioManager* audio = AudioManager::Instance();
    platform::AudioSource* sip = audio ? audio->drinkSound.Get() : nullptr;
    return !sip || !sip->IsPlaying();
  }};
  // Checked after the waits because several of these routines can overlap; the first one through
  // opens the panel and the others end.
  if (isShow) co_return;
  isShow = true;
  platform::Log::Info("Show inter done water!");
  if (_popupOk) _popupOk->SetActive(true);
}

void Manager::ClickOkWater() {
  // The interstitial may finish after this screen has gone, so the callback holds a handle and
  // does nothing once it is empty.
  platform::Handle<Manager> self(this);
  AdsControl::Instance().ShowInterstitialResume([self] {
    Manager* m = self.Get();
    if (!m) return;
    if (m->_popupOk) m->_popupOk->SetActive(false);
    // Lets the next emptied glass open the panel again.
    m->isShow = false;
    SetRotateSound(true);
  });
}

void Manager::Update() {
  const platform::Input* input = platform::Input::Find();
  // With the interface hidden, a press anywhere brings it back.
  if (input && input->PointerPressedThisFrame() && isHideUI)
    if (UIManager* ui = Ui()) ui->ShowUI();
  if (!startTime) return;
  timeLogEvent -= platform::Engine::Current().GetTime().DeltaTime();
  if (timeLogEvent > 0) return;
  // Cleared so the win is logged on one frame; isLogEventWin then tells BackToHome that it has
  // been done.
  startTime = false;
  isLogEventWin = true;
  LogEventAnalytics();
}

void Manager::LogEventAnalytics() {
  const std::string name = AnalyticsHelper::ConvertLogWinLevel();
  platform::Log::Info("classic: win event ", name);
  // The level before this win is counted. Level 15 goes to analytics and, the first time, to
  // attribution; level 50 goes to analytics alone; level 101 just advances the counter.
  const int won = PlayerPrefsSave::level();
  if (won <= kMaxLevelWithAnalytics) AnalyticsHelper::LogEvent(name);
  const std::string key = kCompleteLevelKey + std::to_string(won);
  if (won <= kMaxLevelWithAttribution && !Store().HasKey(key)) {
    platform::Log::Info("classic: first win of level ", won, " on this install");
    // The stored key keeps attribution to one event per level, even if the level counter is ever
    // set back.
    Store().SetString(key, "1");
    AttributionHelper::LogEvent(key);
  }
  // Comes last, as the steps above work with the level just won.
  PlayerPrefsSave::level(won + 1);
}

void Manager::BackToHome() {
  // Stops the countdown, so Update cannot log the win while the interstitial is up.
  startTime = false;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopWaterFall();
    audio->StopDrinkSoundNghieng();
    audio->StopDrinkSound();
    audio->PlayClickSound();
  }
  platform::Handle<Manager> self(this);
  auto leave = [self] {
    // Once per screen, even when the back button is pressed again before the
    // interstitial lets the first press through.
    if (Manager* m = self.Get(); m && !m->isLogEventWin) {
      m->isLogEventWin = true;
      m->LogEventAnalytics();
    }
    // Outside the check above, so the home scene loads even when the win was already logged or the
    // manager is gone.
    platform::Engine::Current().Scenes().LoadSceneAsync(Homemanager::NAMESCENEHOME);
  };
  // Without ads the screen is left at once; otherwise `leave` is handed to the ad control to run
  // as its continuation.
  if (GameConfig::IsNoAds()) {
    leave();
    return;
  }
  AttributionHelper::LogEvent(kAdEligible);
  AdsControl::Instance().ShowInterstitial(leave);
}
