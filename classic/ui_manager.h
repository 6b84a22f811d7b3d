#pragma once
// The classic screen's interface: the faucet group that slides in at the
// start, the component list and the glass list that slide in and out, their
// lock and timed-lock badges, the hide / show of the whole interface, the
// camera button group and the no-internet panel. Free items are used behind
// an interstitial, locked ones unlocked by a rewarded video; with ads off
// both happen at once.
//
// The timed locks are the stored list "DataTimeToppingKey" (the wrapped
// JSON list form); text that is not that form reads as no timed locks.
#include <vector>

#include "classic/lock_time_topping.h"
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/local_clock.h"
#include "platform/core/object.h"
#include "platform/tween/tween_manager.h"

namespace platform {
class GameObject;
}

class CocUI;
class ColorController;
class FaucetUI;
class OptionsUI;

class UIManager
    : public Scrips::GameManagement::OneInstance<UIManager, Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  static constexpr float kComponentListHiddenX = -300;
  static constexpr float kGlassListHiddenX = 350;
  static constexpr float kListSlideSeconds = 0.5f;
  static constexpr float kFaucetDelay = 0.5f;
  static constexpr float kFaucetSlideSeconds = 0.3f;
  static constexpr float kCamGroupSeconds = 7;
  static constexpr int kToggleVibrationMs = 20;

  // --- scene references -------------------------------------------------------
  platform::Handle<OptionsUI> optionsUI;
  platform::Handle<CocUI> cocsUI;
  platform::Handle<FaucetUI> faucetsUI;
  platform::Handle<platform::GameObject> backBtn, componentBtn, hideBtn, glassBtn, showBtn;
  platform::Handle<platform::GameObject> unlockPanel;
  platform::Handle<ColorController> colorController;
  platform::Handle<platform::GameObject> btnCamVsUI;
  platform::Handle<platform::GameObject> showCamVsUiBtn, openCamBtn, closeCamBtn;

  // --- state --------------------------------------------------------------------
  std::vector<LockTimeTopping> ToppingLockTimes;
  platform::LocalDateTime FirstOpenTimeKey;
  bool isShowInternet = false;
  bool isShowOptions = false;
  bool isShowGlass = false;
  bool isShow = false;

  void FaucetOpenAnim();
  void FaucetOpen();
  void ToggleComponentList();
  void ToggleGlassList();
  void LoadComponent();
  void LoadGlass();
  void EnableBtnDrink(bool isEnable);
  void ShowBtnCamvsUI();
  void HideUI();
  void ShowUI();
  void SpawnComponent(int index);
  void ShowGlass(int index);
  void UnlockByRW();
  void UnlockItem();
  void CloseUnlockPanel();
  void OnRetryCheckInternet();
  // Writes ToppingLockTimes to "DataTimeToppingKey" (empty text for none).
  void SaveToppingLockTimes() const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void SlideList(platform::GameObject* list, float x, bool hideAfter);
  void ToggleList(platform::GameObject* list, float hiddenX, bool UIManager::*shown, void (UIManager::*load)());
  void Recolour(bool show);

  platform::TweenHandle camGroupTimer_;
};
