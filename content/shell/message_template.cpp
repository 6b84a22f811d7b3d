// The floating message: a rounded tag with the text that pops up, rises and
// fades in 1.6 s, and the spawners that place it.
#include "content/shell/services_content.h"
#include "content/shell/services_parts.h"
#include "content/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/animation.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "shell/message_editor.h"
#include "shell/message_spawner.h"

using namespace platform;
namespace kit = content::ui_kit;
namespace palette = content::ui_kit::palette;

namespace content {
namespace {

constexpr float kRise = 180;

// Three tracks over the same 1.6 s. The tag jumps 60 units in the first quarter second and takes
// the remaining 1.35 s for the other 120; its scale overshoots to 1.08 and settles at 1 by 0.3 s;
// it is fully opaque from 0.12 s to 1.2 s and fades in the last 0.4 s. Keep the last keys at the
// same time when changing the length.
AnimationClip MessageClip() {
  AnimationClip clip("Show", AnimationWrap::Once);
  clip.Track(AnimatedProperty::PositionY, {{0, 0}, {0.25f, 60}, {1.6f, kRise}});
  clip.Track(AnimatedProperty::Scale, {{0, 0.7f}, {0.15f, 1.08f}, {0.3f, 1}, {1.6f, 1}});
  clip.Track(AnimatedProperty::Alpha, {{0, 0}, {0.12f, 1}, {1.2f, 1}, {1.6f, 0}});
  return clip;
}

void BuildMessage(GameObject& root) {
  auto* rt = root.AddComponent<ui::RectTransform>();
  rt->SizeDelta({940, 150});
  auto* group = root.AddComponent<ui::CanvasGroup>();
  group->BlocksRaycasts(false);  // a message never swallows a tap
  kit::Panel("Tag", &root, kit::kFill, {0, 0}, {0, 0}, {0.45f, 0.30f, 0.52f, 0.92f}, {0.32f, 0.20f, 0.40f, 0.92f}, 75)
      ->RaycastTarget(false);
  ui::Label* text = kit::Text("Text", &root, kit::kFill, {0, 0}, {-60, 0}, "", 60, palette::kWhite, true);
  text->Outline({0.2f, 0.1f, 0.25f, 1}, 0.2f);
  text->MinFontSize(36);

  auto* animation = root.AddComponent<Animation>("Show", true);
  animation->AddClip(MessageClip());
  // The callback holds a handle, not the raw pointer, so an alpha step that arrives after the
  // group is gone does nothing.
  Handle<ui::CanvasGroup> fade(group);
  animation->OnAlpha([fade](float a) {
    if (ui::CanvasGroup* g = fade.Get()) g->Alpha(a);
  });
  animation->Enabled(false);  // the editor turns it on when the text passes the gate
  auto* editor = root.AddComponent<MessageEditor>();
  editor->_textMess = text;
}

}  // namespace

// Registered under the same path that AddMessageSpawner hands to its spawner; the two must stay
// the same.
void RegisterMessageTemplate(Engine& engine) { engine.GetResources().Register(kMessagePath, BuildMessage); }

// The spawner sits on a rect of no size, so only its position matters, as an offset from the
// parent's centre.
MessageSpawner* AddMessageSpawner(GameObject* parent, Vec2 position) {
  GameObject* at = kit::Rect("MessageSpawner", parent, kit::kCentre, position, {0, 0})->Owner();
  auto* spawner = at->AddComponent<MessageSpawner>();
  spawner->_messageEditor = kMessagePath;
  return spawner;
}

}  // namespace content
