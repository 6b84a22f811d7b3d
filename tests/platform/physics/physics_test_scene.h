#pragma once
// Small builders for physics tests: a fresh engine per test and the usual
// bodies (static ground, falling ball, trigger area).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::testing {

inline GameObject* MakeBox(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
  auto* o = GameObject::Create(name);
  o->GetTransform().Position({at.x, at.y, 0});
  o->AddComponent<BoxCollider2D>(size)->IsTrigger(trigger);
  return o;
}

inline GameObject* MakeBall(const std::string& name, Vec2 at, float radius = 0.25f, BodyType type = BodyType::Dynamic) {
  auto* o = GameObject::Create(name);
  o->GetTransform().Position({at.x, at.y, 0});
  o->AddComponent<Rigidbody2D>(type);
  o->AddComponent<CircleCollider2D>(radius);
  return o;
}

// Records the contact callbacks its object gets, as "enter:Other" lines.
class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}
  void OnTriggerEnter2D(Collider2D& other) override {
    lines_.push_back(Label() + "trigger-enter:" + other.Owner()->Name());
  }
  void OnTriggerExit2D(Collider2D& other) override {
    lines_.push_back(Label() + "trigger-exit:" + other.Owner()->Name());
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    lines_.push_back(Label() + "collision:" + c.gameObject->Name());
    last = c;
  }
  Collision2D last;

 private:
  std::string Label() const { return Owner()->Name() + " "; }
  std::vector<std::string>& lines_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Fixed steps at 50 Hz of scaled time, frames at 60 Hz.
  void RunSeconds(double seconds) { engine.RunSeconds(seconds); }
  // Frames of exactly one fixed step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(engine.GetTime().FixedDeltaTime());
  }
  PhysicsSystem& Physics() { return PhysicsSystem::Get(); }

  std::vector<std::string> lines;  // outlives the engine, whose teardown may still report
  Engine engine;
};

}  // namespace platform::testing
