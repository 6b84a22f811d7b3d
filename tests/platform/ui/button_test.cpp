/*
 * Sends pointer input to one 300 x 120 button and checks which click handlers run, in what order,
 * and how the button looks while pressed, released and disabled. Persistent handlers run before
 * runtime ones and survive RemoveAllListeners.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_test_scene.h"

namespace platform::ui {
namespace {

using testing::UiTest;

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    face = Box("Button", nullptr, {0, 0}, {300, 120});
    button = face->Owner()->AddComponent<Button>();
  }
  Image* face = nullptr;
  Button* button = nullptr;
  std::vector<std::string> calls;
};

TEST_F(ButtonTest, RemoveAllListenersKeepsSceneBoundHandlers) {
  button->OnClick().AddListener([this] { calls.push_back("runtime1"); });
  // Added second but called first: persistent handlers go ahead of runtime ones, which keep their
  // own order.
  button->OnClick().AddPersistentListener([this] { calls.push_back("scene"); });
  button->OnClick().AddListener([this] { calls.push_back("runtime2"); });
  Tap(Screen({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "runtime1", "runtime2"}));

  button->OnClick().RemoveAllListeners();
  EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
  EXPECT_EQ(button->OnClick().PersistentListenerCount(), 1u);
  calls.clear();
  Tap(Screen({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
}

TEST_F(ButtonTest, HandlersOfDeadOwnersAndHandlersRemovedMidClickAreSkipped) {
  GameObject* owner = GameObject::Create("Owner");
  auto* ownerComponent = owner->AddComponent<Component>();
  // Declared ahead of the first handler, which captures it by reference; the real id is assigned
  // only when the second handler is added below.
  ListenerId second = 0;
  button->OnClick().AddListener([&] {
    calls.push_back("first");
    button->OnClick().RemoveListener(second);
    // A handler added during a click waits for the next one. The first tap therefore gives only
    // "first", and the second gives "first" and the one "added" that the first tap left behind.
    button->OnClick().AddListener([&] { calls.push_back("added"); });
  });
  second = button->OnClick().AddListener([&] { calls.push_back("second"); });
  button->OnClick().AddListener(*ownerComponent, [&] { calls.push_back("owned"); });
  GameObject::DestroyImmediate(owner);

  Tap(Screen({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  Tap(Screen({0, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(ButtonTest, PressFeedbackRunsWhileTheGameIsPaused) {
  auto* rt = button->GetComponent<RectTransform>();
  // With game time stopped, the scale can reach its target only if the animation runs on unscaled
  // time.
  engine.GetTime().TimeScale(0);
  ui.PointerDown(Screen({0, 0}));
  EXPECT_EQ(face->TransitionTint(), button->Colors().pressed);
  engine.RunFrames(20);
  EXPECT_NEAR(rt->VisualScale(), button->PressedScale(), 1e-3f);
  EXPECT_NEAR(rt->ScreenRect().width, 300 * button->PressedScale(), 0.5f);

  ui.PointerUp(Screen({0, 0}));
  engine.RunFrames(20);
  EXPECT_NEAR(rt->VisualScale(), 1, 1e-3f);
  EXPECT_EQ(face->TransitionTint(), button->Colors().normal);
  // The press changes the visual scale alone, so the transform's own scale stays free for other
  // code.
  EXPECT_EQ(rt->Owner()->GetTransform().LocalScale(), (Vec3{1, 1, 1}));

  button->Interactable(false);
  EXPECT_EQ(face->TransitionTint(), button->Colors().disabled);
  ui.PointerDown(Screen({0, 0}));
  EXPECT_FALSE(button->IsPressed());
  ui.PointerUp(Screen({0, 0}));
}

}  // namespace
}  // namespace platform::ui
