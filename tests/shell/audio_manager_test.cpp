// Which sounds play under which switches: the click follows music, the
// rest follow sound, music itself always obeys.
#include "shell/audio_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/player_prefs_save.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using platform::AudioSource;
using platform::Handle;

// Makes a mono clip of constant samples at 0.1, with the length following from the rate: the
// default two seconds give 2 * 48000 = 96000 samples.
platform::ClipRef Tone(const char* name, double seconds = 2) {
  return std::make_shared<platform::AudioClip>(name, 48000, 1,
                                               std::vector<float>(static_cast<size_t>(seconds * 48000), 0.1f));
}

class Audio : public ::testing::Test {
 protected:
  // GameObject::Create takes no engine argument, so the engine member must already exist here;
  // members are built before this body runs. The audio system is added before the manager and its
  // sources are created.
  Audio() {
    engine.AddSystem(std::make_unique<platform::AudioSystem>(engine, platform::AudioMode::Silent));
    platform::GameObject* root = platform::GameObject::Create("AudioManager");
    manager = root->AddComponent<AudioManager>();
    // Each source sits on its own child object under the manager's root, with the object and the
    // clip sharing a name. The topping test relies on that name to tell the source's starting clip
    // from the drawn ones.
    auto source = [root](const char* clip) {
      auto* s = platform::GameObject::Create(clip, root)->AddComponent<AudioSource>();
      s->Clip(Tone(clip));
      return Handle<AudioSource>(s);
    };
    manager->waterFallSfx = source("water");
    manager->clickSfx = source("click");
    manager->clickSfxIce = source("ice");
    manager->clickSfxTopping = source("topping");
    manager->music = source("music");
    manager->drinkSound = source("drink");
    manager->drinkSoundLoop = source("drinkLoop");
    // Two clips with different names, so a test can tell from the source which one was drawn.
    manager->toppingClip = {Tone("drop1"), Tone("drop2")};
  }
  static bool Playing(const Handle<AudioSource>& s) { return s->IsPlaying(); }

  platform::Engine engine;
  AudioManager* manager = nullptr;
};

// The switches a sound plays under.
enum class Follows { Sound, MusicAndSound, Nothing };

// One operation and the source it should start. Both functions take the manager as an argument
// because the table is built when the suite is registered, before any fixture or manager exists.
struct PlayCase {
  const char* name;
  std::function<void(AudioManager&)> play;
  std::function<AudioSource*(AudioManager&)> source;
  Follows follows;
};

class PlayTable : public Audio, public ::testing::WithParamInterface<PlayCase> {};

// Runs the operation under all four combinations of the two switches and compares the source's
// state with the rule in `follows`.
TEST_P(PlayTable, PlaysOnlyWhenItsSwitchIsOn) {
  const PlayCase& c = GetParam();
  AudioSource* source = c.source(*manager);
  for (bool music : {true, false})
    for (bool sound : {true, false}) {
      PlayerPrefsSave::OnMussic(music);
      PlayerPrefsSave::OnSound(sound);
      // The same source serves all four passes, so it has to be silenced first. Otherwise the
      // click started with both switches on would still count as playing in the next pass, with
      // sound off.
      source->Stop();
      c.play(*manager);
      // With music off and sound on, a Sound case is expected to play, a MusicAndSound case is
      // not, and the music itself is. With music on and sound off, only the music is.
      const bool expected = c.follows == Follows::Nothing || (c.follows == Follows::Sound ? sound : music && sound);
      EXPECT_EQ(source->IsPlaying(), expected) << "music " << music << ", sound " << sound;
    }
}

