/*
 * Checks that a handle to a game object or component reads empty once its target is gone, whether
 * that was destroyed at once, at the end of a frame, along with a parent or together with its
 * engine. It also covers conversion to a base type and reading through a type that is only
 * declared where the read happens.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "tests/platform/core/recorder.h"

using namespace platform;
using platform::testkit::CallLog;
using platform::testkit::Recorder;

namespace {

class HandleTest : public ::testing::Test {
 protected:
  // Declared before the engine so that it is destroyed after it and outlasts the components that
  // were given it.
  CallLog log;
  Engine engine;
};

TEST_F(HandleTest, ReadsEmptyOnceTheTargetIsGoneEvenWhenItsSlotIsReused) {
  auto* a = GameObject::Create("A");
  Handle<GameObject> ha(a);
  EXPECT_TRUE(ha.IsAlive());
  EXPECT_EQ(ha.Get(), a);
  EXPECT_EQ(ha->Name(), "A");
  GameObject::DestroyImmediate(a);
  EXPECT_FALSE(ha);
  EXPECT_EQ(ha.Get(), nullptr);
  EXPECT_TRUE(ha.IsSet());  // it did point somewhere

  // Objects made afterwards reuse freed slots; the old handle stays empty.
  for (int i = 0; i < 4; ++i) {
    Handle<GameObject> fresh(GameObject::Create("B"));
    EXPECT_TRUE(fresh.IsAlive());
    EXPECT_FALSE(ha.IsAlive());
    // Must hold even where the new object took the old one's slot: a slot alone does not make two
    // handles equal.
    EXPECT_FALSE(fresh == ha);
  }
  ha.Reset();
  EXPECT_FALSE(ha.IsSet());
  EXPECT_TRUE(Handle<GameObject>() == Handle<GameObject>(nullptr));
}

#ifndef NDEBUG
// A dead handle read through -> or * is a programmer error: a debug build
// stops there, naming it, instead of crashing later on a null pointer.
TEST(HandleDeathTest, DereferencingADeadHandleStopsADebugBuild) {
  // This style runs the test afresh in a new process instead of continuing from a bare fork, which
  // matters once threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Engine engine;
        auto* a = GameObject::Create("A");
        Handle<GameObject> ha(a);
        GameObject::DestroyImmediate(a);
        (void)ha->Name();
      },
      "target is gone");
  EXPECT_DEATH(
      {
        Handle<GameObject> never;
        (void)(*never).Name();
      },
      "target is gone");
}
#endif

TEST_F(HandleTest, ComponentHandlesFollowTheComponentAndConvertToTheirBase) {
  auto* o = GameObject::Create("A");
  Handle<Recorder> hr(o->AddComponent<Recorder>(log, "a"));
  Handle<Component> hc = hr;
  // The cast comes first because a base part need not share the address of the whole object.
  EXPECT_EQ(hc.Get(), static_cast<Component*>(hr.Get()));
  EXPECT_TRUE(hc == Handle<Component>(hr.Get()));
  // Only asks for destruction, unlike DestroyImmediate, so the handle stays alive until the frame
  // has run.
  GameObject::Destroy(hr.Get());
  EXPECT_TRUE(hr.IsAlive());  // until the end of the frame
  engine.RunFrames(1);
  EXPECT_FALSE(hr.IsAlive());
  EXPECT_FALSE(hc.IsAlive());
  EXPECT_TRUE(Handle<Component>(hr).IsSet());  // an empty handle converts with its id
}

TEST_F(HandleTest, ChildrenAndComponentsOfADestroyedObjectReadEmptyToo) {
  auto* root = GameObject::Create("Root");
  // Builds Root, Mid, Leaf as a chain. Only Root is destroyed, two levels above the handle's
  // target.
  auto* leaf = GameObject::Create("Leaf", GameObject::Create("Mid", root));
  Handle<GameObject> hLeaf(leaf);
  Handle<Recorder> hComp(leaf->AddComponent<Recorder>(log, "leaf"));
  GameObject::Destroy(root);
  engine.RunFrames(1);
  EXPECT_FALSE(hLeaf.IsAlive());
  EXPECT_FALSE(hComp.IsAlive());
}

}  // namespace

namespace platform::testkit {
// Name and namespace must match the declaration used by the function below, or the two would be
// different types and the call would not link.
class Opaque : public Component {};
Opaque* PeekThroughDeclaration(const Handle<Opaque>& handle);
}  // namespace platform::testkit

namespace {

TEST_F(HandleTest, CodeThatOnlyDeclaresTheTargetTypeCanStillReadTheHandle) {
  using platform::testkit::Opaque;
  auto* o = GameObject::Create("A");
  Handle<Opaque> h(o->AddComponent<Opaque>());
  EXPECT_EQ(platform::testkit::PeekThroughDeclaration(h), h.Get());
  GameObject::DestroyImmediate(o);
  EXPECT_EQ(platform::testkit::PeekThroughDeclaration(h), nullptr);
}

TEST(HandleAcrossEngines, AHandleOutlivingItsEngineReadsEmpty) {
  Handle<GameObject> kept;
  {
    Engine engine;
    kept = GameObject::Create("Gone");
    EXPECT_TRUE(kept.IsAlive());
  }
  // An object of the new engine may take the place the old one had, and the kept handle must not
  // mistake it for its own.
  Engine next;
  GameObject::Create("New");
  EXPECT_FALSE(kept.IsAlive());
}

}  // namespace
