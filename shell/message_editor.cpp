#include "shell/message_editor.h"

#include "core/run_state.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/animation.h"
#include "platform/ui/label.h"

namespace {

// The gate's time has whole seconds only, so on its own two messages half a
// second apart across a second boundary would both show. When the stored
// time is the one this gate wrote and the clock has run on normally, the
// engine's real time tells the fraction.
struct LastWrite {
  bool set = false;
  platform::LocalDateTime written;
  double realTime = 0;
};
LastWrite& RunLastWrite() { return Scrips::GameManagement::RunState::Get<LastWrite>(); }

bool SecondHasPassed(const platform::LocalDateTime& last, const platform::LocalDateTime& now, double realNow) {
  const int64_t whole = now.ToSerialSeconds() - last.ToSerialSeconds();
  const LastWrite& lastWrite = RunLastWrite();
  if (lastWrite.set && lastWrite.written == last && whole >= 0 && whole <= 2 && realNow >= lastWrite.realTime)
    return realNow - lastWrite.realTime >= 1.0;
  return whole >= 1;
}

}  // namespace

void MessageEditor::Awake() { animator_ = GetComponent<platform::Animation>(); }

void MessageEditor::ChangeMessText(const std::string& text) {
  platform::Engine& engine = platform::Engine::Current();
  Scrips::V2::GamePlay& gamePlay = Scrips::V2::GamePlay::Instance();
  const platform::LocalDateTime now = engine.Clock().Now();
  const double realNow = engine.GetTime().RealTimeSinceStart();
  if (!SecondHasPassed(gamePlay.LastMessageDisplayTime, now, realNow)) {
    platform::GameObject::Destroy(Owner());
    return;
  }
  if (platform::ui::Label* label = _textMess.Get()) label->Text(text);
  gamePlay.LastMessageDisplayTime = now;
  RunLastWrite() = {true, now, realNow};
  if (platform::Animation* animation = animator_.Get()) {
    animation->Enabled(true);
    animation->Play();
    playing_ = true;
  }
}

void MessageEditor::Update() {
  platform::Animation* animation = animator_.Get();
  if (playing_ && animation && !animation->IsPlaying()) ActionEndAnim();
}

void MessageEditor::ActionEndAnim() {
  playing_ = false;
  platform::GameObject::Destroy(Owner());
}

void MessageEditor::OnDisable() {
  if (Owner() && !Owner()->IsDestroyPending()) platform::GameObject::Destroy(Owner());
}
