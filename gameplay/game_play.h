#pragma once
// The controller of the drink-making screen: the step flags every other
// gameplay component reads, the option panels, the six screen buttons, the
// camera moves and the count of liquid drops alive in the cup.
//
// One drink: Arriving -> Choosing cup (IsStep1, once the tap pile is in) ->
// Pouring (IsStep2, after Done) -> Decorating (IsStep3, once liquid reaches
// the fill line) -> Finishing (IsLastStep) -> Ready to drink -> Drinking
// (IsPour) -> Drunk -> Waiting for shake (IsShake) -> Refilling -> Drinking.
// A saved cup replayed from the collection enters at IsLastStep and goes
// straight to pouring it back and drinking.
//
// Rules:
// - Most steps continue in callbacks (the ad facade's interstitial, a tween,
//   a delayed call); every delayed call ignores the time scale and dies with
//   the controller's object, and no callback runs on a destroyed controller.
// - Scene references are set by the scene builder and are not checked: a
//   missing one is a scene-setup error.
// - Finish is ignored while a tap is held. It ends the making at its press,
//   before its interstitial: Remove, Finish and every item press after it
//   (or whose interstitial closes after it) are ignored, so the menu sliding
//   away cannot change a finished drink.
// - The liquid kit reports every emitted drop (+1 to CountObjWater) and
//   every expired drop (SubWater) to the live controller; its completion
//   callbacks run only while IsLastStep is set (refills and replays).
#include <functional>
#include <string>
#include <vector>

#include "core/event_param.h"
#include "core/prefab_id.h"
#include "core/singleton.h"
#include "platform/core/local_clock.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class Camera;
class GameObject;
class ParticleEffect;
namespace ui {
class Button;
class PagedPanelControl;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace Scrips::V2 {

class GamePlay : public Scrips::GameManagement::Singleton<GamePlay> {
 public:
  static constexpr const char* kSceneName = "GamePlay";
  static constexpr const char* kHomeSceneName = "Home_halo";

  // The registered controller if it is alive; never makes one (the liquid
  // hooks and dumps use it outside the drink-making scene too).
  static GamePlay* Live();

  // --- scene references -------------------------------------------------------
  platform::Handle<platform::ui::PagedPanelControl> pagedPanel;
  platform::Handle<platform::GameObject> transCupSpawn;
  platform::Handle<platform::GameObject> transToppingSpawn;
  platform::Handle<platform::GameObject> transGeneralCam;
  platform::Handle<platform::GameObject> transToppingDrop;
  platform::Handle<platform::ui::RectTransform> transUIMenu;
  platform::Handle<platform::ui::Button> btnSetting, btnHome, btnDone, btnFinish, btnRemove, btnDrink;
  platform::Handle<platform::Camera> mainCam, waterCam;
  platform::Handle<platform::GameObject> objPourText;
  platform::Handle<platform::GameObject> objShakeText;
  platform::Handle<platform::GameObject> objCanvasMenu;
  platform::Handle<platform::GameObject> objVfxFirework;
  platform::Handle<platform::ParticleEffect> vfxStar;

  // --- plain state ------------------------------------------------------------
  bool isDonePress = false;
  // When the last toast message was shown (the feedback widgets keep their
  // one-second gate here).
  platform::LocalDateTime LastMessageDisplayTime{1, 1, 1, 0, 0, 0};
  bool isShow = false;

