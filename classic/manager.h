#pragma once
// The classic screen's manager: reads the chosen level ("LevelSelected",
// "IsDrinkType"), trims the taps to the level's colours, colours them, sets
// the level's glass, keeps the component and glass unlocks, drops
// components into the glass, counts the liquid drops in it and shows the OK
// panel once it has been drunk. It sends the win event once per screen:
// after 300 s on the screen or at the back button, whichever comes first.
//
// Rules:
// - A level number the data does not have is logged and read as level 0.
// - The liquid kit reports every emitted drop (+1 to CountWater) and every
//   expired drop (SubWater) to the live manager.
// - The attribution event "complete_level_" + n goes out once per install
//   for each of the first 20 levels won ("complete_level_" + n = "1").
#include <array>
#include <string>
#include <vector>

#include "classic/classic_counts.h"
#include "classic/data_game.h"
#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/local_clock.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class DropSpawner;
class GameObject;
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace platform

class GlassManager;
class UIManager;

class Manager : public Scrips::GameManagement::OneInstance<Manager, Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  static constexpr int kComponentCount = kClassicComponentCount;
  static constexpr int kGlassCount = kClassicGlassCount;
  static constexpr float kWinEventSeconds = 300;
  static constexpr const char* kFirstDataKey = "FirstData";
  static constexpr const char* kComponentUnlockKey = "ComponentUnlock";
  static constexpr const char* kGlassUnlockKey = "GlassUnlock";
  static constexpr const char* kCompleteLevelKey = "complete_level_";
  // Tap pouring, as the classic taps pour.
  static constexpr int kDropCount = 150;
  static constexpr float kDropSize = 5;
  static constexpr float kDropDelay = 0.03f;
  static constexpr float kColliderSize = 0.0435f;
  static constexpr float kAlphaCutoff = 0.6f;
  static constexpr float kDropSpeed = 8;

  // The live manager, or nullptr.
  static Manager* instance() { return Instance(); }

  platform::LocalDateTime LastMessageDisplayTime{1, 1, 1, 0, 0, 0};  // not used
  int level = 0;
  bool isDrink = false;
  DataGame dataGame;

  // --- scene references -------------------------------------------------------
  platform::Handle<platform::GameObject> _popupOk;
  std::vector<platform::Handle<platform::DropSpawner>> waterSpawner;
  bool isHideUI = false;
  platform::Handle<UIManager> uiManager;
  platform::Handle<platform::GameObject> itemSpawnPos;
  // Resources paths of the component templates, one per component index.
  std::vector<std::string> componentList;
  platform::Handle<GlassManager> glassManager;

  // --- state --------------------------------------------------------------------
  std::array<int, kComponentCount> componentUnlock{};
  std::array<int, kGlassCount> glassUnlock{};
  int currentComponent = 0;
  int currentClass = 0;  // 0 component, 1 glass
  std::vector<platform::Handle<platform::GameObject>> componentOptions;
  int glassCurrentIndex = 0;
  std::vector<platform::Handle<platform::ui::Image>> toggleImg;
  int CountWater = 0;
  bool startTime = false;
  float timeLogEvent = kWinEventSeconds;
  bool isLogEventWin = false;
  bool isShow = false;

  const LevelPour& GetDataLevelPour() const;
  const LevelDrink& GetDataLevelDrink() const;
  bool IsDrink() const { return isDrink; }

  void StartSpawnWater(int i);
  void StopSpawnWater(int i);
  // The same, with the pouring sound.
  void DrinkSpawnWater(int i);
  void DrinkStopWater(int i);
  // Places and sets up the spawners under the taps (once the faucets are in).
  void StartWater();
  void UpdatePosSpawnWater();
  void SpawnComponent(int index);
  void RemoveOptions(platform::GameObject* go);
  // Empties the glass: the drops and every dropped component.
  void ResetTea();
  void SetFirstData();
  void UnlockComponent(int i);
  void UnlockGlass(int j);
  void UnlockItems(int _class, int _index);
  std::vector<platform::Handle<platform::SpriteRenderer>> GetRendererGlass(int index) const;
  void CollisionCheck(platform::GameObject& go1, platform::GameObject& go2);
  void SubWater();
  void BackToHome();
  void ClickOkWater();
  void LogEventAnalytics();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static void InstallLiquidHooks();
  void LoadUnlocks();
  UIManager* Ui() const;
  platform::DropSpawner* Spawner(int i) const;
  platform::Routine ShowOkPanelAfterDrink();
};
