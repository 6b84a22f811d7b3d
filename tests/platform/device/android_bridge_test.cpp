/*
 * Checks permission requests, toasts and build version on two bridges that need no device: one
 * takes its answers from Settings, the other is answered by the test itself. Each is added to an
 * Engine as a system, and Answers writes down what the request callbacks report. An answer arrives
 * in a later frame, never inside RequestPermission or the function that gives the answer, so the
 * tests run frames before they read a result. Toasts are shown one by one and timed in real
 * seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/desktop_android_bridge.h"
#include "platform/device/fake_android_bridge.h"
#include "platform/settings/settings.h"

using namespace platform;

namespace {

constexpr const char* kNotifications = "android.permission.POST_NOTIFICATIONS";

// Collects the answers a request gets, as "granted:<name>" / "denied:<name>".
struct Answers {
  std::vector<std::string> got;
  // The callbacks hold this, so the Answers object must neither move nor die while a request may
  // still be answered.
  PermissionCallbacks Callbacks() {
    return {[this](const std::string& p) { got.push_back("granted:" + p); },
            [this](const std::string& p) { got.push_back("denied:" + p); }};
  }
};

class DesktopAndroidBridgeTest : public ::testing::Test {
 protected:
  // The settings are loaded before the bridge is built, so they are in place whenever it reads
  // them. The engine owns the bridge, so the reference is good only while the engine lives.
  DesktopAndroidBridge& Make(const char* settingsJson = "{}") {
    Settings::Of(engine).LoadText(settingsJson, "test");
    return *engine.AddSystem(std::make_unique<DesktopAndroidBridge>(engine));
  }
  // Declared before engine and therefore destroyed after it, so a request still open at teardown
  // does not outlive the object its callbacks point to.
  Answers answers;
  Engine engine;
};

TEST_F(DesktopAndroidBridgeTest, AnswerArrivesOnALaterFrameNeverDuringTheRequest) {
  // Asked from inside a frame, as game code asks; the answer must not come in that frame.
  struct Asker : Component {
    Answers* answers;
    int askedAt = -1;
    std::vector<int> answeredAt;
    void Start() override {
      askedAt = static_cast<int>(Engine::Current().GetTime().FrameCount());
      // Find returns the bridge that Make added to the engine. The denied callback is null because
      // the settings used here lead to a grant.
      AndroidBridge::Find()->RequestPermission(
          kNotifications, {[this](const std::string&) {
                             answeredAt.push_back(static_cast<int>(Engine::Current().GetTime().FrameCount()));
                           },
                           nullptr});
    }
  };
  // Even a delay of 0 costs a frame: Start asks in the first one and the callback runs in the
  // second.
  auto& bridge = Make(R"({"android": {"permissions": {"answer_delay_seconds": 0}}})");
  auto* asker = GameObject::Create("Asker")->AddComponent<Asker>();
  engine.RunFrames(1);
  EXPECT_TRUE(asker->answeredAt.empty());
  engine.RunFrames(1);
  ASSERT_EQ(asker->answeredAt.size(), 1u);
  EXPECT_GT(asker->answeredAt[0], asker->askedAt);
  EXPECT_TRUE(bridge.HasPermission(kNotifications));
}

TEST_F(DesktopAndroidBridgeTest, AnswersComeFromTheSettings) {
  struct Case {
    const char* settings;
    const char* expected;
  };
  // An entry for the permission under "answers" beats "default_answer", and with neither the
  // answer is granted. An unknown word such as "maybe" counts as denied.
  const Case cases[] = {
      {"{}", "granted"},
      {R"({"android": {"permissions": {"default_answer": "denied"}}})", "denied"},
      {R"({"android": {"permissions": {"answers": {"android.permission.POST_NOTIFICATIONS": "denied"}}}})", "denied"},
      {R"({"android": {"permissions": {"default_answer": "denied",
           "answers": {"android.permission.POST_NOTIFICATIONS": "granted"}}}})",
       "granted"},
      {R"({"android": {"permissions": {"default_answer": "maybe"}}})", "denied"},
      {R"({"android": {"permissions": {"default_answer": "prompt"}}})", "denied"},  // no prompt installed
  };
  for (const auto& c : cases) {
    // An engine of its own for each case keeps a permission granted in one from showing up in the
    // next.
    Engine caseEngine;
    Settings::Of(caseEngine).LoadText(c.settings, "test");
    auto* bridge = caseEngine.AddSystem(std::make_unique<DesktopAndroidBridge>(caseEngine));
    Answers got;
    bridge->RequestPermission(kNotifications, got.Callbacks());
    caseEngine.RunSeconds(0.5);
    // Comparing the whole list also proves that exactly one callback ran, once.
    EXPECT_EQ(got.got, (std::vector<std::string>{std::string(c.expected) + ":" + kNotifications})) << c.settings;
    EXPECT_EQ(bridge->HasPermission(kNotifications), std::string(c.expected) == "granted");
  }
}

TEST_F(DesktopAndroidBridgeTest, AnswerWaitsTheConfiguredDelay) {
  auto& bridge = Make(R"({"android": {"permissions": {"answer_delay_seconds": 1.0}}})");
  bridge.RequestPermission(kNotifications, answers.Callbacks());
  // The two runs reach 0.9 s and 1.1 s, one on each side of the 1 s delay.
  engine.RunSeconds(0.9);
  EXPECT_TRUE(answers.got.empty());
  engine.RunSeconds(0.2);
  EXPECT_EQ(answers.got.size(), 1u);
}

TEST_F(DesktopAndroidBridgeTest, AlreadyGrantedPermissionIsGrantedAgain) {
  auto& bridge = Make(R"({"android": {"permissions": {"granted": ["android.permission.POST_NOTIFICATIONS"],
                                                         "default_answer": "denied"}}})");
  EXPECT_TRUE(bridge.HasPermission(kNotifications));
  EXPECT_FALSE(bridge.HasPermission("android.permission.CAMERA"));
  // The default answer is "denied", so a grant here can come only from the permission already
  // being held.
  bridge.RequestPermission(kNotifications, answers.Callbacks());
  engine.RunSeconds(0.5);
  EXPECT_EQ(answers.got, (std::vector<std::string>{std::string("granted:") + kNotifications}));
}

TEST_F(DesktopAndroidBridgeTest, PromptAnswersOnceAndOnALaterFrame) {
  auto& bridge = Make(R"({"android": {"permissions": {"default_answer": "prompt"}}})");
  std::function<void(bool)> answer;
  std::string asked;
  // The responder is stored instead of called, like a dialog left open. The 2 s that follow show
  // that an open prompt does not fall back to an answer by itself.
  bridge.SetPermissionPrompt([&](const std::string& permission, std::function<void(bool)> respond) {
    asked = permission;
    answer = std::move(respond);
  });
  bridge.RequestPermission(kNotifications, answers.Callbacks());
  engine.RunSeconds(2);
  EXPECT_EQ(asked, kNotifications);
  EXPECT_TRUE(answers.got.empty());  // the player has not decided yet
  // The first call decides. It only sets the answer up for the next frame, which is why the list
  // is still empty after both calls.
  answer(false);
  answer(true);  // a second tap on the dialog changes nothing
  EXPECT_TRUE(answers.got.empty());
  engine.RunFrames(1);
  EXPECT_EQ(answers.got, (std::vector<std::string>{std::string("denied:") + kNotifications}));
  engine.RunFrames(5);
  EXPECT_EQ(answers.got.size(), 1u);
}

TEST(DesktopAndroidBridgePrompt, AnsweringAfterTheBridgeIsGoneIsHarmless) {
  std::function<void(bool)> answer;
  {
    Engine engine;
    // The dotted name reaches the same value that the JSON texts above write as nested objects.
    Settings::Of(engine).Set("android.permissions.default_answer", "prompt");
    auto* bridge = engine.AddSystem(std::make_unique<DesktopAndroidBridge>(engine));
    bridge->SetPermissionPrompt([&](const std::string&, std::function<void(bool)> respond) { answer = respond; });
    // No frame runs here, so the check on answer below can pass only if the prompt is called
    // during the request itself.
    bridge->RequestPermission(kNotifications, {});
  }
  ASSERT_TRUE(answer);
  // The bridge and its engine are destroyed by now, so the responder has to detect that and do
  // nothing.
  answer(true);
}

TEST_F(DesktopAndroidBridgeTest, BuildVersionComesFromTheSettings) {
  auto& bridge = Make(R"({"android": {"build": {"sdk_int": 30, "release": "11"}}})");
  EXPECT_EQ(bridge.BuildVersionSdkInt(), 30);
  EXPECT_EQ(bridge.BuildVersionRelease(), "11");
}

TEST_F(DesktopAndroidBridgeTest, ToastsShowOneAfterAnotherInRealTime) {
  auto& bridge = Make();
  EXPECT_FALSE(bridge.CurrentToast());
  engine.GetTime().TimeScale(0);  // the no-internet panel freezes the game and still shows toasts
  bridge.ShowToast("Retry...");
  bridge.ShowToast("Wait...", ToastLength::Long);
  ASSERT_TRUE(bridge.CurrentToast());
  EXPECT_EQ(bridge.CurrentToast()->text, "Retry...");
  EXPECT_FLOAT_EQ(bridge.CurrentToast()->remainingSeconds, 2.0f);
  engine.RunSeconds(1);
  EXPECT_NEAR(bridge.CurrentToast()->remainingSeconds, 1.0f, 0.02f);
  engine.RunSeconds(1.5);
  ASSERT_TRUE(bridge.CurrentToast());
  EXPECT_EQ(bridge.CurrentToast()->text, "Wait...");
  // After 1 + 1.5 s the short toast has used its 2 s and the long one has run for 0.5 s. With 3 s
  // left it lasts 3.5 s in all, so another 3.1 s clears it.
  EXPECT_NEAR(bridge.CurrentToast()->remainingSeconds, 3.0f, 0.02f);
  engine.RunSeconds(3.1);
  EXPECT_FALSE(bridge.CurrentToast());
}

TEST(ToastQueue, AFloodOfToastsIsCut) {
  ToastQueue toasts;
  // Twenty are more than the queue keeps: the number waiting stops at kMaxWaiting, and the first
  // toast stays on show.
  for (int i = 0; i < 20; ++i) toasts.Show("t" + std::to_string(i), 2);
  EXPECT_EQ(toasts.Waiting(), ToastQueue::kMaxWaiting);
  EXPECT_EQ(toasts.Current()->text, "t0");
}

TEST(FakeAndroidBridge, TestAnswersRequestsAndTheAnswerComesNextFrame) {
  Engine engine;
  auto* bridge = engine.AddSystem(std::make_unique<FakeAndroidBridge>(engine));
  // The release is text, not a number, as "12L" shows.
  bridge->SetBuildVersion(32, "12L");
  EXPECT_EQ(AndroidBridge::Find()->BuildVersionRelease(), "12L");
  Answers answers;
  bridge->RequestPermission(kNotifications, answers.Callbacks());
  bridge->RequestPermission("android.permission.CAMERA", answers.Callbacks());
  EXPECT_EQ(bridge->PendingRequests(), (std::vector<std::string>{kNotifications, "android.permission.CAMERA"}));
  engine.RunSeconds(1);
  EXPECT_TRUE(answers.got.empty());  // nobody answered
  // Answer tells whether such a request was pending, so it is false for a permission nobody asked
  // for. On true the callback still waits for the next frame.
  EXPECT_TRUE(bridge->Answer(kNotifications, true));
  EXPECT_FALSE(bridge->Answer("android.permission.RECORD_AUDIO", true));
  EXPECT_TRUE(answers.got.empty());
  engine.RunFrames(1);
  // The camera request was never answered, so it adds nothing to the list.
  EXPECT_EQ(answers.got, (std::vector<std::string>{std::string("granted:") + kNotifications}));
  EXPECT_TRUE(bridge->HasPermission(kNotifications));
  bridge->ShowToast("hello");
  EXPECT_EQ(bridge->Toasts(), (std::vector<std::string>{"hello"}));
}

}  // namespace