  // --- properties ---------------------------------------------------------------
  bool IsStep1() const { return _isStep1; }
  void IsStep1(bool v) { _isStep1 = v; }
  bool IsStep2() const { return _isStep2; }
  void IsStep2(bool v) { _isStep2 = v; }
  bool IsStep3() const { return _isStep3; }
  void IsStep3(bool v) { _isStep3 = v; }
  bool IsLastStep() const { return _isLastStep; }
  void IsLastStep(bool v) { _isLastStep = v; }
  bool IsHandDown() const { return _isHandDown; }
  void IsHandDown(bool v) { _isHandDown = v; }
  bool IsPour() const { return _isPour; }
  void IsPour(bool v) { _isPour = v; }
  bool IsShake() const { return _isShake; }
  void IsShake(bool v) { _isShake = v; }
  bool IsSpawn() const { return _isSpawn; }
  void IsSpawn(bool v) { _isSpawn = v; }
  bool IsButtonPressed() const { return _isButtonPressed; }
  void IsButtonPressed(bool v) { _isButtonPressed = v; }
  int32_t CountObjWater() const { return _countObjWater; }
  void CountObjWater(int32_t v) { _countObjWater = v; }
  bool IsAddTopping() const { return _isAddTopping; }
  // From the Finish press on (a replayed cup: from the start) the drink is
  // finished: no press changes its cup, pours, toppings or stickers.
  bool IsFinished() const { return _isFinished; }
  bool IsDrinkAgain() const { return _isDrinkAgain; }

  platform::GameObject* ObjPourText() const;
  void ObjPourText(platform::GameObject* o);
  platform::GameObject* ObjShakeText() const;
  void ObjShakeText(platform::GameObject* o);
  platform::GameObject* TransCupSpawn() const;
  void TransCupSpawn(platform::GameObject* o);
  platform::GameObject* TransToppingSpawn() const;
  void TransToppingSpawn(platform::GameObject* o);
  platform::GameObject* TransToppingDrop() const;
  void TransToppingDrop(platform::GameObject* o);
  platform::ui::Button* BtnDone() const;
  void BtnDone(platform::ui::Button* b);
  platform::ui::Button* BtnRemove() const;
  void BtnRemove(platform::ui::Button* b);
  platform::ui::Button* BtnFinish() const;
  void BtnFinish(platform::ui::Button* b);

  // --- operations ---------------------------------------------------------------
  // Appends a panel made from "UIPrefabs/GroupButton/" + id; a missing
  // template is logged and adds nothing.
  void AddPanel(PrefabID id);
  void GoToPanel(int index);
  void GoToNextPanel();
  void GoToPreviousPanel();
  // Both cameras' size to enValueSize over durationSize, the rig's height to
  // endValueTrans over durationTrans (then callback), all linear.
  void MoveCup(float enValueSize, float endValueTrans, float durationSize, float durationTrans,
               std::function<void()> callback = {});
  void StartStep1();
  void StartStep3();
  void StartStep3(const EventParam& any);
  void TurnOnEffectStar();
  void TurnOnEffectFirework(bool isShow);
  void Refill();
  void SubWater();
  // The buzz routine, for the pressed tap (or the pouring controller) to
  // run on itself: first buzz after 0.5 s, then 30 ms every 0.5 s while
  // IsButtonPressed.
  static platform::Routine Vibrate();

  void HandleButtonDone();
  void HandleButtonRemove();
  void HandleButtonFinish();
  void HandleButtonDrink();
  void HandleButtonSettings();
  void HandleButtonHome();

  // The panels added so far, as their template names, in index order.
  std::vector<std::string> PanelNames() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // Runs fn on this controller later, unless it is gone by then.
  std::function<void()> Later(void (GamePlay::*fn)());
  void AfterDelay(float seconds, std::function<void()> fn);
  void ShowDoneAfterStart();
  void AfterDone();
  void AfterRemove();
  void AfterFinish();
  void AfterSettings();
  void AfterHome();
  static platform::Routine AddStep3Panels(platform::Handle<GamePlay> self);
  static platform::Routine WaitDrinkSoundEnd(platform::Handle<GamePlay> self);
  static void InstallLiquidHooks();

  bool _isStep1 = false;
  bool _isStep2 = false;
  bool _isStep3 = false;
  bool _isLastStep = false;
  bool _isHandDown = false;
  bool _isPour = false;
  bool _isShake = false;
  bool _isSpawn = false;
  bool _isButtonPressed = false;
  int32_t _countObjWater = 0;
  bool _isAddTopping = false;
  bool _isDrinkAgain = false;
  bool _isFinished = false;
};

// Returns the topping pieces in the cup (the active children of `holder`)
// to the object pool.
void ReturnToppingsToPool(platform::GameObject* holder);

}  // namespace Scrips::V2
