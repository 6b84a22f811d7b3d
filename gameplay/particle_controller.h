#pragma once
// The celebration fireworks: a volley of rockets, one per target, flies from
// the start point to targets scattered around the target points, each
// explodes there, and four seconds after the last explosion everything is
// cleared and the next volley, with the next explosion look, goes up.
//
// Rockets and explosions are made under this component's object, so hiding
// the effect hides every rocket and explosion with it. With no target or no
// explosion template the effect does nothing (logged once).
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/core/resources.h"

namespace Scrips::V2 {

class particle_controller : public platform::Component {
 public:
  static constexpr float kVolleyPause = 4;

  std::vector<platform::Handle<platform::GameObject>> targets;
  platform::Handle<platform::GameObject> startpos;
  platform::Template* preftracer = nullptr;
  std::vector<platform::Template*> PrefOfExpl;
  float speed = 0.1f;
  int rangeOfRandom = 1;
  platform::Handle<platform::GameObject> tracer;  // not used
  float timeLerped = 0;
  float timeToLerp = 2;
  platform::Vec3 startingPosition{};
  std::vector<platform::Vec3> arrayOfTarget;
  std::vector<platform::Handle<platform::GameObject>> arrayOfTracers;
  std::vector<platform::Handle<platform::GameObject>> arrayOfExplos;
  std::vector<uint8_t> played;  // 1: the rocket has not exploded yet
  int amount = 0;
  float timer = 0;
  int currentexp = 0;

  void GenerTargets();

  void Start() override;
  void Update() override;

 private:
  bool Usable();
  void Launch();
  void Fly(int i, float deltaTime);
  void ClearVolley();
  bool warned_ = false;
};

}  // namespace Scrips::V2
