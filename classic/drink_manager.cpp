/*
 * Pours a drink level by itself, in steps that hand over through member flags. Start trims the
 * spawner list and schedules SetUpDrink, which copies the level and raises isSpawnWater; from then
 * on Update calls SpawnDrink every frame until the pour time is used up, and SpawnOption drops the
 * components. Spawners and components are driven by index through Manager; the list held here
 * supplies just the count.
 */
#include "classic/drink_manager.h"

#include "classic/glass_manager.h"
#include "classic/manager.h"
#include "classic/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "shell/audio_manager.h"
#include "shell/homemanager.h"

void DrinkManager::Start() {
  Manager* manager = Manager::instance();
  const size_t colours = manager ? manager->GetDataLevelDrink().faucetColor.size() : dropSpawners.size();
  // One colour keeps one spawner and two keep two; other counts, 0 included, keep the whole list.
  const size_t keep = colours == 1 ? 1 : (colours == 2 ? 2 : dropSpawners.size());
  if (dropSpawners.size() > keep) dropSpawners.resize(keep);
  numberWater = static_cast<int>(dropSpawners.size());
  if (platform::Engine::Current().Store().GetInt(Homemanager::KEYTYPEDRINK, 0) == 1)
    Invoke("SetUpDrink", kSetUpDelay, [this] { SetUpDrink(); });
}

void DrinkManager::SetUpDrink() {
  Manager* manager = Manager::instance();
  if (!manager) return;
  level = manager->GetDataLevelDrink();
  GlassManager* glasses = GlassManager::Instance();
  const float scale = glasses ? glasses->scale : 1;
  platform::Log::Info("classic: glass scale ", scale, ", pour ", level.timeWater, " s, scaled ",
                      scale * level.timeWater, " s");
  const float t = scale * level.timeWater;
  // With timeWater 3, scale 1 pours 3 s and scale 1.5 pours 4.5 - 0.2 = 4.3 s.
  timeSpawnWater = scale == 1 ? t : t - kScaledPourTrim;
  optionId = level.items;
  isSpawnWater = true;
  if (UIManager* ui = UIManager::Instance()) ui->EnableBtnDrink(false);
}

void DrinkManager::Update() {
  if (isSpawnWater) SpawnDrink();
}

void DrinkManager::SpawnDrink() {
  Manager* manager = Manager::instance();
  AudioManager* audio = AudioManager::Instance();
  // Latched, so the taps and the sound start on the first pouring frame and not again on later
  // ones.
  if (!isSoundPlay) {
    if (manager)
      for (int i = 0; i < numberWater; ++i) manager->StartSpawnWater(i);
    if (audio) audio->PlayWaterFall();
    isSoundPlay = true;
  }
  timeSpawnWater -= platform::Engine::Current().GetTime().DeltaTime();
  if (timeSpawnWater > 0) return;
  if (manager)
    for (int i = 0; i < numberWater; ++i) manager->StopSpawnWater(i);
  if (audio) audio->StopWaterFall();
  StartRoutine(SpawnOption());
  isSpawnWater = false;
}

platform::Routine DrinkManager::SpawnOption() {
  // A copy held by the routine, so a change to optionId during the waits cannot upset the loop.
  const std::vector<int> items = optionId;
  for (int c : items) {
    // Manager is looked up again after each wait, as it may have gone meanwhile. Items count from
    // 1, so item 3 is component index 2.
    if (Manager* manager = Manager::instance()) manager->SpawnComponent(c - 1);
    co_await platform::WaitSeconds{kDropPause};
    if (Manager* manager = Manager::instance()) manager->SpawnComponent(c - 1);
    co_await platform::WaitSeconds{kDropPause};
  }
  platform::Log::Info("Spawn Done");
  if (UIManager* ui = UIManager::Instance()) ui->EnableBtnDrink(true);
}
