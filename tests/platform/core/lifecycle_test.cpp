/*
 * Drives an Engine frame by frame and checks which callbacks components get and in what order.
 * Recorder components append a line per callback to a shared log, and many tests compare that log
 * with an exact list, often after clearing it so that set-up lines do not count. Waking and
 * enabling happen inside the call that makes or activates an object, while Start, Update and
 * deferred destruction wait for RunFrames. GameObject's static functions take no engine argument,
 * so an Engine is alive before the first Create. The last tests cover engine teardown and a system
 * added while a frame is running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/tween/tween.h"
#include "tests/platform/core/recorder.h"

using namespace platform;

namespace {

using platform::testkit::CallLog;
using platform::testkit::Recorder;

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

// A component added to an inactive object hears nothing, even across frames, until SetActive(true)
// runs Awake and OnEnable on the spot. Toggling again before the next frame repeats OnDisable and
// OnEnable but not Awake, and Start is still owed exactly once.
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
  EXPECT_EQ(log,
            (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}));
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
  // AddComponent wakes the component at once, but Update waits for a frame, so the log pointer can
  // be filled in afterwards as long as that happens before RunFrames.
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
  // Handles rather than raw pointers, because both objects are gone by the time they are asked
  // again; the child goes with its parent although only the parent is destroyed.
  Handle<GameObject> h(o), hc(child);
  engine.RunFrames(1);
  log.clear();
  GameObject::Destroy(o);
  EXPECT_TRUE(h.IsAlive());  // still there until the frame ends
  engine.RunFrames(1);
  EXPECT_FALSE(h.IsAlive());
  EXPECT_FALSE(hc.IsAlive());
  // IsSet stays true after the target has died, which tells a handle that once pointed at
  // something from one that was never assigned.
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

// The recipe runs once for the template's prototype and again for each instance, so "built" marks
// each run. Callbacks are held back until the recipe returns, which is why no Awake can come
// before "built".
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
  // Instantiate runs the recipe afresh, then wakes the finished tree parent first, with Awake and
  // OnEnable paired per object.
  EXPECT_EQ(log, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(engine.GetResources().Load("UIPrefabs/Missing"), nullptr);
}

// LoadSceneNow switches inside the call, while LoadSceneAsync merely accepts the request: the
// active name is still "One" until a frame has run. An unregistered name is turned down with
// false.
TEST_F(LifecycleTest, SceneSwitchKeepsSurvivorsAndHappensNextFrame) {
  engine.Scenes().Register("One", [](Scene&) { GameObject::Create("FromOne"); });
  engine.Scenes().Register("Two", [](Scene&) { GameObject::Create("FromTwo"); });
  engine.LoadSceneNow("One");
  auto* keeper = GameObject::Create("Keeper");
  keeper->DontDestroyOnLoad();
  // A handle, since the switch destroys this object and a raw pointer could not be tested
  // afterwards.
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

TEST_F(LifecycleTest, CallbacksOfOneFrameComeInDocumentedOrder) {
  auto* r = GameObject::Create("A")->AddComponent<Recorder>(log, "a");
  r->recordFixed = r->recordLate = true;
  // Frame 1 is 1/60 s: no fixed step is due yet. Frame 2 reaches 2/60 s > 0.02 s: one.
  engine.RunFrames(2);
  // After two frames 0.0333 s have passed, still under 0.04 s, so a second fixed step is not due.
  // The one that is due runs before that frame's Update.
  EXPECT_EQ(log, (CallLog{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                          "a.LateUpdate"}));
}

// Wherever in a frame a component is made, it is awake and enabled at once
// and starts in the start phase of the next frame, before its first Update.
class SpawnPointTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Declared before the engine so that it is destroyed after it: recorders keep a reference to
  // this log and still write during teardown.
  CallLog log;
  Engine engine;
};

// Makes one recorded object "b" from the place in the frame that the given word names. Each
// callback compares the word with its own name, and the routine, invoke and tween variants are set
// going from Start.
class Spawner : public Component {
 public:
  Spawner(CallLog& log, std::string where) : log_(log), where_(std::move(where)) {}
  void Start() override {
    if (where_ == "Start") Spawn();
    if (where_ == "routine") StartRoutine(SpawnAfterAFrame(*this));
    if (where_ == "invoke") Invoke("spawn", 0.f, [this] { Spawn(); });
    if (where_ == "tween") tween::DelayedCall(0.f, [this] { Spawn(); });
  }
  void FixedUpdate() override {
    if (where_ == "FixedUpdate") Spawn();
  }
  void Update() override {
    if (where_ == "Update") Spawn();
  }
  void LateUpdate() override {
    if (where_ == "LateUpdate") Spawn();
  }
  void Spawn() {
    // Update and its like are called again in the extra frame the test runs after the spawn;
    // without this guard a second "b" would add its own lines to the log.
    if (spawned_) return;
    spawned_ = true;
    GameObject::Create("B")->AddComponent<Recorder>(log_, "b");
  }
  bool Spawned() const { return spawned_; }

 private:
  // The coroutine keeps just the reference across its suspension, so the Spawner has to be alive
  // still when the next frame resumes it.
  static Routine SpawnAfterAFrame(Spawner& self) {
    co_await NextFrame{};
    self.Spawn();
  }
  CallLog& log_;
  std::string where_;
  bool spawned_ = false;
};

TEST_P(SpawnPointTest, MadeMidFrameStartsInTheNextFrame) {
  auto* spawner = GameObject::Create("S")->AddComponent<Spawner>(log, GetParam());
  // The spawn does not come in the same frame for each place. With 1/60 s frames no fixed step is
  // due in frame 1, so FixedUpdate spawns in frame 2. The loop therefore runs until the spawn has
  // happened, and gives up after 6 frames.
  for (int frame = 1; frame <= 6 && !spawner->Spawned(); ++frame) {
    log.push_back("frame");
    engine.RunFrames(1);
  }
  ASSERT_TRUE(spawner->Spawned());
  log.push_back("frame");
  engine.RunFrames(1);
  // Nothing but frame markers before b's first line, then exactly this.
  auto first = std::find(log.begin(), log.end(), "b.Awake");
  ASSERT_NE(first, log.end());
  // One "frame" marker must separate waking from starting. Had b started in the frame that made
  // it, "b.Start" would stand before the marker.
  EXPECT_EQ(CallLog(first, log.end()), (CallLog{"b.Awake", "b.OnEnable", "frame", "b.Start", "b.Update"}));
}

// These words must match the ones Spawner compares with; a word it does not know would never spawn
// anything and would fail the ASSERT on Spawned.
INSTANTIATE_TEST_SUITE_P(EveryPhase, SpawnPointTest,
                         ::testing::Values("Start", "FixedUpdate", "Update", "LateUpdate", "routine", "invoke",
                                           "tween"));

TEST_F(LifecycleTest, FirstActivationWakesTheSubtreeParentFirstButNotInactiveChildren) {
  auto* p = GameObject::Create("P");
  p->SetActive(false);
  p->AddComponent<Recorder>(log, "p");
  auto* c = GameObject::Create("C", p);
  c->AddComponent<Recorder>(log, "c");
  auto* hidden = GameObject::Create("H", p);
  hidden->SetActive(false);
  hidden->AddComponent<Recorder>(log, "h");
  // The child's own flag is on, yet its parent is off, so it counts as inactive in the hierarchy
  // and sleeps along with it.
  EXPECT_TRUE(c->ActiveSelf());
  EXPECT_FALSE(c->ActiveInHierarchy());
  engine.RunFrames(1);
  EXPECT_TRUE(log.empty());

  p->SetActive(true);
  // "h" is missing because its object was switched off by itself, so activating the parent does
  // not reach it.
  EXPECT_EQ(log, (CallLog{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  log.clear();
  engine.RunFrames(1);
  // Phases run across all objects: both Starts come before the first Update, rather than Start and
  // Update object by object.
  EXPECT_EQ(log, (CallLog{"p.Start", "c.Start", "p.Update", "c.Update"}));
}

// Awake and Start are once in a lifetime. The two frames spent inactive add no lines, and coming
// back brings OnEnable and then plain Updates.
TEST_F(LifecycleTest, ReactivationRunsOnlyOnEnableAndInactiveObjectsGetNoUpdate) {
  auto* p = GameObject::Create("P");
  p->AddComponent<Recorder>(log, "p");
  auto* c = GameObject::Create("C", p);
  c->AddComponent<Recorder>(log, "c");
  engine.RunFrames(1);
  log.clear();

  p->SetActive(false);
  engine.RunFrames(2);
  p->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(log, (CallLog{"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable", "p.Update", "c.Update"}));

  // A child switched off by itself stays off while its parent toggles.
  log.clear();
  c->SetActive(false);
  p->SetActive(false);
  p->SetActive(true);
  // The single "c.OnDisable" comes from c's own SetActive(false). Toggling p afterwards finds c
  // already off and leaves it alone.
  EXPECT_EQ(log, (CallLog{"c.OnDisable", "p.OnDisable", "p.OnEnable"}));
}

// Moving an object changes its activity just as SetActive would: under an inactive parent the
// subtree is disabled parent first, and moving it back to the root enables it in the same order.
TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisablesTheMovedSubtree) {
  auto* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  auto* item = GameObject::Create("Item");
  item->AddComponent<Recorder>(log, "i");
  GameObject::Create("Part", item)->AddComponent<Recorder>(log, "part");
  log.clear();
  item->SetParent(shelf);
  EXPECT_EQ(log, (CallLog{"i.OnDisable", "part.OnDisable"}));
  item->SetParent(nullptr);
  EXPECT_EQ(log, (CallLog{"i.OnDisable", "part.OnDisable", "i.OnEnable", "part.OnEnable"}));
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_EQ(GameObject::Find("Item"), item);
}

// Destroying an object from its own Update silences it for the rest of the frame: a2 is later in
// the same phase and gets no Update, nor a LateUpdate. Teardown follows at the end of the frame,
// with both OnDisable calls before the first OnDestroy.
TEST_F(LifecycleTest, DestroyInUpdateStopsTheObjectAtOnceAndTearsItDownAtFrameEnd) {
  auto* a = GameObject::Create("A");
  auto* a1 = a->AddComponent<Recorder>(log, "a1");
  auto* a2 = a->AddComponent<Recorder>(log, "a2");
  // Turned on so that a missing "a2.LateUpdate" means something; by default the recorder would not
  // write it anyway.
  a2->recordLate = true;
  auto* b = GameObject::Create("B")->AddComponent<Recorder>(log, "b");
  Handle<GameObject> ha(a);
  a1->onUpdate = [](Recorder& self) { GameObject::Destroy(self.Owner()); };
  bool seenPending = false;
  // b updates after a, so it sees the state in between: the handle still reads alive, the object
  // is marked as pending, and Find no longer returns it. A true flag also shows that this hook
  // ran.
  b->onUpdate = [&](Recorder&) {
    seenPending = ha.IsAlive() && ha->IsDestroyPending() && GameObject::Find("A") == nullptr;
  };
  log.clear();
  engine.RunFrames(1);
  EXPECT_TRUE(seenPending);
  EXPECT_FALSE(ha.IsAlive());
  EXPECT_EQ(log, (CallLog{"a1.Start", "a2.Start", "b.Start", "a1.Update", "b.Update", "a1.OnDisable", "a2.OnDisable",
                          "a1.OnDestroy", "a2.OnDestroy"}));
}

// a2 was already awake and enabled, so it gets OnDisable and OnDestroy although its Start was
// skipped. No Update follows for either component.
TEST_F(LifecycleTest, DestroyInStartSkipsTheRestOfTheObjectsStarts) {
  auto* a = GameObject::Create("A");
  a->AddComponent<Recorder>(log, "a1")->onStart = [](Recorder& self) { GameObject::Destroy(self.Owner()); };
  a->AddComponent<Recorder>(log, "a2");
  log.clear();
  engine.RunFrames(1);
  EXPECT_EQ(log, (CallLog{"a1.Start", "a1.OnDisable", "a2.OnDisable", "a1.OnDestroy", "a2.OnDestroy"}));
}

TEST_F(LifecycleTest, SecondCopyDestroyingItselfInAwakeKeepsTheFirst) {
  Handle<Recorder> first;
  // Keeps a single instance: the first component to wake stores itself, and a later one finds the
  // handle set and destroys its own object from inside Awake.
  auto keepFirst = [&first](Recorder& self) {
    if (first)
      GameObject::DestroyImmediate(self.Owner());
    else
      first = &self;
  };
  auto* one = GameObject::Create("One");
  Recorder* r1 = nullptr;
  {
    // Waking waits until this scope closes. Without it AddComponent would call Awake before
    // onAwake was assigned, and the hook would not run.
    Engine::ConstructionScope scope(engine);  // as a scene builder would
    r1 = one->AddComponent<Recorder>(log, "k1");
    r1->onAwake = keepFirst;
  }
  auto* two = GameObject::Create("Two");
  Handle<GameObject> hTwo(two);
  {
    Engine::ConstructionScope scope(engine);
    two->AddComponent<Recorder>(log, "k2")->onAwake = keepFirst;
  }
  EXPECT_FALSE(hTwo.IsAlive());
  EXPECT_EQ(first.Get(), r1);
  // k2 was destroyed in Awake before it was enabled, so it gets neither OnEnable nor OnDisable,
  // just OnDestroy.
  EXPECT_EQ(log, (CallLog{"k1.Awake", "k1.OnEnable", "k2.Awake", "k2.OnDestroy"}));
}

// Destroying a component works like destroying an object: it is pending and inactive at once, gets
// no more Updates, and is torn down at the end of the frame, after the sibling's Update. The owner
// and its other components stay.
TEST_F(LifecycleTest, DestroyedComponentStopsAtOnceAndLeavesItsSiblingsAlone) {
  auto* o = GameObject::Create("A");
  auto* a = o->AddComponent<Recorder>(log, "a");
  auto* b = o->AddComponent<Recorder>(log, "b");
  Handle<Recorder> ha(a);
  engine.RunFrames(1);
  log.clear();

  GameObject::Destroy(a);
  EXPECT_TRUE(a->IsDestroyPending());
  EXPECT_FALSE(a->IsActiveAndEnabled());
  engine.RunFrames(1);
  EXPECT_EQ(log, (CallLog{"b.Update", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ha.IsAlive());
  EXPECT_EQ(o->GetComponent<Recorder>(), b);
  EXPECT_EQ(o->Components().size(), 1u);

  // Toggling the object before the frame ends does not bring a pending component back.
  auto* c = o->AddComponent<Recorder>(log, "c");
  log.clear();
  GameObject::Destroy(c);
  o->SetActive(false);
  o->SetActive(true);
  engine.RunFrames(1);
  // c is disabled when the object is switched off and, being pending, is not enabled again. At the
  // frame's end it therefore gets OnDestroy without a second OnDisable. b had started earlier, so
  // it goes straight to Update.
  EXPECT_EQ(log, (CallLog{"b.OnDisable", "c.OnDisable", "b.OnEnable", "b.Update", "c.OnDestroy"}));

  log.clear();
  GameObject::DestroyImmediate(b);
  EXPECT_EQ(log, (CallLog{"b.OnDisable", "b.OnDestroy"}));
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNeitherEnabledNorStartedUntilEnabled) {
  auto* o = GameObject::Create("A");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>(log, "a");
  // Switched off while the object still sleeps, so that the later activation wakes the component
  // without enabling it.
  r->Enabled(false);
  o->SetActive(true);
  engine.RunFrames(1);
  EXPECT_EQ(log, (CallLog{"a.Awake"}));
  r->Enabled(true);
  engine.RunFrames(1);
  r->Enabled(false);
  engine.RunFrames(1);
  r->Enabled(true);
  // Start was postponed to the first frame after enabling and is not repeated by the second one.
  // That last OnEnable has no frame after it, hence no further Update.
  EXPECT_EQ(log, (CallLog{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, AppPauseAndResumeReachOnlyActiveEnabledComponentsOncePerChange) {
  GameObject::Create("A")->AddComponent<Recorder>(log, "a");
  GameObject::Create("D")->AddComponent<Recorder>(log, "d")->Enabled(false);
  auto* inactive = GameObject::Create("I");
  inactive->AddComponent<Recorder>(log, "i");
  inactive->SetActive(false);
  log.clear();
  // The repeated call changes nothing, so "a" hears of the pause once. "d" is disabled and "i"
  // sits on an inactive object, and neither is told.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(true);
  EXPECT_TRUE(engine.ApplicationPaused());
  engine.SetApplicationPaused(false);
  EXPECT_EQ(log, (CallLog{"a.Pause", "a.Resume"}));
}

// OnDestroy is owed only to components that have been awake; this one never was, so it disappears
// without a line.
TEST_F(LifecycleTest, ObjectDestroyedBeforeItWasEverActiveGetsNoCallbacks) {
  auto* o = GameObject::Create("A");
  o->SetActive(false);
  o->AddComponent<Recorder>(log, "a");
  GameObject::Destroy(o);
  engine.RunFrames(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, FreeingTheDyingTreeFromItsOwnOnDestroyIsSafe) {
  auto* root = GameObject::Create("R");
  auto* child = GameObject::Create("C", root);
  Handle<GameObject> hRoot(root), hChild(child);
  // The hook asks for the root's immediate destruction while the root is already being torn down.
  // It must not start a second round: the child's callbacks are expected once each. The handle
  // lets the hook check that the root is still there.
  child->AddComponent<Recorder>(log, "c")->onDestroy = [hRoot](Recorder&) {
    if (hRoot) GameObject::DestroyImmediate(hRoot.Get());
  };
  log.clear();
  GameObject::Destroy(root);
  engine.RunFrames(1);
  EXPECT_FALSE(hRoot.IsAlive());
  EXPECT_FALSE(hChild.IsAlive());
  EXPECT_EQ(log, (CallLog{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(LifecycleTest, EnablingAnExistingComponentInsideARecipeWaitsForTheTree) {
  auto* existing = GameObject::Create("E")->AddComponent<Recorder>(log, "e");
  existing->Enabled(false);
  log.clear();
  engine.GetResources().Register("UIPrefabs/Test/Enabler", [this, existing](GameObject& root) {
    root.AddComponent<Recorder>(log, "new");
    existing->Enabled(true);
    log.push_back("built");
  });
  engine.GetResources().Instantiate(*engine.GetResources().Load("UIPrefabs/Test/Enabler"));
  // "built" appears once because Load alone does not run the recipe; Instantiate does. The
  // existing component was enabled in mid-recipe, yet its OnEnable waits too and comes after the
  // new tree has woken.
  EXPECT_EQ(log, (CallLog{"built", "new.Awake", "new.OnEnable", "e.OnEnable"}));
}

TEST(EngineTeardown, DisablesAndDestroysEverythingIncludingWhatTeardownMakes) {
  CallLog log;
  {
    // The inner block ends the engine's life before the log is compared, so its destructor has
    // written all its lines by then.
    Engine engine;
    auto* a = GameObject::Create("A")->AddComponent<Recorder>(log, "a");
    a->onDestroy = [&log](Recorder&) { GameObject::Create("Z")->AddComponent<Recorder>(log, "z"); };
    auto* keeper = GameObject::Create("K");
    // Made in the active scene after that one is already torn down.
    keeper->AddComponent<Recorder>(log, "k")->onDestroy = [&log](Recorder&) {
      GameObject::Create("Z2")->AddComponent<Recorder>(log, "z2");
    };
    keeper->DontDestroyOnLoad();
    engine.RunFrames(1);
    // Drops the waking and frame lines, leaving just what the destructor causes.
    log.clear();
  }
  // Z lands in the scene being torn down and goes with it.
  EXPECT_EQ(log, (CallLog{"a.OnDisable", "a.OnDestroy", "z.Awake", "z.OnEnable", "z.OnDisable", "z.OnDestroy",
                          "k.OnDisable", "k.OnDestroy", "z2.Awake", "z2.OnEnable", "z2.OnDisable", "z2.OnDestroy"}));
}

}  // namespace

namespace {

// A service made on first use may be added from inside another system's hook.
class AddedLater : public platform::System {
 public:
  int frames = 0;
  void FrameBegin() override { ++frames; }
};
class Filler : public platform::System {};
class AddingSystem : public platform::System {
 public:
  explicit AddingSystem(platform::Engine& e) : engine(e) {}
  // Runs in each frame, so the lookup keeps it from adding a second AddedLater.
  void FrameBegin() override {
    if (!engine.GetSystem<AddedLater>()) engine.AddSystem(std::make_unique<AddedLater>());
  }
  platform::Engine& engine;
};

TEST(EngineSystems, ASystemAddedDuringAHookJoinsFromTheNextFrame) {
  platform::Engine engine;
  // A full vector makes the addition reallocate while the walk is on.
  for (int i = 0; i < 7; ++i) engine.AddSystem(std::make_unique<Filler>());
  engine.AddSystem(std::make_unique<AddingSystem>(engine));
  engine.RunFrames(3);
  ASSERT_NE(engine.GetSystem<AddedLater>(), nullptr);
  // AddedLater is made during frame 1 and hears FrameBegin in frames 2 and 3, which makes 2.
  // Joining the walk in progress would give 3.
  EXPECT_EQ(engine.GetSystem<AddedLater>()->frames, 2);
}

}  // namespace
