/*
 * Runs one drink from the choice of cup to the drinking, or the replay of a saved one. Start binds
 * the buttons and takes one of these two paths. In a new drink, Done opens the water step, the
 * ToppingAndStickerStep event adds the decorating panels, Finish closes the making, and Drink
 * moves the camera and starts the refill. The handlers other than Drink ask for an interstitial
 * and leave the rest to its callback. Meanwhile the liquid hooks count drops up and down, and
 * SubWater acts when none are left.
 */
#include "gameplay/game_play.h"

#include "ads/ads_control.h"
#include "analytics/analytics_helper.h"
#include "analytics/attribution_helper.h"
#include "collection/collection_mode.h"
#include "collection/save_data.h"
#include "core/event_dispatcher_extension.h"
#include "core/game_config.h"
#include "core/object_pooling.h"
#include "core/player_prefs_save.h"
#include "core/prefab_manager.h"
#include "gameplay/check_win.h"
#include "gameplay/group_button_cup.h"
#include "gameplay/rotate.h"
#include "gameplay/sticker_decoration.h"
#include "gameplay/water_color.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/vibration.h"
#include "platform/liquid/liquid_system.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"  // button.h needs it complete
#include "platform/ui/paged_panel_control.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_tween.h"
#include "shell/audio_manager.h"
#include "shell/guild.h"
#include "shell/ui_controller.h"

