#pragma once
// The drink-making scene in a fresh engine on the virtual clock, with the
// SDKs and the vibration plugin replaced by fakes that record their calls,
// and small helpers to press controls and find objects by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ads_control.h"
#include "content/gameplay/content.h"
#include "core/event_dispatcher.h"
#include "core/player_prefs_save.h"
#include "gameplay/game_play.h"
#include "gameplay/water_color.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/local_clock.h"
#include "platform/device/fake_vibration.h"
#include "platform/log/log.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/sdk_services.h"
#include "platform/ui/ui_event_system.h"
#include "tests/support/scene_objects.h"

namespace gameplay_testing {

class GameplaySceneTest : public ::testing::Test {
 protected:
  static constexpr const char* kAdEligible = "af_inters_ad_eligible";

  GameplaySceneTest() {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    engine.SetClock(std::make_unique<platform::ManualLocalClock>(platform::LocalDateTime{2026, 3, 1, 10, 0, 0}));
    ui = &platform::ui::UiEventSystem::Install(engine);
    auto& sdk = platform::sdk::SdkServices::Of(engine);
    auto fakeAttribution = std::make_unique<platform::sdk::FakeAttribution>();
    attribution = fakeAttribution.get();
    sdk.SetAttribution(std::move(fakeAttribution));
    auto fakeAnalytics = std::make_unique<platform::sdk::FakeAnalytics>();
    analytics = fakeAnalytics.get();
    sdk.SetAnalytics(std::move(fakeAnalytics));
    vibration = engine.AddSystem(std::make_unique<platform::FakeVibration>(engine));
    content::gameplay::RegisterGamePlay(engine);
  }
  ~GameplaySceneTest() override { platform::Log::SetMinimumLevel(platform::LogLevel::Info); }

  // Opens the scene; `tutorialDone` is the stored tutorial flag beforehand.
  void Open(bool tutorialDone = true) {
    PlayerPrefsSave::IsFinishTutorial(tutorialDone);
    ASSERT_TRUE(engine.LoadSceneNow(Scrips::V2::GamePlay::kSceneName));
    engine.RunFrames(1);
    game = Scrips::V2::GamePlay::Live();
    ASSERT_NE(game, nullptr);
  }
  // Open, wait for the pile (IsStep1), press Done and let the tap panel slide in.
  void OpenAndPressDone(bool tutorialDone = true) {
    Open(tutorialDone);
    RunUntil([&] { return game->IsStep1(); });
    game->HandleButtonDone();
    engine.RunSeconds(0.4);
  }

  // By name, or by a path "Parent/Child" whose first part is found by name.
  platform::GameObject* Object(const std::string& name) { return test_support::FindObject(engine, name); }
  template <class T>
  T* Component(const std::string& name) {
    platform::GameObject* o = Object(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Shown(const std::string& name) { return test_support::Shown(engine, name); }

  // Presses where a player would; false when the control cannot be pressed there.
  bool Down(const std::string& name) { return finger.Down(name); }
  void Up() { finger.Up(); }
  bool Click(const std::string& name) { return finger.Click(name); }
  void Hold(const std::string& name, double seconds) {
    ASSERT_TRUE(Down(name)) << name;
    engine.RunSeconds(seconds);
    Up();
  }

  template <class Fn>
  void RunUntil(Fn done, double maxSeconds = 10) {
    for (double t = 0; t < maxSeconds && !done(); t += 1.0 / 60) engine.RunFrames(1);
    ASSERT_TRUE(done()) << "still waiting after " << maxSeconds << " s";
  }

  size_t AdRequests() const { return attribution->Calls().Find("SendEvent").size(); }
  size_t Events(const std::string& name) const {
    size_t n = 0;
    for (const auto& call : attribution->Calls().Find("SendEvent"))
      if (call.args.at(0) == name) ++n;
    return n;
  }

  platform::Engine engine;
  test_support::Finger finger{engine};
  platform::ui::UiEventSystem* ui = nullptr;
  platform::sdk::FakeAttribution* attribution = nullptr;
  platform::sdk::FakeAnalytics* analytics = nullptr;
  platform::FakeVibration* vibration = nullptr;
  Scrips::V2::GamePlay* game = nullptr;
};

}  // namespace gameplay_testing
