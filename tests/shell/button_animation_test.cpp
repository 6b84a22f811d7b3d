// The button feel: press bounce, pulse, delayed appearance, light sweep.
#include "shell/button_animation.h"

#include <gtest/gtest.h>

#include "core/player_prefs_save.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "shell/audio_manager.h"

namespace {

using platform::GameObject;

// A button beside an audio manager whose click source is real, so tests can see both how the
// button scales and whether a press was heard.
class Feel : public ::testing::Test {
 protected:
  Feel() {
    engine.AddSystem(std::make_unique<platform::AudioSystem>(engine, platform::AudioMode::Silent));
    auto* audio = GameObject::Create("Audio")->AddComponent<AudioManager>();
    click = GameObject::Create("click", audio->Owner())->AddComponent<platform::AudioSource>();
    // 4800 samples at 48000 a second last a tenth of a second, which is why the tests look at
    // IsPlaying straight after the press, before time moves on.
    click->Clip(std::make_shared<platform::AudioClip>("click", 48000, 1, std::vector<float>(4800, 0.1f)));
    audio->clickSfx = click;
    object = GameObject::Create("btnPlay");
    button = object->AddComponent<platform::ui::Button>();
  }
  // The flags are set after AddComponent but before a frame runs, so they are in place when the
  // component starts. Settings read on activation need more: the object must be inactive when this
  // is called.
  ButtonAnimation* Animate(std::function<void(ButtonAnimation&)> flags) {
    auto* a = object->AddComponent<ButtonAnimation>();
    flags(*a);
    return a;
  }
  float ScaleX() const { return object->GetTransform().LocalScale().x; }

