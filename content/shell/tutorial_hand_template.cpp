// The tutorial hand: a pointing hand whose fingertip is the object's
// origin, pulsing gently, and the Guild that moves it.
#include "content/shell/services_content.h"
#include "content/shell/services_parts.h"
#include "content/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "shell/button_animation.h"
#include "shell/guild.h"

using namespace platform;
namespace kit = content::ui_kit;

namespace content {
namespace {

constexpr Color kSkin{1.0f, 0.87f, 0.76f, 1};
constexpr Color kSkinShade{0.96f, 0.74f, 0.62f, 1};
constexpr Color kLine{0.55f, 0.36f, 0.34f, 1};
constexpr Color kCuff{0.62f, 0.80f, 0.98f, 1};

struct HandPart {
  const char* name;
  Vec2 centre, size;
  Color top, bottom;
  float radius;
};

// Every rim first, then every face over them: one silhouette with one outline.
void BuildHand(GameObject& root) {
  auto* rt = root.AddComponent<ui::RectTransform>();
  rt->SizeDelta({0, 0});
  GameObject* art = kit::Rect("Art", &root, kit::kCentre, {0, 0}, {0, 0})->Owner();
  // Drawn below and right of the fingertip, which sits at the origin.
  const HandPart parts[] = {
      {"Finger", {28, -78}, {56, 156}, kSkin, kSkinShade, 28},
      {"Thumb", {-22, -196}, {50, 100}, kSkin, kSkinShade, 25},
      {"Palm", {66, -196}, {164, 150}, kSkin, kSkinShade, 54},
      {"Cuff", {70, -292}, {160, 60}, kCuff, {0.45f, 0.66f, 0.92f, 1}, 22},
  };
  constexpr float kRim = 7;
  for (const HandPart& p : parts)
    kit::Panel(std::string(p.name) + "Rim", art, kit::kCentre, p.centre, {p.size.x + 2 * kRim, p.size.y + 2 * kRim},
               kLine, kLine, p.radius + kRim)
        ->RaycastTarget(false);
  for (const HandPart& p : parts)
    kit::Panel(p.name, art, kit::kCentre, p.centre, p.size, p.top, p.bottom, p.radius)->RaycastTarget(false);
  // The folded fingers, as creases across the palm.
  for (int i = 0; i < 3; ++i)
    kit::Panel("Crease" + std::to_string(i), art, kit::kCentre, {96, -150.f - 30.f * i}, {70, 7}, kSkinShade, kLine,
               3.5f)
        ->RaycastTarget(false);
  ui::Image* nail =
      kit::Panel("Nail", art, kit::kCentre, {28, -26}, {30, 30}, {1, 0.95f, 0.92f, 1}, {1, 0.9f, 0.86f, 1}, 15);
  nail->Shape(ui::ImageShape::Ellipse);
  nail->RaycastTarget(false);
  auto* pulse = art->AddComponent<ButtonAnimation>();
  pulse->isScale = true;
  pulse->targetScale = {0.86f, 0.86f};
  pulse->speed = 0.55f;
  pulse->ease = Ease::InOutSine;
}

}  // namespace

void RegisterTutorialHandTemplate(Engine& engine) { engine.GetResources().Register(kTutorialHandPath, BuildHand); }

Guild* AddTutorialHand(GameObject* canvas) {
  Engine& engine = Engine::Current();
  Template* source = engine.GetResources().Load(kTutorialHandPath);
  GameObject* host = GameObject::Create("Guild", canvas);
  auto* guild = host->AddComponent<Guild>();
  if (!source) return guild;
  GameObject* hand = engine.GetResources().Instantiate(*source, canvas);
  hand->SetActive(false);
  guild->hand = hand;
  return guild;
}

}  // namespace content
