/*
 * Builds everything in the fixture's constructor, so a test body finds all the pointers set. The
 * controller and a Guild with its hand and tab entries hang under one root object and are wired by
 * plain assignment. A test then sets flags, feeds acceleration, moves time by frames or seconds,
 * and reads back positions or event counters.
 */
#pragma once
// A drink-making scene for the decorating-to-drinking tests: a fresh engine
// on the virtual clock with an in-memory store and injectable input, the
// "GamePlay" scene loaded, the decorating content registered, and a
// GamePlay controller whose flags and references the tests set by hand (it
// never starts, so no panel or camera of its own runs).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/gameplay/art.h"
#include "content/gameplay/templates.h"
#include "core/event_dispatcher_extension.h"
#include "core/game_random.h"
#include "core/player_prefs_save.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/physics/physics2d.h"
#include "platform/store/memory_store.h"
#include "platform/ui/button.h"
#include "shell/guild.h"

namespace drink_test {

class DrinkScene : public ::testing::Test {
 protected:
  static constexpr int kHandEntries = 7;

  DrinkScene() {
    engine.SetStore(std::make_unique<platform::MemoryStore>());
    // Both scenes have empty builders: loading one adds no objects, and a change to Home_halo has
    // a scene to go to.
    engine.Scenes().Register("GamePlay", [](platform::Scene&) {});
    engine.Scenes().Register("Home_halo", [](platform::Scene&) {});
    engine.LoadSceneNow("GamePlay");
    input = engine.AddSystem(std::make_unique<platform::Input>(engine));
    content::gameplay::RegisterArt(engine);
    content::gameplay::RegisterDecorationTemplates(engine.GetResources());
    // A fixed seed gives each test the same random sequence on every run.
    Scrips::V2::GameRandom::Seed(20260101);
    {
      platform::Engine::ConstructionScope scope(engine);
      root = platform::GameObject::Create("GamePlayRoot");
      gamePlay = root->AddComponent<Scrips::V2::GamePlay>();
      // Must come before the first frame, while the controller has not started yet.
      gamePlay->Enabled(false);
      drop = platform::GameObject::Create("transToppingDrop", root);
      spawn = platform::GameObject::Create("transToppingSpawn", root);
      spawn->GetTransform().Position({0.25f, 2.5f, 0});
      shakeText = platform::GameObject::Create("objShakeText", root);
      // The shake text, the finish button and the hand begin hidden, so a test that later finds
      // one active knows it was shown since.
      shakeText->SetActive(false);
      finish = platform::GameObject::Create("btnFinish", root)->AddComponent<platform::ui::Button>();
      finish->Owner()->SetActive(false);
      gamePlay->transToppingDrop = drop;
      gamePlay->transToppingSpawn = spawn;
      gamePlay->objShakeText = shakeText;
      gamePlay->btnFinish = finish;
      platform::GameObject* guildObject = platform::GameObject::Create("Guild", root);
      guild = guildObject->AddComponent<Guild>();
      hand = platform::GameObject::Create("hand", guildObject);
      hand->SetActive(false);
      guild->hand = hand;
      for (int i = 0; i < kHandEntries; ++i) {
        platform::GameObject* entry = platform::GameObject::Create("tab" + std::to_string(i), guildObject);
        // Entries lie 100 apart at height 50, so entry 3 is at (300, 50, 0), and a position alone
        // tells which entry the hand points at.
        entry->GetTransform().Position({100.f * i, 50, 0});
        guild->button.emplace_back(entry);
      }
    }
  }

  void Frames(int n) { engine.RunFrames(n); }
  void Seconds(double s) { engine.RunSeconds(s); }
  void Accelerate(platform::Vec3 g) { input->SetAcceleration(g); }
  void FinishTutorial(bool finished) { PlayerPrefsSave::IsFinishTutorial(finished); }
  platform::Vec3 HandPosition() const { return hand->GetTransform().Position(); }
  // Here k runs from 0 to kHandEntries - 1, in the order the constructor added the entries.
  platform::Vec3 EntryPosition(int k) const { return guild->button[static_cast<size_t>(k)]->GetTransform().Position(); }

  // Counts the posts of one event from now on.
  class EventCounter : public platform::Component {
   public:
    int count = 0;
    void On(const EventParam&) { ++count; }
  };
  // Each call makes a counter on an object of its own under root, so two counters for one event do
  // not share a count.
  EventCounter& Count(EventID id) {
    auto* counter = platform::GameObject::Create("Counter", root)->AddComponent<EventCounter>();
    EventDispatcherExtension::RegisterListener(*counter, id, &EventCounter::On);
    return *counter;
  }

  // Declared before the pointers, which are borrowed: the fixture deletes none of the objects they
  // lead to.
  platform::Engine engine;
  platform::Input* input = nullptr;
  platform::GameObject* root = nullptr;
  Scrips::V2::GamePlay* gamePlay = nullptr;
  platform::GameObject* drop = nullptr;
  platform::GameObject* spawn = nullptr;
  platform::GameObject* shakeText = nullptr;
  platform::ui::Button* finish = nullptr;
  Guild* guild = nullptr;
  platform::GameObject* hand = nullptr;
};

}  // namespace drink_test
