/*
 * Runs the volley as a loop inside Update: Launch fills the rocket slots, Fly moves each rocket or
 * sets off its explosion, and a timer then leads to ClearVolley and fresh targets. The arrays
 * share one index per target and are sized in Start, so Start must run before the first Update.
 * One clock, timeLerped, drives all the rockets.
 */
#include "gameplay/particle_controller.h"

#include <cmath>
#include <numbers>

#include "core/game_random.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/render/particle_effect.h"

namespace Scrips::V2 {

void particle_controller::Start() {
  amount = static_cast<int>(targets.size());
  played.assign(amount, 0);
  arrayOfExplos.assign(amount, {});
  arrayOfTracers.assign(amount, {});
  arrayOfTarget.assign(amount, {});
  if (platform::GameObject* start = startpos.Get()) startingPosition = start->GetTransform().Position();
  GenerTargets();
}

void particle_controller::GenerTargets() {
  auto jitter = [this] { return static_cast<float>(GameRandom::Range(-rangeOfRandom, rangeOfRandom)); };
  for (int i = 0; i < amount && i < static_cast<int>(targets.size()); ++i) {
    platform::GameObject* target = targets[i].Get();
    platform::Vec3 p = target ? target->GetTransform().Position() : platform::Vec3{};
    arrayOfTarget[i] = {p.x + jitter(), p.y + jitter(), p.z + jitter()};
  }
}

// Guards what Update then uses unchecked: slot 0, slot amount - 1, startpos, and the modulo by
// PrefOfExpl.size(), which must not be zero.
bool particle_controller::Usable() {
  if (amount > 0 && !PrefOfExpl.empty() && preftracer && startpos) return true;
  if (!warned_) platform::Log::Warn("fireworks: needs a start point, a rocket, a target and an explosion");
  warned_ = true;
  return false;
}

void particle_controller::Update() {
  if (!Usable()) return;
  // Slot 0 stands for the whole volley: when its handle is empty, Launch fills every slot.
  if (!arrayOfTracers[0]) Launch();
  const float dt = platform::Engine::Current().GetTime().DeltaTime();
  for (int i = 0; i < amount; ++i) Fly(i, dt);
  // Only the last slot is asked, so the pause is counted once that rocket has exploded.
  if (played[amount - 1] != 0) return;
  timer += dt;
  if (timer < kVolleyPause) return;
  startingPosition = startpos->GetTransform().Position();
  ClearVolley();
  timer = 0;
  timeLerped = 0;
  timeToLerp = 2;
  GenerTargets();
  currentexp = (currentexp + 1) % static_cast<int>(PrefOfExpl.size());
}

void particle_controller::Launch() {
  platform::Transform& start = startpos->GetTransform();
  auto& resources = platform::Engine::Current().GetResources();
  for (int i = 0; i < amount; ++i) {
    arrayOfTracers[i] = resources.Instantiate(*preftracer, start.Position(), start.Rotation(), Owner());
    played[i] = 1;
  }
}

void particle_controller::Fly(int i, float deltaTime) {
  platform::GameObject* rocket = arrayOfTracers[i].Get();
  if (!rocket) return;
  platform::Transform& t = rocket->GetTransform();
  const platform::Vec3 target = arrayOfTarget[i];
  const platform::Vec3 at = t.Position();
  if (target.y > at.y) {
    // The rocket's nose is its local up.
    const float degrees = std::atan2(target.y - at.y, target.x - at.x) * 180.f / std::numbers::pi_v<float> - 90.f;
    // Straight up gives 90 - 90 = 0 degrees; up and to the right at 45 gives -45.
    t.Rotation(degrees);
    // Each climbing rocket adds to the shared clock, so four of them run it four times as fast: at
    // speed 0.1 and timeToLerp 2, one rocket needs 20 s and four need 5 s.
    timeLerped += deltaTime * speed;
    t.Position(platform::Lerp(startingPosition, target, platform::Clamp01(timeLerped / timeToLerp)));
    return;
  }
  if (auto* trail = rocket->GetComponentInChildren<platform::ParticleEffect>()) trail->Stop();
  // An exploded rocket's slot can still come through here on later frames; the flag keeps it from
  // exploding twice.
  if (played[i] == 0) return;
  platform::GameObject* first = targets[0].Get();
  const float rotation = first ? first->GetTransform().Rotation() : 0;
  arrayOfExplos[i] =
      platform::Engine::Current().GetResources().Instantiate(*PrefOfExpl[currentexp], target, rotation, Owner());
  played[i] = 0;
}

void particle_controller::ClearVolley() {
  for (int i = 0; i < amount; ++i) {
    played[i] = 1;
    platform::GameObject::Destroy(arrayOfExplos[i].Get());
    platform::GameObject::Destroy(arrayOfTracers[i].Get());
  }
}

}  // namespace Scrips::V2
