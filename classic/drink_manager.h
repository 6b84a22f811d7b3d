#pragma once
// The automatic pour of a drink level: 1 s after the screen starts, the
// level's taps pour for timeWater seconds scaled by the glass (a glass not
// at scale 1 pours 0.2 s less than the product), then each of the level's
// components drops in twice, 0.5 s apart. The list buttons are locked from
// the pour until the last component has dropped.
#include <vector>

#include "classic/level_drink.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class DropSpawner;
}

class DrinkManager : public platform::Component {
 public:
  static constexpr float kSetUpDelay = 1;
  static constexpr float kScaledPourTrim = 0.2f;
  static constexpr float kDropPause = 0.5f;

  int numberWater = 0;
  float timeSpawnWater = 3;
  std::vector<platform::Handle<platform::DropSpawner>> dropSpawners;
  std::vector<int> optionId;
  LevelDrink level;
  bool isSpawnWater = false;
  bool isSoundPlay = false;

  void SetUpDrink();
  void SpawnDrink();
  platform::Routine SpawnOption();

  void Start() override;
  void Update() override;
};
