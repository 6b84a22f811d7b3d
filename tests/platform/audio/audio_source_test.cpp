/*
 * Plays short generated clips through an AudioSource on a silent AudioSystem and moves the
 * engine's virtual time to see when each sound ends. A source starts voices in the system's mixer,
 * so the tests look at both ends: IsPlaying on the source, which changes at once, and the mixer's
 * voice count, which may need another frame to catch up. The time checks sit just before and just
 * after the expected end of a clip.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/settings/settings.h"

using namespace platform;

namespace {

constexpr int kRate = 48000;  // the audio default

// A mono clip at a constant low level; only its length matters here. Half a second gives 24000
// frames.
ClipRef Seconds(double seconds) {
  return std::make_shared<AudioClip>("tone", kRate, 1, std::vector<float>(static_cast<size_t>(seconds * kRate), 0.1f));
}

// Members are initialised from top to bottom, so the engine has to stay first: the audio system
// and the speaker object are created on it.
class AudioSourceTest : public ::testing::Test {
 protected:
  Engine engine;
  AudioSystem& audio = *engine.AddSystem(std::make_unique<AudioSystem>(engine, AudioMode::Silent));
  GameObject* object = GameObject::Create("Speaker");
  AudioSource& source = *object->AddComponent<AudioSource>();
};

// The end of a one-second clip must fall after frame 59 and no later than frame 61, which fits 60
// frames a second.
TEST_F(AudioSourceTest, SilentSinkPlaysForTheClipsRealLengthOnTheVirtualClock) {
  ASSERT_TRUE(audio.IsSilent());
  source.Clip(Seconds(1.0));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  engine.RunFrames(59);
  EXPECT_TRUE(source.IsPlaying());
  engine.RunFrames(2);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio.GetMixer().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSoundButBackgroundStopsItsClock) {
  source.Clip(Seconds(1.0));
  source.Play();
  engine.GetTime().TimeScale(0);
  engine.RunSeconds(0.5);
  engine.SetApplicationPaused(true);
  engine.RunSeconds(5);
  EXPECT_TRUE(source.IsPlaying());
  engine.SetApplicationPaused(false);
  engine.RunSeconds(0.55);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
  source.Clip(Seconds(0.5));
  source.Loop(true);
  source.Play();
  engine.RunSeconds(3);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  // Stop is seen by the source immediately, but the mixer drops the voice only once a frame has
  // run.
  engine.RunFrames(1);
  EXPECT_EQ(audio.GetMixer().VoiceCount(), 0u);
}

// At 1.25 s the half-second clip is halfway through its third pass. With looping off that pass
// still finishes at 1.5 s: playing at 1.45, ended at 1.55.
TEST_F(AudioSourceTest, LoopTurnedOffWhilePlayingEndsAtTheClipsEnd) {
  source.Clip(Seconds(0.5));
  source.Loop(true);
  source.Play();
  engine.RunSeconds(1.25);
  source.Loop(false);
  engine.RunSeconds(0.2);
  EXPECT_TRUE(source.IsPlaying());
  engine.RunSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

// After UnPause the clip has half a second left: it plays at 0.95 s and has ended at 1.05 s, with
// the pause not counted. Had Play resumed in the same way, the last check would come at 1.4 s and
// fail.
TEST_F(AudioSourceTest, PauseAndUnPauseResumeWherePlayStartsOver) {
  source.Clip(Seconds(1.0));
  source.Play();
  engine.RunSeconds(0.5);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  engine.RunSeconds(2);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  engine.RunSeconds(0.45);
  EXPECT_TRUE(source.IsPlaying());
  engine.RunSeconds(0.1);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  engine.RunSeconds(0.5);
  source.Pause();
  source.Play();  // from the beginning: a whole second again
  engine.RunSeconds(0.9);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithTheSource) {
  source.Clip(Seconds(0.2));
  source.PlayOneShot(Seconds(1.0));
  source.Play();
  engine.RunSeconds(0.5);
  EXPECT_TRUE(source.IsPlaying());  // the clip has ended, the one-shot has not
  source.Play();                    // restarts the clip, leaves the one-shot alone
  // One voice for the restarted clip and one for the one-shot that is still running.
  EXPECT_EQ(audio.GetMixer().VoiceCount(), 2u);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  engine.RunFrames(1);
  EXPECT_EQ(audio.GetMixer().VoiceCount(), 0u);
}

// The old sound stops as soon as the clip is set, and the new one waits for its own Play.
TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  source.Clip(Seconds(1.0));
  source.Play();
  source.Clip(Seconds(0.1));
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  engine.RunSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

// Deactivating silences the source at once, while a destroyed object goes at the end of a frame.
// The looping clip would never end by itself, so an empty mixer proves that destruction stopped
// it.
TEST_F(AudioSourceTest, DestroyingOrDeactivatingThePlayingObjectStopsItsSound) {
  auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
  other->Clip(Seconds(5));
  other->Loop(true);
  other->Play();
  source.Clip(Seconds(5));
  source.Play();
  ASSERT_EQ(audio.GetMixer().VoiceCount(), 2u);

  GameObject::Destroy(other->Owner());
  object->SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  engine.RunFrames(2);  // destruction happens at the end of the first frame
  EXPECT_EQ(audio.GetMixer().VoiceCount(), 0u);

  source.Play();  // refused while inactive
  EXPECT_FALSE(source.IsPlaying());
  object->SetActive(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SourceWithoutAClipPlaysNothing) {
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.IsPlaying());
}

// No AudioSystem is added to this engine, so the calls must cope without a mixer.
TEST(AudioSourceWithoutAudio, EveryCallIsHarmless) {
  Engine engine;
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->Clip(Seconds(1));
  source->Play();
  source->Pause();
  source->UnPause();
  source->PlayOneShot(Seconds(1));
  EXPECT_FALSE(source->IsPlaying());
  engine.RunFrames(2);
}

TEST(AudioSystemSettings, RateAndVolumeComeFromTheSettings) {
  Engine engine;
  // Loaded before the audio system is created, since the test expects the system to start with
  // these values.
  Settings::Of(engine).LoadText(R"({"audio": {"sample_rate": 22050, "master_volume": 0.25}})", "test");
  auto& audio = *engine.AddSystem(std::make_unique<AudioSystem>(engine, AudioMode::Silent));
  EXPECT_EQ(audio.SampleRate(), 22050);
  EXPECT_FLOAT_EQ(audio.GetMixer().MasterVolume(), 0.25f);
}

}  // namespace

// Two named starts and 60 shots make 62. The list keeps 50, so the first twelve drop out: Music,
// Click and Shot0 to Shot9. StartedCount goes on counting past that limit, while resuming and
// refused plays add nothing to the list.
TEST_F(AudioSourceTest, StartedNamesTheLastFiftyClipsStartedOldestFirst) {
  auto named = [](const std::string& name) {
    return std::make_shared<AudioClip>(name, kRate, 1, std::vector<float>(kRate / 10, 0.1f));
  };
  source.Clip(named("Music"));
  source.Play();
  source.PlayOneShot(named("Click"));
  source.Pause();
  source.UnPause();  // resumes: nothing new starts
  EXPECT_EQ(audio.Started(), (std::deque<std::string>{"Music", "Click"}));

  object->SetActive(false);
  source.Play();  // refused on an inactive source
  EXPECT_EQ(audio.Started().size(), 2u);

  object->SetActive(true);
  for (int i = 0; i < 60; ++i) source.PlayOneShot(named("Shot" + std::to_string(i)));
  ASSERT_EQ(audio.Started().size(), AudioSystem::kStartedKept);
  EXPECT_EQ(audio.Started().front(), "Shot10");
  EXPECT_EQ(audio.Started().back(), "Shot59");
  EXPECT_EQ(audio.StartedCount(), 62u);
}
