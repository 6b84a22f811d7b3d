/*
 * Covers recipes registered under a path, the templates that Load returns for them, and the object
 * trees that Instantiate builds. A recipe is a function that fills in a root object; it runs for
 * the template's prototype, which stays asleep, and again for each instance. The fixture registers
 * one recipe that many tests share, and Recorder lines show when instances wake.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/recorder.h"
#include "tests/support/log_capture.h"

using namespace platform;
using platform::testkit::CallLog;
using platform::testkit::LogCapture;
using platform::testkit::Recorder;

namespace {

// The default of 1 differs from the 3 and 9 set by the recipes, so a test can tell that a recipe
// has run.
class Cup : public Component {
 public:
  int size = 1;
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.GetResources().Register("UIPrefabs/GroupButton/ButtonCup", [](GameObject& root) {
      root.AddComponent<Cup>()->size = 3;
      GameObject::Create("Icon", &root);
      GameObject::Create("Lock", &root)->SetActive(false);
    });
  }
  Resources& resources() { return engine.GetResources(); }
  // Comes before the engine so that it is destroyed later; recorders still write to it while the
  // engine is torn down.
  CallLog log;
  Engine engine;
};

TEST_F(ResourcesTest, LoadFindsTheTemplateByPathAndNamesInstancesAfterItsLastPart) {
  Template* t = resources().Load("UIPrefabs/GroupButton/ButtonCup");
  ASSERT_NE(t, nullptr);
  // Loading a path twice gives the same Template object, not a copy.
  EXPECT_EQ(t, resources().Load("UIPrefabs/GroupButton/ButtonCup"));
  EXPECT_EQ(t->Path(), "UIPrefabs/GroupButton/ButtonCup");
  EXPECT_EQ(t->Name(), "ButtonCup");
  EXPECT_TRUE(resources().Has("UIPrefabs/GroupButton/ButtonCup"));
  ASSERT_NE(t->GetComponent<Cup>(), nullptr);
  EXPECT_EQ(t->GetComponent<Cup>()->size, 3);
  EXPECT_FALSE(t->GetComponent<Cup>()->IsAwake());    // the prototype never wakes
  EXPECT_EQ(GameObject::Find("ButtonCup"), nullptr);  // nor is it in any scene
}

TEST_F(ResourcesTest, EveryInstanceIsAFreshTreeUnderTheGivenParentOrAtTheRoot) {
  Template* t = resources().Load("UIPrefabs/GroupButton/ButtonCup");
  auto* panel = GameObject::Create("Panel");
  GameObject* a = resources().Instantiate(*t, panel);
  GameObject* b = resources().Instantiate(*t);
  ASSERT_NE(a, b);
  EXPECT_EQ(a->Parent(), panel);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(a->Path(), "Panel/ButtonCup");
  EXPECT_EQ(a->ChildCount(), 2u);
  EXPECT_NE(a->FindChild("Icon"), b->FindChild("Icon"));
  EXPECT_FALSE(a->FindChild("Lock")->ActiveSelf());
  // Instances share no components: after a is changed to 7, b still has the recipe's 3.
  a->GetComponent<Cup>()->size = 7;
  EXPECT_EQ(b->GetComponent<Cup>()->size, 3);
  EXPECT_TRUE(a->GetComponent<Cup>()->IsAwake());

  // This overload also places the new root, here at (1, 2, 0) with a rotation of 90.
  GameObject* placed = resources().Instantiate(*t, Vec3{1, 2, 0}, 90.f, panel);
  EXPECT_EQ(placed->GetTransform().Position(), (Vec3{1, 2, 0}));
  EXPECT_FLOAT_EQ(placed->GetTransform().Rotation(), 90.f);
}

TEST_F(ResourcesTest, InstanceUnderAnInactiveParentSleepsUntilActivated) {
  resources().Register("UIPrefabs/Test/Sleeper", [this](GameObject& root) { root.AddComponent<Recorder>(log, "s"); });
  auto* pool = GameObject::Create("Pool");
  pool->SetActive(false);
  GameObject* made = resources().Instantiate(*resources().Load("UIPrefabs/Test/Sleeper"), pool);
  EXPECT_TRUE(log.empty());
  // Leaving the inactive pool for the root makes the object active in the hierarchy, so the move
  // itself runs the first Awake and OnEnable.
  made->SetParent(nullptr);
  EXPECT_EQ(log, (CallLog{"s.Awake", "s.OnEnable"}));
}

TEST_F(ResourcesTest, ReRegisteringAPathKeepsLoadedTemplatesValid) {
  Template* t = resources().Load("UIPrefabs/GroupButton/ButtonCup");
  // Asking for the prototype gets it built from the first recipe, so the checks below show that it
  // is replaced as well.
  ASSERT_NE(t->Prototype(), nullptr);
  resources().Register("UIPrefabs/GroupButton/ButtonCup", [](GameObject& root) { root.AddComponent<Cup>()->size = 9; });
  EXPECT_EQ(resources().Load("UIPrefabs/GroupButton/ButtonCup"), t);
  EXPECT_EQ(t->GetComponent<Cup>()->size, 9);
  // The second recipe adds no children, so an instance has 0 of them instead of the 2 made by the
  // first.
  EXPECT_EQ(resources().Instantiate(*t)->ChildCount(), 0u);
}

TEST_F(ResourcesTest, UnknownPathIsLoggedAndReadsAsNothing) {
  LogCapture capture;
  // An unknown path yields null plus an error line naming it, so callers have to check before they
  // dereference the result.
  EXPECT_EQ(resources().Load("UIPrefabs/Missing/Thing"), nullptr);
  EXPECT_TRUE(capture.Has("UIPrefabs/Missing/Thing", LogLevel::Error));
  EXPECT_FALSE(resources().Has("UIPrefabs/Missing/Thing"));
}

// The inner Instantiate runs inside the outer recipe, so its tree does not wake when its own
// recipe ends. Both wait until the outer recipe has returned, and then wake parent first.
TEST_F(ResourcesTest, NestedTemplatesWakeTogetherWhenTheOuterTreeIsDone) {
  resources().Register("UIPrefabs/Test/Inner", [this](GameObject& root) { root.AddComponent<Recorder>(log, "inner"); });
  resources().Register("UIPrefabs/Test/Outer", [this](GameObject& root) {
    root.AddComponent<Recorder>(log, "outer");
    engine.GetResources().Instantiate(*engine.GetResources().Load("UIPrefabs/Test/Inner"), &root);
    log.push_back("outer built");
  });
  GameObject* outer = resources().Instantiate(*resources().Load("UIPrefabs/Test/Outer"));
  EXPECT_EQ(outer->FindChild("Inner")->Name(), "Inner");
  EXPECT_EQ(log, (CallLog{"outer built", "outer.Awake", "outer.OnEnable", "inner.Awake", "inner.OnEnable"}));
}

}  // namespace
