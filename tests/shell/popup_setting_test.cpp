// The settings popup and its switches, from the game's own template.
#include "shell/popup_setting.h"

#include <gtest/gtest.h>

#include "ads/ads_control.h"
#include "content/shell/services_content.h"
#include "core/player_prefs_save.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/sdk/fake_attribution.h"
#include "platform/sdk/sdk_services.h"
#include "platform/ui/button.h"
#include "shell/audio_manager.h"
#include "shell/toggle_button.h"
#include "shell/ui_controller.h"

namespace {

using platform::GameObject;

class Settings : public ::testing::Test {
 protected:
  Settings() {
    engine.AddSystem(std::make_unique<platform::AudioSystem>(engine, platform::AudioMode::Silent));
    auto fake = std::make_unique<platform::sdk::FakeAttribution>();
    // The raw pointer is taken before ownership moves to the engine's services, and the tests use
    // it to read the recorded calls.
    attribution = fake.get();
    platform::sdk::SdkServices::Of(engine).SetAttribution(std::move(fake));
    content::RegisterServicesContent(engine);
    GameObject* ui = GameObject::Create("UIController");
    auto* controller = ui->AddComponent<Scrips::V2::UIController>();
    controller->objCanvas = GameObject::Create("Canvas", ui);
    auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
    music = GameObject::Create("music", audio->Owner())->AddComponent<platform::AudioSource>();
    // 480000 samples at 48000 a second on one channel make ten seconds, far longer than a test
    // runs, so the music cannot stop just because the clip has ended.
    music->Clip(std::make_shared<platform::AudioClip>("music", 48000, 1, std::vector<float>(480000, 0.1f)));
    audio->music = music;
  }
  GameObject* Open() {
    GameObject* popup = Scrips::V2::UIController::Instance().OpenPopup(PrefabID::PopupSetting);
    engine.RunFrames(1);  // the popup and its switches start
    return popup;
  }
  // Finds the button the player would see in a row, which is also the one to press. Null when
  // neither side is active, so callers that press it rely on the row being set up.
  static platform::ui::Button* Shown(GameObject* popup, const std::string& row) {
    for (const char* side : {"btnOn", "btnOff"})
      if (GameObject* b = popup->FindChild("Card/" + row + "/" + side); b && b->ActiveSelf())
        return b->GetComponent<platform::ui::Button>();
    return nullptr;
  }
  static std::string Side(GameObject* popup, const std::string& row) {
    platform::ui::Button* b = Shown(popup, row);
    return b ? b->Owner()->Name() : "none";
  }

  platform::Engine engine;
  platform::sdk::FakeAttribution* attribution = nullptr;
  platform::AudioSource* music = nullptr;
};

TEST_F(Settings, OpensShowingEachPreferenceAndStartsTheMusicWhenItIsOn) {
  // The preferences are written before the popup opens, because the switches take their side from
  // them when they start.
  PlayerPrefsSave::OnMussic(true);
  PlayerPrefsSave::OnSound(false);
  PlayerPrefsSave::OnVibration(false);
  GameObject* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Side(popup, "btnMusic"), "btnOn");
  EXPECT_EQ(Side(popup, "btnSound"), "btnOff");
  EXPECT_EQ(Side(popup, "btnVibrate"), "btnOff");
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Settings, TheMusicSwitchStartsAndStopsTheMusicAtOnce) {
  PlayerPrefsSave::OnMussic(false);
  GameObject* popup = Open();
  EXPECT_FALSE(music->IsPlaying());
  Shown(popup, "btnMusic")->OnClick().Invoke();  // "off" is shown: pressing it turns music on
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(PlayerPrefsSave::OnMussic());
  EXPECT_EQ(Side(popup, "btnMusic"), "btnOn");
  // The button is looked up again for each press: the first press swapped the visible side, so the
  // earlier one is now hidden.
  Shown(popup, "btnMusic")->OnClick().Invoke();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FALSE(PlayerPrefsSave::OnMussic());
  EXPECT_EQ(engine.Store().GetInt("OnMussic"), 1) << "off is stored as 1";
}

TEST_F(Settings, SoundAndVibrationSwitchesOnlyStoreTheirPreference) {
  PlayerPrefsSave::OnSound(true);
  PlayerPrefsSave::OnVibration(true);
  // The music is off from the start, so the silence checked at the end shows that neither of the
  // other switches starts it.
  PlayerPrefsSave::OnMussic(false);
  GameObject* popup = Open();
  Shown(popup, "btnSound")->OnClick().Invoke();
  Shown(popup, "btnVibrate")->OnClick().Invoke();
  EXPECT_FALSE(PlayerPrefsSave::OnSound());
  EXPECT_FALSE(PlayerPrefsSave::OnVibration());
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(Side(popup, "btnVibrate"), "btnOff");
}

TEST_F(Settings, StatusShowsWithoutWritingAndRunsItsCallback) {
  GameObject* popup = Open();
  auto* toggle = popup->FindChild("Card/btnSound")->GetComponent<ToggleButton>();
  // The stored value is made the opposite of what Status is asked to show. If Status wrote as
  // well, the preference would read false below.
  PlayerPrefsSave::OnSound(true);
  int called = 0;
  toggle->Status(false, [&] { ++called; });
  EXPECT_EQ(Side(popup, "btnSound"), "btnOff");
  EXPECT_TRUE(PlayerPrefsSave::OnSound());
  EXPECT_EQ(called, 1);
}

TEST_F(Settings, QuitClosesThroughTheAdFacadeAndAReopenedPopupKeepsItsSwitches) {
  PlayerPrefsSave::OnMussic(true);
  GameObject* popup = Open();
  Shown(popup, "btnMusic")->OnClick().Invoke();  // music off
  // Now the switch shows off while the preference says on, so the side seen after reopening tells
  // which of the two the popup goes by.
  PlayerPrefsSave::OnMussic(true);               // changed elsewhere meanwhile
  popup->FindChild("Card/btnQuit")->GetComponent<platform::ui::Button>()->OnClick().Invoke();
  // Quitting first goes through the ad code, which reports this event, and the popup is closed by
  // the time the press returns.
  EXPECT_EQ(attribution->Calls().Last("SendEvent")->args[0], "af_inters_ad_eligible");
  EXPECT_FALSE(popup->ActiveSelf()) << "back in the pool";
  GameObject* again = Open();
  // The pool hands back the same object, so its switches do not start a second time and the
  // changed preference is not read.
  EXPECT_EQ(again, popup);
  EXPECT_EQ(Side(again, "btnMusic"), "btnOff") << "set up once per popup object, as left";
}

}  // namespace