// Builds a row from member pointers: one to the method to call, one to the handle field holding
// the source. The handle is resolved when the test runs, since the fixture fills the field only
// then. Without a fourth argument the row follows the sound switch alone.
PlayCase Case(const char* name, void (AudioManager::*play)(), Handle<AudioSource> AudioManager::*source,
              Follows follows = Follows::Sound) {
  return {name, [play](AudioManager& m) { (m.*play)(); }, [source](AudioManager& m) { return (m.*source).Get(); },
          follows};
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PlayTable,
    ::testing::Values(Case("Click", &AudioManager::PlayClickSound, &AudioManager::clickSfx, Follows::MusicAndSound),
                      Case("Ice", &AudioManager::PlayClickIceSound, &AudioManager::clickSfxIce),
                      Case("WaterFall", &AudioManager::PlayWaterFall, &AudioManager::waterFallSfx),
                      Case("Topping", &AudioManager::PlayToppingSound, &AudioManager::clickSfxTopping),
                      Case("Drink", &AudioManager::PlayDrinkSound, &AudioManager::drinkSound),
                      Case("DrinkTilted", &AudioManager::PlayDrinkSoundNghieng, &AudioManager::drinkSoundLoop),
                      Case("Music", &AudioManager::PlayMusic, &AudioManager::music, Follows::Nothing)),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The stop is ignored while sound is off, so the water plays on. Once sound is back the same call
// silences it, and UnPause brings it back, which tells a pause from a full stop. No switch is set
// before the first call, so the test also depends on sound being on by default.
TEST_F(Audio, SoundOffWhilePouringLeavesTheWaterPlayingAndStopsOnlyPause) {
  manager->PlayWaterFall();
  PlayerPrefsSave::OnSound(false);
  manager->StopWaterFall();
  EXPECT_TRUE(Playing(manager->waterFallSfx));
  PlayerPrefsSave::OnSound(true);
  manager->StopWaterFall();
  EXPECT_FALSE(Playing(manager->waterFallSfx));
  manager->waterFallSfx->UnPause();
  EXPECT_TRUE(Playing(manager->waterFallSfx)) << "paused, not stopped";
}

// All three sounds start under the default switches, and both switches then go off before any stop
// is asked for. The two drink sounds ignore their stops and play on, while the music obeys its
// own.
TEST_F(Audio, StopsFollowTheSoundSwitchButMusicStopsAlways) {
  manager->PlayDrinkSound();
  manager->PlayDrinkSoundNghieng();
  manager->PlayMusic();
  PlayerPrefsSave::OnSound(false);
  PlayerPrefsSave::OnMussic(false);
  manager->StopDrinkSound();
  manager->StopDrinkSoundNghieng();
  manager->StopMusic();
  EXPECT_TRUE(Playing(manager->drinkSound));
  EXPECT_TRUE(Playing(manager->drinkSoundLoop));
  EXPECT_FALSE(Playing(manager->music));
}

// The draw shows in the clip left on the source. Were both clips equally likely, forty draws would
// miss one of them about twice in 10^12 runs.
TEST_F(Audio, TheToppingSoundIsDrawnFromItsClips) {
  std::set<std::string> heard;
  for (int i = 0; i < 40; ++i) {
    manager->PlayToppingSound();
    heard.insert(manager->clickSfxTopping->Clip()->Name());
  }
  // An exact match also rules out the source's initial clip: a call that played without replacing
  // it would add "topping" to the set.
  EXPECT_EQ(heard, (std::set<std::string>{"drop1", "drop2"}));
  manager->toppingClip.clear();
  manager->PlayToppingSound();  // logged, nothing played, nothing broken
}

TEST_F(Audio, TheFirstManagerSurvivesAndLaterCopiesGo) {
  EXPECT_EQ(AudioManager::Instance(), manager);
  EXPECT_TRUE(manager->Owner()->SurvivesSceneLoads());
  platform::GameObject* copy = platform::GameObject::Create("SceneAudio");
  copy->AddComponent<AudioManager>();
  // The copy's removal is checked only after a frame has run, and by name, because the pointer to
  // its object may no longer be valid by then.
  engine.RunFrames(1);
  EXPECT_EQ(platform::GameObject::Find("SceneAudio"), nullptr);
  EXPECT_EQ(AudioManager::Instance(), manager);
}

}  // namespace
