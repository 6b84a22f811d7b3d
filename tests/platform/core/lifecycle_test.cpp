#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

using namespace platform;

namespace {

// Records every callback it gets, tagged with its own label.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  void Awake() override { log_.push_back(label_ + ".Awake"); }
  void OnEnable() override { log_.push_back(label_ + ".OnEnable"); }
  void Start() override { log_.push_back(label_ + ".Start"); }
  void Update() override { log_.push_back(label_ + ".Update"); }
  void OnDisable() override { log_.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { log_.push_back(label_ + ".OnDestroy"); }

 private:
  std::vector<std::string>& log_;
  std::string label_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  Engine engine;
};

TEST_F(LifecycleTest, AddedToActiveObjectAwakesAtOnceAndStartsNextFrame) {
  auto* o = GameObject::Create("A");
  o->AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  engine.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  auto* o = GameObject::Create("A");
  o->SetActive(false);
  o->AddComponent<Recorder>(log, "a");
  engine.RunFrames(2);
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  o->SetActive(false);
  o->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                           "a.Update"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    std::vector<std::string>* log;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      GameObject::Create("B")->AddComponent<Recorder>(*log, "b");
    }
  };
  auto* s = GameObject::Create("S")->AddComponent<Spawner>();
  s->log = &log;
  engine.RunFrames(1);  // Spawner starts and spawns B in its Update
  EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
  engine.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAfterwards) {
  auto* o = GameObject::Create("A");
  auto* child = GameObject::Create("Child", o);
  child->AddComponent<Recorder>(log, "c");
  Handle<GameObject> h(o), hc(child);
  engine.RunFrames(1);
  log.clear();
  GameObject::Destroy(o);
  EXPECT_TRUE(h.IsAlive());  // still there until the frame ends
  engine.RunFrames(1);
  EXPECT_FALSE(h.IsAlive());
  EXPECT_FALSE(hc.IsAlive());
  EXPECT_TRUE(h.IsSet());
  // No Update after the destroy request, then OnDisable before OnDestroy.
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesSubtreeParentFirst) {
  auto* p = GameObject::Create("P");
  p->AddComponent<Recorder>(log, "p");
  GameObject::Create("C", p)->AddComponent<Recorder>(log, "c");
  log.clear();
  p->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, TemplateTreeWakesOnlyOnceBuilt) {
  engine.GetResources().Register("UIPrefabs/Test/Thing", [this](GameObject& root) {
    root.AddComponent<Recorder>(log, "root");
    GameObject::Create("Child", &root)->AddComponent<Recorder>(log, "child");
    log.push_back("built");
  });
  Template* t = engine.GetResources().Load("UIPrefabs/Test/Thing");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Name(), "Thing");
  ASSERT_NE(t->GetComponent<Recorder>(), nullptr);  // the prototype never wakes
  EXPECT_EQ(log, (std::vector<std::string>{"built"}));
  log.clear();
  GameObject* made = engine.GetResources().Instantiate(*t);
  EXPECT_EQ(made->Name(), "Thing");
  EXPECT_EQ(log, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(engine.GetResources().Load("UIPrefabs/Missing"), nullptr);
}

TEST_F(LifecycleTest, SceneSwitchKeepsSurvivorsAndHappensNextFrame) {
  engine.Scenes().Register("One", [](Scene&) { GameObject::Create("FromOne"); });
  engine.Scenes().Register("Two", [](Scene&) { GameObject::Create("FromTwo"); });
  engine.LoadSceneNow("One");
  auto* keeper = GameObject::Create("Keeper");
  keeper->DontDestroyOnLoad();
  Handle<GameObject> fromOne(GameObject::Find("FromOne"));
  ASSERT_TRUE(fromOne);
  EXPECT_TRUE(engine.Scenes().LoadSceneAsync("Two"));
  EXPECT_EQ(engine.ActiveSceneName(), "One");
  engine.RunFrames(1);
  EXPECT_EQ(engine.ActiveSceneName(), "Two");
  EXPECT_FALSE(fromOne);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_NE(GameObject::Find("FromTwo"), nullptr);
  EXPECT_FALSE(engine.Scenes().LoadSceneAsync("Nowhere"));
}

}  // namespace