  platform::Engine engine;
  platform::AudioSource* click = nullptr;
  GameObject* object = nullptr;
  platform::ui::Button* button = nullptr;
};

// The component's start clears the run-time listeners present at that moment. The order therefore
// matters: `earlier` is added before the first frame and lost, `later` after it and kept, while
// the persistent listener survives either way.
TEST_F(Feel, ThePressBounceReplacesEarlierRunTimeHandlersAndKeepsLaterOnes) {
  int earlier = 0, later = 0, wired = 0;
  button->OnClick().AddListener([&] { ++earlier; });
  button->OnClick().AddPersistentListener([&] { ++wired; });
  Animate([](ButtonAnimation& a) {
    a.isScaleWhenClick = true;
    a.targetScale = {1.2f, 1.2f};
    a.speed = 0.2f;
  });
  engine.RunFrames(1);  // LoadInit at start
  button->OnClick().AddListener([&] { ++later; });
  button->OnClick().Invoke();
  EXPECT_EQ(earlier, 0);
  EXPECT_EQ(later, 1);
  EXPECT_EQ(wired, 1) << "handlers wired by the scene stay";
  engine.RunSeconds(0.2);
  EXPECT_NEAR(ScaleX(), 1.2f, 0.02f);
  // The return takes 0.1 s, so 0.15 s leaves room for frame rounding: 0.2 s out and 0.1 s back end
  // at 0.3 s, and this sample is at 0.35 s.
  engine.RunSeconds(0.15);
  EXPECT_NEAR(ScaleX(), 1.0f, 1e-4) << "back in 0.1 s";
}

// The component reads the switch once, when it starts, and keeps the answer. Turning sound on
// afterwards does not change an existing button.
TEST_F(Feel, SoundOffAtStartKeepsTheBounceSilentEvenOnceSoundIsBack) {
  PlayerPrefsSave::OnSound(false);
  // The click needs both switches, so music is set on here to leave sound as the one that decides.
  PlayerPrefsSave::OnMussic(true);
  Animate([](ButtonAnimation& a) { a.isScaleWhenClick = true; });
  engine.RunFrames(1);
  PlayerPrefsSave::OnSound(true);
  button->OnClick().Invoke();
  EXPECT_FALSE(click->IsPlaying());

  PlayerPrefsSave::OnSound(true);
  GameObject* fresh = GameObject::Create("fresh");
  auto* freshButton = fresh->AddComponent<platform::ui::Button>();
  fresh->AddComponent<ButtonAnimation>()->isScaleWhenClick = true;
  engine.RunFrames(1);
  freshButton->OnClick().Invoke();
  EXPECT_TRUE(click->IsPlaying()) << "a new copy reads the switch again";
}

// isScaleWhenClick stays off here, so starting the component leaves the button's own listener
// alone, and the bounce comes from calling Pressed through a persistent listener.
TEST_F(Feel, AWiredPressBouncesInRealTimeAndKeepsTheButtonsOwnHandlers) {
  int own = 0;
  button->OnClick().AddListener([&] { ++own; });
  ButtonAnimation* feel = Animate([](ButtonAnimation& a) {
    a.targetScale = {1.1f, 1.1f};
    a.speed = 0.1f;
    a.ignoreTimeScale = true;
  });
  button->OnClick().AddPersistentListener([feel] { feel->Pressed(); });
  engine.RunFrames(1);
  // Game time stands still from here on, so the bounce can only advance because ignoreTimeScale is
  // set.
  engine.GetTime().TimeScale(0);  // the game paused, as behind the no-internet panel
  button->OnClick().Invoke();
  EXPECT_EQ(own, 1) << "the button's own handler stays";
  EXPECT_TRUE(click->IsPlaying());
  engine.RunSeconds(0.1);
  EXPECT_NEAR(ScaleX(), 1.1f, 0.02f);
  engine.RunSeconds(0.15);
  EXPECT_NEAR(ScaleX(), 1.0f, 1e-4);

  // Silences the first press, so that IsPlaying below speaks for the second one alone.
  click->Stop();
  feel->pressClick = false;  // the handler plays a sound of its own
  button->OnClick().Invoke();
  EXPECT_FALSE(click->IsPlaying());
  engine.RunSeconds(0.1);
  EXPECT_GT(ScaleX(), 1.05f) << "it still bounces";
}

// One way takes 0.5 s, so a full cycle takes 1 s: scale 1 at the start, 0.8 at 0.5 s, 1 again at 1
// s.
TEST_F(Feel, ThePulseRunsBackAndForthForever) {
  Animate([](ButtonAnimation& a) {
    a.isScale = true;
    a.targetScale = {0.8f, 0.8f};
    a.speed = 0.5f;
  });
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(ScaleX(), 1.f);
  engine.RunSeconds(0.5);
  EXPECT_NEAR(ScaleX(), 0.8f, 0.02f);
  engine.RunSeconds(0.5);
  EXPECT_NEAR(ScaleX(), 1.0f, 0.02f);
  // Brings the total to 11.25 s, a quarter into the twelfth cycle and so midway between the two
  // ends. A pulse that had stopped at either end would fail one of the bounds.
  engine.RunSeconds(10.25);
  EXPECT_GT(ScaleX(), 0.81f);
  EXPECT_LT(ScaleX(), 0.99f);
}

TEST_F(Feel, AutoShowHidesItsObjectAndLocksTheButtonUntilTheDelay) {
  GameObject* badge = GameObject::Create("badge");
  // Switched off before the component is added, so that the activation below already finds
  // autoShow, the delay and the badge set.
  object->SetActive(false);
  Animate([badge](ButtonAnimation& a) {
    a.autoShow = true;
    a.timeDelay = 1.5f;
    a.objActive = badge;
  });
  object->SetActive(true);
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_FALSE(button->Interactable());
  // The samples lie at 1.4 s and 1.6 s, on either side of the 1.5 s delay.
  engine.RunSeconds(1.4);
  EXPECT_FALSE(badge->ActiveSelf());
  engine.RunSeconds(0.2);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_TRUE(button->Interactable());
}

TEST_F(Feel, TheLightSweepStartsAtMinXWithinThreeSecondsAndLoops) {
  GameObject* light = GameObject::Create("Light", object);
  Animate([light](ButtonAnimation& a) {
    a.lightEffect = true;
    a.tf = light;
    a.minX = -300;
    a.maxX = 300;
    a.speed = 1;
  });
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(light->GetTransform().LocalPosition().x, -300);
  // Allows the longest wait of three seconds and then one more second, so the light must have left
  // minX whatever delay was picked.
  engine.RunSeconds(3.0 + 1.0);
  EXPECT_GT(light->GetTransform().LocalPosition().x, -300) << "the sweep has begun";
  EXPECT_LE(light->GetTransform().LocalPosition().x, 300);
}

}  // namespace
