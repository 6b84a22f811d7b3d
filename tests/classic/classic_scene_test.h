/*
 * Gives the classic tests a shared fixture and a log collector. The fixture's constructor puts the
 * clock, input, UI, fakes and content into the engine, and Open then picks the level, loads the
 * scene and fills in `manager`. Tests drive the screen through the finger and the engine's time,
 * and read the results from the manager or the fakes. Log level and sink are shared by the
 * process, so both types set them on entry and put them to a known value on exit.
 */
#pragma once
// The classic screen in a fresh engine on the virtual clock, with the SDKs
// and the vibration plugin replaced by fakes that record their calls, and
// helpers to open a level, find objects and press controls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads_control.h"
#include "classic/drink_manager.h"
#include "classic/glass_manager.h"
#include "classic/manager.h"
#include "classic/ui_manager.h"
#include "content/classic/classic_content.h"
#include "content/shell/services_content.h"
#include "core/player_prefs_save.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/local_clock.h"
#include "platform/device/fake_vibration.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/sdk_services.h"
#include "platform/ui/ui_event_system.h"
#include "tests/support/scene_objects.h"

namespace classic_testing {

// A fixed date and time, so that no result depends on the day the tests run.
inline constexpr platform::LocalDateTime kStart{2026, 3, 1, 10, 0, 0};

// Warnings and errors logged while it lives.
class LogLines {
 public:
  LogLines() {
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    // The sink captures `this`, so the object must stay where it is until the destructor removes
    // the sink; copying is deleted for that reason.
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
      if (level != platform::LogLevel::Info) lines.emplace_back(line);
    });
  }
  ~LogLines() {
    platform::Log::SetSink(nullptr);
    // Goes back to Error, the level ClassicTest sets, since a LogLines lives inside a test body
    // and ends before the fixture does.
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  int Count(std::string_view part) const {
    int n = 0;
    // Adds one for each line that contains the part, however often it occurs in that line.
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
};

class ClassicTest : public ::testing::Test {
 protected:
  ClassicTest() {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    auto manualClock = std::make_unique<platform::ManualLocalClock>(kStart);
    // The raw pointer is taken before the move hands ownership to the engine; the attribution fake
    // below is treated the same way.
    clock = manualClock.get();
    engine.SetClock(std::move(manualClock));
    ui = &platform::ui::UiEventSystem::Install(engine);
    input = engine.AddSystem(std::make_unique<platform::Input>(engine));
    auto& sdk = platform::sdk::SdkServices::Of(engine);
    auto fakeAttribution = std::make_unique<platform::sdk::FakeAttribution>();
    attribution = fakeAttribution.get();
    sdk.SetAttribution(std::move(fakeAttribution));
    sdk.SetAnalytics(std::make_unique<platform::sdk::FakeAnalytics>());
    vibration = engine.AddSystem(std::make_unique<platform::FakeVibration>(engine));
    content::RegisterServicesContent(engine);
    content::RegisterClassic(engine);
  }
  ~ClassicTest() override { platform::Log::SetMinimumLevel(platform::LogLevel::Info); }

  // Opens the classic screen on `level`; runs its first frame.
  void Open(int level, bool drink) {
    // A failed assertion leaves Open but not the calling test, which then goes on with `manager`
    // as it was.
    ASSERT_EQ(content::ApplyClassicLaunch(engine, level, drink), "Classic");
    ASSERT_TRUE(engine.LoadSceneNow("Classic"));
    engine.RunFrames(1);
    // Read anew at each Open, so a test that opens a second level works with the screen now
    // loaded.
    manager = Manager::instance();
    ASSERT_NE(manager, nullptr);
  }

  platform::GameObject* Object(const std::string& name) { return test_support::FindObject(engine, name); }
  bool Shown(const std::string& name) { return test_support::Shown(engine, name); }
  bool Down(const std::string& name) { return finger.Down(name); }
  void Up() { finger.Up(); }
  bool Click(const std::string& name) { return finger.Click(name); }

  size_t Events(const std::string& name) const {
    size_t n = 0;
    // Counts exact matches of the first argument; the empty check comes before at(0), so a call
    // without arguments is passed over.
    for (const auto& call : attribution->Calls().Find("SendEvent"))
      if (!call.args.empty() && call.args.at(0) == name) ++n;
    return n;
  }

  // Declared before the finger that refers to it, so it is destroyed after it. It also owns the
  // objects behind the clock, input and fake pointers below.
  platform::Engine engine;
  test_support::Finger finger{engine};
  platform::ManualLocalClock* clock = nullptr;
  platform::ui::UiEventSystem* ui = nullptr;
  platform::Input* input = nullptr;
  platform::sdk::FakeAttribution* attribution = nullptr;
  platform::FakeVibration* vibration = nullptr;
  // Null until Open has succeeded.
  Manager* manager = nullptr;
};

}  // namespace classic_testing
