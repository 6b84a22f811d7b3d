/*
 * Checks how scenes replace one another: a builder is registered per name, LoadSceneNow switches
 * within the call, and LoadSceneAsync leaves a request that the next frame carries out. A system
 * and the recorders placed by the builders write to one shared log, so scene events and component
 * callbacks can be compared as a single sequence. Other tests look at which objects are left after
 * a switch, by name, by tag or through a handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/system.h"
#include "tests/platform/core/recorder.h"

using namespace platform;
using platform::testkit::CallLog;
using platform::testkit::Recorder;

namespace {

class SceneHooks : public System {
 public:
  explicit SceneHooks(CallLog& log) : log_(log) {}
  // The name is read during the call, and it must still be that of the old scene.
  void SceneUnloading() override { log_.push_back("unloading " + Engine::Current().ActiveSceneName()); }
  void SceneLoaded(const std::string& name) override { log_.push_back("loaded " + name); }

 private:
  CallLog& log_;
};

// The log comes before the engine so that it is destroyed last; the system, the builders and the
// recorders all refer to it.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.AddSystem(std::make_unique<SceneHooks>(log));
    engine.Scenes().Register("Home", [this](Scene& scene) {
      log.push_back("build " + scene.Name());
      GameObject::Create("HomeThing")->AddComponent<Recorder>(log, "home");
    });
    engine.Scenes().Register("Play", [this](Scene& scene) {
      log.push_back("build " + scene.Name());
      GameObject::Create("PlayThing")->AddComponent<Recorder>(log, "play");
    });
  }
  CallLog log;
  Engine engine;
};

TEST_F(SceneTest, AsyncLoadSwitchesAtTheStartOfTheNextFrame) {
  ASSERT_TRUE(engine.LoadSceneNow("Home"));
  // This frame lets the Home recorder get its Start and first Update, so that clearing the log
  // leaves only what the switch causes.
  engine.RunFrames(1);
  log.clear();

  EXPECT_TRUE(engine.Scenes().LoadSceneAsync("Play"));
  EXPECT_TRUE(engine.Scenes().IsLoading());
  EXPECT_EQ(engine.Scenes().PendingScene(), "Play");
  EXPECT_EQ(engine.ActiveSceneName(), "Home");
  // The request alone changes nothing that the objects can see: no callback runs and Home stays
  // active until a frame begins.
  EXPECT_TRUE(log.empty());
  engine.RunFrames(1);
  EXPECT_FALSE(engine.Scenes().IsLoading());
  EXPECT_EQ(engine.ActiveSceneName(), "Play");
  // Old objects go first, the new scene's objects wake once built and start
  // in the very frame of the switch.
  EXPECT_EQ(log, (CallLog{"unloading Home", "home.OnDisable", "home.OnDestroy", "build Play", "play.Awake",
                          "play.OnEnable", "loaded Play", "play.Start", "play.Update"}));
  EXPECT_EQ(GameObject::Find("HomeThing"), nullptr);
}

TEST_F(SceneTest, SurvivorsKeepRunningUntouchedAcrossLoads) {
  engine.LoadSceneNow("Home");
  auto* keeper = GameObject::Create("Keeper");
  auto* child = GameObject::Create("Child", keeper);
  child->AddComponent<Recorder>(log, "k");
  child->DontDestroyOnLoad();  // applies to its root
  EXPECT_TRUE(keeper->SurvivesSceneLoads());
  EXPECT_TRUE(child->SurvivesSceneLoads());
  engine.RunFrames(1);
  log.clear();

  engine.Scenes().LoadSceneAsync("Play");
  engine.RunFrames(1);
  engine.Scenes().LoadSceneAsync("Home");
  engine.RunFrames(1);
  // Two frames were run and each one switched scenes, so two updates mean that no frame was missed
  // during a switch. No OnDisable means the object was not turned off and on again on the way.
  EXPECT_EQ(std::count(log.begin(), log.end(), "k.Update"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "k.OnDisable"), 0);
  EXPECT_EQ(GameObject::Find("Child"), child);
  EXPECT_EQ(child->Path(), "Keeper/Child");
}

// A refused name leaves the active scene as it is. Of two accepted requests before a frame, the
// second replaces the first, so Play is not built at all.
TEST_F(SceneTest, UnknownScenesAreRefusedAndTheLastRequestWins) {
  engine.LoadSceneNow("Home");
  EXPECT_FALSE(engine.Scenes().LoadSceneAsync("Nowhere"));
  EXPECT_FALSE(engine.LoadSceneNow("Nowhere"));
  EXPECT_EQ(engine.ActiveSceneName(), "Home");
  EXPECT_TRUE(engine.Scenes().LoadSceneAsync("Play"));
  EXPECT_TRUE(engine.Scenes().LoadSceneAsync("Home"));
  engine.RunFrames(1);
  EXPECT_EQ(engine.ActiveSceneName(), "Home");
  EXPECT_NE(GameObject::Find("HomeThing"), nullptr);
  EXPECT_EQ(GameObject::Find("PlayThing"), nullptr);
}

TEST_F(SceneTest, ReloadingTheActiveSceneBuildsItAfresh) {
  engine.LoadSceneNow("Home");
  // The rebuilt object has the same name, so a name search can't tell old from new. The handle
  // can, and unlike a raw pointer it may be asked after the object is gone.
  Handle<GameObject> before(GameObject::Find("HomeThing"));
  engine.Scenes().LoadSceneAsync("Home");
  engine.RunFrames(1);
  EXPECT_FALSE(before.IsAlive());
  EXPECT_NE(GameObject::Find("HomeThing"), nullptr);
}

TEST_F(SceneTest, ObjectsMadeWhileTheOldSceneIsTornDownDoNotLeakIntoTheNewOne) {
  engine.LoadSceneNow("Home");
  // The hook runs while Home is being torn down, when a newly created object could easily end up
  // in the scene that follows. One root in Play means that only PlayThing is there.
  GameObject::Find("HomeThing")->GetComponent<Recorder>()->onDestroy = [](Recorder&) {
    GameObject::Create("Leftover");
  };
  engine.Scenes().LoadSceneAsync("Play");
  engine.RunFrames(1);
  EXPECT_EQ(GameObject::Find("Leftover"), nullptr);
  EXPECT_EQ(engine.ActiveScene().Roots().size(), 1u);
}

TEST_F(SceneTest, FindLooksAtActiveObjectsOfEveryLoadedSceneByNameAndTag) {
  engine.LoadSceneNow("Home");
  auto* kept = GameObject::Create("Kept");
  kept->Tag("BottomCup");
  kept->DontDestroyOnLoad();
  auto* hidden = GameObject::Create("Hidden");
  hidden->Tag("BottomCup");
  hidden->SetActive(false);
  // Both objects carry the tag, but the inactive one doesn't count. The match is also found after
  // DontDestroyOnLoad has marked it to outlive its scene.
  EXPECT_EQ(GameObject::FindWithTag("BottomCup"), kept);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("HomeThing")->Name(), "HomeThing");
  EXPECT_TRUE(kept->CompareTag("BottomCup"));
  EXPECT_EQ(GameObject::Create("Plain")->Tag(), "Untagged");
}

}  // namespace