namespace Scrips::V2 {

namespace {

constexpr const char* kPanelFolder = "GroupButton";
constexpr const char* kAdEligible = "af_inters_ad_eligible";
constexpr float kShowDoneDelay = 3.f;
constexpr float kMenuHiddenY = -700.f;
constexpr float kMenuSlideSeconds = 0.5f;
constexpr float kRefillDelay = 1.5f;
constexpr float kBuzzPause = 0.5f;
constexpr int kBuzzMilliseconds = 30;
constexpr int kMaxWinLevel = 100;
constexpr int kMaxCompletedLevel = 20;

// The cameras' orthographic size, the local y of the rig that carries the view, and the seconds
// each change takes. The smaller size, 3.2, shows the cup closer than 4 does.
struct CameraMove {
  float size, height, sizeSeconds, moveSeconds;
};
constexpr CameraMove kReplayView{3.2f, 1.4f, 0.2f, 0.2f};
constexpr CameraMove kFinishedView{4.f, 0.4f, 0.5f, 0.5f};
constexpr CameraMove kDrinkView{3.2f, 1.4f, 0.5f, 0.5f};

void Show(platform::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}
template <class T>
void Show(const platform::Handle<T>& component, bool visible) {
  if (T* c = component.Get()) Show(c->Owner(), visible);
}
void Show(const platform::Handle<platform::GameObject>& object, bool visible) { Show(object.Get(), visible); }

bool TutorialRunning() { return !PlayerPrefsSave::IsFinishTutorial(); }

// Anything that must wait for the interstitial belongs in `then`; code placed after this call does
// not wait for it.
void AskInterstitial(std::function<void()> then) {
  AttributionHelper::LogEvent(kAdEligible);
  AdsControl::Instance().ShowInterstitial(std::move(then));
}

// The getter and setter hold the handle rather than the pointer, so a camera that goes away during
// the tween is skipped. If it is missing from the start, no tween is made and an empty handle
// comes back.
platform::TweenHandle TweenCameraSize(const platform::Handle<platform::Camera>& camera, float size, float seconds) {
  platform::Camera* cam = camera.Get();
  if (!cam) return {};
  return platform::tween::To([camera] { return camera ? camera->OrthographicSize() : 0.f; },
                             [camera](float v) {
                               if (camera) camera->OrthographicSize(v);
                             },
                             size, seconds)
      .SetEase(platform::Ease::Linear)
      .SetTarget(cam->Owner()->Id());
}

}  // namespace

// Null when nothing is registered or the registered object has no owner. The liquid hooks and
// Vibrate hold no handle of their own, so they ask here each time and stop on null.
GamePlay* GamePlay::Live() {
  GamePlay* registered = RegisteredInstance();
  return registered && registered->Owner() ? registered : nullptr;
}

platform::GameObject* GamePlay::ObjPourText() const { return objPourText.Get(); }
void GamePlay::ObjPourText(platform::GameObject* o) { objPourText = o; }
platform::GameObject* GamePlay::ObjShakeText() const { return objShakeText.Get(); }
void GamePlay::ObjShakeText(platform::GameObject* o) { objShakeText = o; }
platform::GameObject* GamePlay::TransCupSpawn() const { return transCupSpawn.Get(); }
void GamePlay::TransCupSpawn(platform::GameObject* o) { transCupSpawn = o; }
platform::GameObject* GamePlay::TransToppingSpawn() const { return transToppingSpawn.Get(); }
void GamePlay::TransToppingSpawn(platform::GameObject* o) { transToppingSpawn = o; }
platform::GameObject* GamePlay::TransToppingDrop() const { return transToppingDrop.Get(); }
void GamePlay::TransToppingDrop(platform::GameObject* o) { transToppingDrop = o; }
platform::ui::Button* GamePlay::BtnDone() const { return btnDone.Get(); }
void GamePlay::BtnDone(platform::ui::Button* b) { btnDone = b; }
platform::ui::Button* GamePlay::BtnRemove() const { return btnRemove.Get(); }
void GamePlay::BtnRemove(platform::ui::Button* b) { btnRemove = b; }
platform::ui::Button* GamePlay::BtnFinish() const { return btnFinish.Get(); }
void GamePlay::BtnFinish(platform::ui::Button* b) { btnFinish = b; }

void GamePlay::Awake() {
  Singleton::Awake();
  Provide(*this, *this);
  InstallLiquidHooks();
}

// Reads the places in order and ends at the first one without an image, so the result is the
// unbroken run from the first place.
std::vector<std::string> GamePlay::StickerNames() const {
  std::vector<std::string> names;
  for (const auto& place : StickerDecoration::Instance().GrStickers()) {
    platform::SpriteRenderer* renderer = place.Get();
    if (!renderer || !renderer->HasImage()) break;
    names.push_back(renderer->GetSprite()->name);
  }
  return names;
}

void GamePlay::ToppingsDown() {
  IsSpawn(false);
  WaterColor::Instance().PileMoveOut();
}

void GamePlay::PourBack(platform::GameObject* spawn) { WaterColor::Instance().RefillWater(spawn, 0); }

void GamePlay::PutBackStickers(const std::vector<std::string>& names) {
  StickerDecoration::Instance().AddStickerFromInfoCup(names);
}

// The hooks capture nothing and look up the live GamePlay at each call, so they stay valid when
// this object is gone. An emitted drop adds one to the count, and an expired one takes one off
// through SubWater.
void GamePlay::InstallLiquidHooks() {
  platform::LiquidHooks hooks;
  hooks.dropEmitted = [](platform::LiquidDrop&) {
    if (GamePlay* g = Live()) g->CountObjWater(g->CountObjWater() + 1);
  };
  hooks.dropExpired = [](platform::LiquidDrop&) {
    if (GamePlay* g = Live()) g->SubWater();
  };
  // Completion callbacks belong to refills and replays only, never to the
  // player's own pouring.
  hooks.callbackAllowed = [] {
    GamePlay* g = Live();
    return g && g->IsLastStep();
  };
  platform::LiquidSystem::Get().Hooks(std::move(hooks));
}

void GamePlay::OnEnable() {
  // StartStep3 is overloaded, so the cast picks the version that takes the event's payload.
  // OnDisable names the same one to remove it.
  EventDispatcherExtension::RegisterListener(*this, EventID::ToppingAndStickerStep,
                                             static_cast<void (GamePlay::*)(const EventParam&)>(&GamePlay::StartStep3));
}

void GamePlay::OnDisable() {
  EventDispatcherExtension::RemoveListener(*this, EventID::ToppingAndStickerStep,
                                           static_cast<void (GamePlay::*)(const EventParam&)>(&GamePlay::StartStep3));
}

// Turns a member into a callback that does nothing once this GamePlay is gone, because an
// interstitial or a tween can end after the screen was left.
std::function<void()> GamePlay::Later(void (GamePlay::*fn)()) {
  return [self = platform::Handle<GamePlay>(this), fn] {
    if (GamePlay* g = self.Get()) (g->*fn)();
  };
}

// `fn` runs only if this GamePlay still exists when the time is up, which is why callers may
// capture a bare `this` in it.
void GamePlay::AfterDelay(float seconds, std::function<void()> fn) {
  platform::tween::DelayedCall(seconds, [self = platform::Handle<GamePlay>(this), fn = std::move(fn)] {
    if (self) fn();
  }).SetTarget(Owner()->Id());
}

void GamePlay::Start() {
  platform::Engine::Current().Store().SetInt("IsCanShowResume", 1);
  AdsControl::IsCanShowResume() = true;

  AfterDelay(kShowDoneDelay, [this] { ShowDoneAfterStart(); });

  auto bind = [this](const platform::Handle<platform::ui::Button>& button, void (GamePlay::*handler)()) {
    if (platform::ui::Button* b = button.Get())
      b->OnClick().AddListener(*this, [this, handler] { (this->*handler)(); });
  };
  bind(btnDone, &GamePlay::HandleButtonDone);
  bind(btnRemove, &GamePlay::HandleButtonRemove);
  bind(btnFinish, &GamePlay::HandleButtonFinish);
  bind(btnDrink, &GamePlay::HandleButtonDrink);
  bind(btnSetting, &GamePlay::HandleButtonSettings);
  bind(btnHome, &GamePlay::HandleButtonHome);

  CollectionMode& collection = CollectionMode::Instance();
  if (collection.IsCollection()) {
    MoveCup(kReplayView.size, kReplayView.height, kReplayView.sizeSeconds, kReplayView.moveSeconds,
            [self = platform::Handle<GamePlay>(this)] {
              GamePlay* g = self.Get();
              if (!g) return;
              g->StartRoutine(WaterColor::Instance().PileMoveIn(g->TransToppingDrop(), g->TransToppingSpawn(), false));
            });
    Show(objCanvasMenu, false);
    // A replay never passes through Finish, so its end state is set here, before Spawn. The
    // liquid's callbackAllowed hook then answers true, and the Remove and Finish handlers return
    // at once.
    IsLastStep(true);
    _isFinished = true;
    if (platform::GameObject* popup = collection.Owner()) UIController::Instance().ClosePopup(popup);
    collection.Spawn(TransCupSpawn(), TransToppingSpawn());
    return;
  }
  StartRoutine(WaterColor::Instance().PileMoveIn(TransToppingDrop(), TransToppingSpawn(), true));
  StartStep1();
}

void GamePlay::ShowDoneAfterStart() {
  if (isDonePress) return;
  Show(btnDone, true);
  if (TutorialRunning())
    if (platform::ui::Button* done = btnDone.Get()) Guild::Instance().TurnOnHandAt(*done->Owner());
}

// Needs both the template and the paged control. If either is missing, a warning is logged and the
// step goes on without that panel.
void GamePlay::AddPanel(PrefabID id) {
  platform::Template* source = PrefabManager::Instance().Spawn(kPanelFolder, id);
  platform::ui::PagedPanelControl* panels = pagedPanel.Get();
  if (!source || !panels) {
    platform::Log::Warn("gameplay: panel ", ToString(id), " not added");
    return;
  }
  panels->AddPanel(*source);
}

// Both events go out even when there is no paged control. The tutorial event is posted here but
// not by GoToNextPanel or GoToPreviousPanel.
void GamePlay::GoToPanel(int index) {
  platform::ui::PagedPanelControl* panels = pagedPanel.Get();
  if (panels) panels->GoToPanel(index);
  EventDispatcherExtension::PostEvent(*this, EventID::OnChooseButton, index);
  EventDispatcherExtension::PostEvent(*this, EventID::OnChooseButtonTutorial, index);
  if (platform::GameObject* panel = panels ? panels->Panel(index) : nullptr)
    if (auto* scroll = panel->GetComponent<platform::ui::ScrollRect>()) scroll->VerticalNormalizedPosition(1);
}

void GamePlay::GoToNextPanel() {
  platform::ui::PagedPanelControl* panels = pagedPanel.Get();
  if (!panels) return;
  panels->NextPanel();
  // The index posted is the one the control reports after the step, so nothing here has to keep
  // count or check for the last panel.
  EventDispatcherExtension::PostEvent(*this, EventID::OnChooseButton, panels->NearestPanel());
}

void GamePlay::GoToPreviousPanel() {
  platform::ui::PagedPanelControl* panels = pagedPanel.Get();
  if (!panels) return;
  panels->PreviousPanel();
  EventDispatcherExtension::PostEvent(*this, EventID::OnChooseButton, panels->NearestPanel());
}

// Runs up to three tweens side by side: the size of each camera and the height of the rig. The
// callback hangs on the height tween alone, so it comes after durationTrans, whatever durationSize
// is, and does not come at all without a rig.
void GamePlay::MoveCup(float enValueSize, float endValueTrans, float durationSize, float durationTrans,
                       std::function<void()> callback) {
  TweenCameraSize(mainCam, enValueSize, durationSize);
  TweenCameraSize(waterCam, enValueSize, durationSize);
  platform::GameObject* rig = transGeneralCam.Get();
  if (!rig) return;
  platform::Handle<platform::GameObject> rigHandle(rig);
  platform::tween::To([rigHandle] { return rigHandle ? rigHandle->GetTransform().LocalPosition().y : 0.f; },
                      [rigHandle](float y) {
                        if (!rigHandle) return;
                        // The position is read afresh at each step and only y is replaced, so x
                        // and z keep whatever they hold at that moment.
                        platform::Vec3 p = rigHandle->GetTransform().LocalPosition();
                        p.y = y;
                        rigHandle->GetTransform().LocalPosition(p);
                      },
                      endValueTrans, durationTrans)
      .SetEase(platform::Ease::Linear)
      .SetTarget(rig->Id())
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

// The order fixes the panel indexes: the cups are 0 and the taps 1, which is the index AfterDone
// pages to. The decorating panels come later and follow these two.
void GamePlay::StartStep1() {
  AddPanel(PrefabID::GroupButtonCup);
  AddPanel(PrefabID::GroupButtonWater);
}

void GamePlay::StartStep3(const EventParam&) { StartStep3(); }

void GamePlay::StartStep3() {
  IsStep3(true);
  // The event can come again, since Remove re-arms the fill check. The step flag is then set once
  // more, but the panels are not added a second time.
  if (_isAddTopping) return;
  _isAddTopping = true;
  StartRoutine(AddStep3Panels(platform::Handle<GamePlay>(this)));
}

// Adds one panel per frame instead of all five in one. The routine can outlast the screen during a
// wait, so it holds a handle and tests it before each panel.
platform::Routine GamePlay::AddStep3Panels(platform::Handle<GamePlay> self) {
  static constexpr PrefabID kStep3Panels[] = {PrefabID::GroupButtonCandy, PrefabID::GroupButtonPearl,
                                              PrefabID::GroupButtonFruit, PrefabID::GroupButtonIce,
                                              PrefabID::GroupButtonSticker};
  for (PrefabID id : kStep3Panels) {
    co_await platform::NextFrame{};
    if (!self) co_return;
    self->AddPanel(id);
  }
}

void GamePlay::TurnOnEffectStar() {
  platform::ParticleEffect* star = vfxStar.Get();
  if (!star) return;
  if (!star->Owner()->ActiveSelf()) star->Owner()->SetActive(true);
  // Clearing first drops particles left from an earlier burst, so each call starts the effect from
  // nothing.
  star->Clear();
  star->Play();
}

void GamePlay::TurnOnEffectFirework(bool visible) { Show(objVfxFirework, visible); }

// The tip stays up for 1.5 s. Then it is hidden and the avatar saved before IsPour is set, so the
// avatar is saved while drinking has not yet begun.
void GamePlay::Refill() {
  Show(objPourText, true);
  TurnOnEffectFirework(false);
  AfterDelay(kRefillDelay, [this] {
    Show(objPourText, false);
    SaveData::Instance().SaveAvatar();
    IsPour(true);
  });
}

// Runs for each expired drop. With a count of 3, the first two calls only lower it; the third
// brings it to 0, swaps the tilting sound for the drink sound and starts the wait for that sound's
// end.
void GamePlay::SubWater() {
  _countObjWater -= 1;
  if (_countObjWater > 0) return;
  if (Rotate* rotate = Rotate::Instance()) rotate->CanPlaySound = false;
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopDrinkSoundNghieng();
    audio->PlayDrinkSound();
  }
  StartRoutine(WaitDrinkSoundEnd(platform::Handle<GamePlay>(this)));
}

// Sets isShow at once when ads are off. Otherwise it waits half a second and then until the drink
// sound has stopped; a missing audio manager or source counts as stopped, so the wait cannot hang
// on it.
platform::Routine GamePlay::WaitDrinkSoundEnd(platform::Handle<GamePlay> self) {
  if (!GameConfig::IsNoAds()) {
    co_await platform::WaitSeconds{0.5};
    co_await platform::WaitUntil{[] {
      AudioManager* audio = AudioManager::Instance();
      platform::AudioSource* sound = audio ? audio->drinkSound.Get() : nullptr;
      return !sound || !sound->IsPlaying();
    }};
  }
  if (self) self->isShow = true;
}

// The pause comes before the first buzz, so a short tap gives none: holding for 1.2 s buzzes at
// about 0.5 s and 1 s. The press is checked after each pause, so IsButtonPressed must be true
// before this starts, as ButtonWater makes sure.
platform::Routine GamePlay::Vibrate() {
  co_await platform::WaitSeconds{kBuzzPause};
  for (;;) {
    GamePlay* g = Live();
    if (!g || !g->IsButtonPressed()) co_return;
    if (platform::Vibration* vibration = platform::Vibration::Find()) vibration->Vibrate(kBuzzMilliseconds);
    co_await platform::WaitSeconds{kBuzzPause};
  }
}

void GamePlay::HandleButtonDone() {
  if (TutorialRunning()) Guild::Instance().TurnOffHand();
  // Set before the interstitial, so that ShowDoneAfterStart, if it falls due in the meantime,
  // neither shows the button nor turns on the hand.
  isDonePress = true;
  AskInterstitial(Later(&GamePlay::AfterDone));
}

void GamePlay::AfterDone() {
  Show(btnDone, false);
  // ButtonWater ignores presses until step 2 is on, so it is set before the taps are paged into
  // view.
  IsStep2(true);
  EventDispatcherExtension::PostEvent(*this, EventID::WaterStep);
  GoToPanel(1);
}

void GamePlay::HandleButtonRemove() {
  if (_isFinished) return;
  AskInterstitial(Later(&GamePlay::AfterRemove));
}

void GamePlay::AfterRemove() {
  // Remove's interstitial may close after Finish was pressed.
  if (_isFinished) return;
  // The count, the fill check, the liquid, the record and the dropped pieces are reset together,
  // so that they all describe an empty cup. Without re-arming the fill check, the Finish button
  // hidden below would not be shown again by the next pour.
  CountObjWater(0);
  CheckWin::Instance().CheckStep1(false);
  WaterColor::Instance().Renew();
  SaveData::Instance().ClearData();
  ReturnToppingsToPool(TransToppingDrop());
  Show(btnFinish, false);
}

void GamePlay::HandleButtonFinish() {
  // A tap still held would pour into the finished drink.
  if (_isFinished || IsButtonPressed()) return;
  // Set before the interstitial, so a second press is ignored and AfterFinish is asked for once.
  // ButtonWater tests the same flag and starts no new pour from here on.
  _isFinished = true;
  SaveData::Instance().RecalculateAmountWater();
  if (TutorialRunning()) {
    Guild::Instance().TurnOffHand();
    PlayerPrefsSave::IsFinishTutorial(true);
  }
  AskInterstitial(Later(&GamePlay::AfterFinish));
}

void GamePlay::AfterFinish() {
  IsStep1(false);
  IsStep2(false);
  IsStep3(false);
  // From here the callbackAllowed hook lets the liquid's completion callbacks through, which the
  // refill needs.
  IsLastStep(true);
  SaveData& record = SaveData::Instance();
  // A drink made without pressing any cup is in the cup the panel showed
  // first; naming it keeps every saved record replayable.
  if (record.infoCup.nameCup.empty())
    if (platform::GameObject* cup = GroupButtonCup::Instance().CurrentCup()) record.infoCup.nameCup = cup->Name();
  record.SaveSticker();
  if (platform::ui::RectTransform* menu = transUIMenu.Get())
    platform::tween::AnchorPosY(menu, kMenuHiddenY, kMenuSlideSeconds).SetEase(platform::Ease::Linear);
  // The stages follow one another: the pile moves out, the camera moves, then the firework and the
  // Drink button appear. Each can end after the screen is gone, so each tests the handle again.
  WaterColor::Instance().PileMoveOut([self = platform::Handle<GamePlay>(this)] {
    GamePlay* g = self.Get();
    if (!g) return;
    g->MoveCup(kFinishedView.size, kFinishedView.height, kFinishedView.sizeSeconds, kFinishedView.moveSeconds, [self] {
      GamePlay* moved = self.Get();
      if (!moved) return;
      moved->TurnOnEffectFirework(true);
      if (!moved->_isDrinkAgain) Show(moved->btnDrink, true);
    });
  });
}

// The first press hides the button and sets _isDrinkAgain, which also keeps AfterFinish from
// showing it again. Refill starts when the 0.5 s camera move ends and waits another 1.5 s, so
// drinking begins about 2 s after the press.
void GamePlay::HandleButtonDrink() {
  if (!_isDrinkAgain) {
    Show(btnDrink, false);
    _isDrinkAgain = true;
  }
  MoveCup(kDrinkView.size, kDrinkView.height, kDrinkView.sizeSeconds, kDrinkView.moveSeconds, Later(&GamePlay::Refill));
  PlayerPrefsSave::IsFirstTimePlay(false);
}

void GamePlay::HandleButtonSettings() { AskInterstitial(Later(&GamePlay::AfterSettings)); }

void GamePlay::AfterSettings() { UIController::Instance().OpenPopup(PrefabID::PopupSetting); }

// The event and the end of the tutorial take effect at the press, even if the drink is unfinished;
// leaving the scene waits for the interstitial.
void GamePlay::HandleButtonHome() {
  EventDispatcherExtension::PostEvent(*this, EventID::ReturnHome);
  PlayerPrefsSave::IsFinishTutorial(true);
  AskInterstitial(Later(&GamePlay::AfterHome));
}

void GamePlay::AfterHome() {
  // Only now, when the screen is left: while the interstitial asked for above
  // comes, a replayed glass can still be drunk, and it must not be saved again
  // as a new cup.
  CollectionMode::Instance().IsCollection(false);
  const int level = PlayerPrefsSave::levelstart();
  PlayerPrefsSave::level(level);
  // The two limits are tested separately: level 20 logs both events, level 21 only the first, and
  // level 101 neither.
  if (level <= kMaxWinLevel) AnalyticsHelper::LogEvent(AnalyticsHelper::ConvertLogWinLevel());
  if (level <= kMaxCompletedLevel) AttributionHelper::LogEvent("completed_level_" + std::to_string(level));
  // The load is only started here, so the calls below still run: the toppings are dealt with
  // first, and the record is cleared last.
  platform::Engine::Current().Scenes().LoadSceneAsync(kHomeSceneName);
  SaveData::Instance().SaveToppingsInGame(false);
  SaveData::Instance().ClearData();
}

// Names come in panel order. A null panel is skipped, so a name's position matches the panel's
// index only when there are no gaps; without a paged control the list is empty.
std::vector<std::string> GamePlay::PanelNames() const {
  std::vector<std::string> names;
  platform::ui::PagedPanelControl* panels = pagedPanel.Get();
  if (!panels) return names;
  for (int i = 0; i < panels->PanelCount(); ++i)
    if (platform::GameObject* panel = panels->Panel(i)) names.push_back(panel->Name());
  return names;
}

}  // namespace Scrips::V2
