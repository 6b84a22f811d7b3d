/*
 * Builds one crowded drink-making scene and then lets the caller step and inspect it. The
 * constructor does all the set-up in a fixed order: start the game, enter the topping step, fill
 * the liquid pool, drop the toppings, then start the pour, tilt and fireworks. An early return
 * leaves later pointers null, so the query methods check for null and NotReady gives the reason.
 * After that, the caller drives time through Frames and passes a running frame count to Tilt.
 */
#include "bench/game/heaviest_moment.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "bench/support/bench_tools.h"
#include "content/gameplay/catalogue.h"
#include "core/event_dispatcher.h"
#include "core/object_pooling.h"
#include "core/player_prefs_save.h"
#include "core/prefab_manager.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_event_system.h"

namespace bench_support {

HeaviestMoment::HeaviestMoment(platform::SurfaceSize size) : screen(size) {
  platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  dataDir = std::filesystem::temp_directory_path() / ("fizzmug_heaviest_" + std::to_string(::getpid()));
  // Process ids get reused, so a folder left behind by an earlier run is cleared before the game
  // opens it; old saves would change the scene.
  std::filesystem::remove_all(dataDir);
  app::AppOptions options;
  options.headless = true;
  options.dataDir = dataDir.string();
  options.seed = 7;
  game = std::make_unique<app::GameApp>(options);
  render = platform::RenderSystem::Current();
  // Without a drawing context the rest is skipped: play and spawner stay null and NotReady names
  // the cause.
  if (!render || !render->CanDraw()) return;
  render->ScreenSize(screen);

  PlayerPrefsSave::IsFinishTutorial(true);
  Engine().LoadSceneNow(Scrips::V2::GamePlay::kSceneName);
  Seconds(1.0);
  play = Scrips::V2::GamePlay::Live();
  if (!play) return;
  play->HandleButtonDone();
  EventDispatcher::Instance().PostEvent(EventID::ToppingAndStickerStep);
  Frames(10);

  // The glass holds about half the pool: the catch areas are switched off
  // and the counter gets a tray, so the spill stays on screen and in
  // contact instead of expiring. Then the first tap is held until the
  // pool is full, and kept held.
  for (const char* area : {"refillCatch", "refillCatch2"})
    if (platform::GameObject* o = FindObject(Engine(), area)) o->SetActive(false);
  platform::GameObject* tray = platform::GameObject::Create("BenchTray");
  // A floor and two walls. The floor spans x from -2.3 to 2.3, and the walls, 0.2 wide at -2.2 and
  // 2.2, end flush with it.
  for (auto [centre, extent] : {std::pair{platform::Vec2{0, -1.25f}, platform::Vec2{4.6f, 0.2f}},
                                std::pair{platform::Vec2{-2.2f, 0}, platform::Vec2{0.2f, 2.6f}},
                                std::pair{platform::Vec2{2.2f, 0}, platform::Vec2{0.2f, 2.6f}}})
    tray->AddComponent<platform::BoxCollider2D>(extent)->Offset(centre);
  platform::GameObject* tap = FindObject(Engine(), "Water0");
  auto* ui = platform::ui::UiEventSystem::Find();
  if (auto point = tap && ui ? ui->PressPoint(*tap) : std::nullopt) ui->PointerDown(*point);
  Engine().ForEachRoot([&](platform::GameObject& root) {
    if (!spawner) spawner = root.GetComponentInChildren<platform::DropSpawner>();
  });
  // Capped at 1200 frames, 20 seconds of game time, so a tap that never pours ends in a NotReady
  // message and not in an endless loop.
  for (int i = 0; i < 60 * 20 && spawner && spawner->LiveDropCount() < spawner->PoolSize(); ++i) Frames(1);

  // Twenty pieces, every kind in turn, dropped from the release point.
  const auto& toppings = content::gameplay::AllToppings();
  platform::GameObject* release = play->TransToppingSpawn();
  for (int i = 0; i < kToppings && release; ++i) {
    platform::Template* piece =
        PrefabManager::Instance().Spawn(content::gameplay::kToppingFolder, toppings[i % toppings.size()].name);
    platform::GameObject* made = ObjectPooling::Instance().GetObject(piece);
    if (!made) continue;
    const platform::Vec3 p = release->GetTransform().Position();
    // Each piece starts 0.03 further right, from -0.3 for the first to +0.27 for the twentieth, so
    // they don't all fall down one line.
    made->GetTransform().Position({p.x - 0.3f + 0.03f * static_cast<float>(i), p.y, 0});
    made->SetParent(play->TransToppingDrop(), true);
    Frames(6);
  }
  Seconds(1.5);

  // Drinking, and the fireworks of a finished drink going up over it.
  play->IsPour(true);
  Tilt(0);
  play->TurnOnEffectFirework(true);
  render->DrawsEveryFrame(true);
  Seconds(1.0);
}

void HeaviestMoment::Frames(int n) {
  for (int i = 0; i < n; ++i) game->AdvanceFrame();
}

// The context is tested first because its absence also leaves spawner null, which would otherwise
// be reported as an unfilled glass. Ten missing drops are tolerated: a pool of 255 passes with 245
// alive.
const char* HeaviestMoment::NotReady() const {
  if (!render || !render->CanDraw()) return "no OpenGL ES 3 context";
  if (!spawner || spawner->LiveDropCount() < spawner->PoolSize() - 10) return "the glass did not fill";
  return nullptr;
}

// Frames 0 to 119 lean one way, 120 to 239 the other, and 240 starts again. The vector's length is
// about 1, like the reading of a phone at rest.
void HeaviestMoment::Tilt(int frame) {
  const float side = (frame / 120) % 2 == 0 ? 0.3f : -0.3f;
  if (auto* input = platform::Input::Find()) input->SetAcceleration({side, -0.6f, -0.74f});
}

HeaviestMoment::~HeaviestMoment() {
  // The game must go before its folder does, since members are otherwise destroyed only after this
  // body. The error code overload keeps a failed removal from throwing out of the destructor.
  game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}

bool HeaviestMoment::OnScreen(const platform::GameObject& o) const {
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) return false;
  const platform::Vec3 p = camera->WorldToScreenPoint(o.GetTransform().Position());
  return p.x >= 0 && p.x < static_cast<float>(screen.width) && p.y >= 0 && p.y < static_cast<float>(screen.height);
}

int HeaviestMoment::ToppingsOnScreen() const {
  platform::GameObject* cup = play ? play->TransToppingDrop() : nullptr;
  int n = 0;
  // Adds 1 for each direct child whose centre is on screen; without a cup the loop never starts
  // and the count is 0.
  for (size_t i = 0; cup && i < cup->ChildCount(); ++i) n += OnScreen(*cup->Child(i));
  return n;
}

int HeaviestMoment::Sparks() const {
  platform::GameObject* effect = play ? play->objVfxFirework.Get() : nullptr;
  if (!effect) return 0;
  int n = 0;
  for (const auto* particles : effect->GetComponentsInChildren<platform::ParticleEffect>())
    n += particles->ParticleCount();
  return n;
}

}  // namespace bench_support
