/*
 * Checks a link by which code that knows only an interface reaches the component implementing it.
 * Board registers itself on waking, Live returns the latest provider, and once that provider is
 * destroyed Live returns null.
 */
#include "core/upward_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using platform::GameObject;

// A lower layer's view of a higher layer's component.
class Notices : public Scrips::GameManagement::UpwardLink<Notices> {
 public:
  virtual void Say(const std::string& text) = 0;

 protected:
  // Protected and not virtual, so nobody can delete a component through a Notices pointer.
  ~Notices() = default;
};

class Board : public platform::Component, public Notices {
 public:
  std::vector<std::string> said;
  void Say(const std::string& text) override { said.push_back(text); }
  // Registering in Awake makes the board reachable as soon as AddComponent returns, which the
  // tests rely on.
  void Awake() override { Provide(*this, *this); }
};

class UpwardLinkTest : public ::testing::Test {
 protected:
  platform::Engine engine;
};

TEST_F(UpwardLinkTest, TheLowerLayerReachesTheLastProviderWhileItLives) {
  EXPECT_EQ(Notices::Live(), nullptr);
  auto* first = GameObject::Create("First")->AddComponent<Board>();
  ASSERT_EQ(Notices::Live(), first);
  Notices::Live()->Say("ready");
  EXPECT_EQ(first->said, std::vector<std::string>{"ready"});
  auto* second = GameObject::Create("Second")->AddComponent<Board>();
  EXPECT_EQ(Notices::Live(), second);
}

TEST_F(UpwardLinkTest, ADestroyedProviderReadsAsAbsentNotDangling) {
  GameObject* owner = GameObject::Create("Board");
  owner->AddComponent<Board>();
  GameObject::Destroy(owner);
  // The frame lets the destroy be carried through before the lookup.
  engine.RunFrames(1);
  EXPECT_EQ(Notices::Live(), nullptr);
  // A new one in its place is reached, not the freed one.
  auto* next = GameObject::Create("Next")->AddComponent<Board>();
  EXPECT_EQ(Notices::Live(), next);
}

}  // namespace
