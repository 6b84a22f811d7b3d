#include "shell/message_editor.h"

#include "platform/core/game_object.h"
#include "platform/render/animation.h"
#include "platform/ui/label.h"
#include "shell/message_gate.h"

void MessageEditor::Awake() { animator_ = GetComponent<platform::Animation>(); }

void MessageEditor::ChangeMessText(const std::string& text) {
  if (!MessageGate::Instance().Pass()) {
    platform::GameObject::Destroy(Owner());
    return;
  }
  if (platform::ui::Label* label = _textMess.Get()) label->Text(text);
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
