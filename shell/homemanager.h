#pragma once
// The home screen: the scene the app starts in and comes back to after every
// drink. It owns the launch's logo overlay (on at the first visit of the
// process, off at the first OnShowHomeScene), wires the settings and
// collection buttons, plays or stops the music, records the first launch,
// offers the rating prompt, and starts a drink. It also holds the scene
// names and persisted keys the rest of the game uses.
#include <string>

#include "core/event_param.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform::ui {
class Button;
}
class LoadingManager;

class Homemanager : public platform::Component {
 public:
  static inline const std::string KEYTYPEDRINK = "IsDrinkType";
  static inline const std::string KEYLEVEL = "LevelSelected";
  static inline const std::string NAMESCENEPLAY = "GamePlay";
  static inline const std::string NAMESCENEHOME = "Home_halo";
  static inline const std::string DataTimeToppingKey = "DataTimeToppingKey";
  static inline const std::string FirstOpenTimeKey = "FirstOpenTimeKey";
  static constexpr const char* kIsFirstOpenGameKey = "IsFirstOpenGame";
  static constexpr const char* kCheckShowedInterKey = "CheckShowedInter";
  // Drink starts counted in the analytics while the count is at most this.
  static constexpr int kMaxLoggedLevel = 100;

  platform::Handle<LoadingManager> loadingLogo;
  platform::Handle<platform::ui::Button> btnSetting;
  platform::Handle<platform::ui::Button> btnCollection;

  // Bound to the home screen's controls.
  void ShowLevelPanel(bool isDrink);
  void HideLevelPanel();
  void ShowLevel(int _index);
  void Btn_Sound_Click();
  void Btn_Mussic_Click();

  void InitGame();
  void CheckSave();
  void Rate();
  void OnShowHomeScene(const EventParam& payload);
  void OnCompliteLoadHandle(const EventParam& payload);
  void OnRetryCheckInternetHandle(const EventParam& payload);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};
