// "NativeAdsLab": a topping-panel-like grid of item buttons with the native
// tiles among them, and the older MediationHelper with a button for each of
// its shows. It is a test screen; the game's own scenes do not load it. Its
// tiles fill only once the mobile-ads SDK has started, which the launch's
// consent step does: opened straight with --scene, it shows none.
#include "content/native/native_lab_scene.h"

#include <functional>
#include <string>
#include <vector>

#include "ads/mediation_helper.h"
#include "content/native/native_content.h"
#include "content/ui_kit.h"
#include "core/event_dispatcher.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace content {

namespace {

namespace kit = ui_kit;
namespace palette = ui_kit::palette;
using platform::Color;
using platform::GameObject;
using platform::Vec2;

constexpr int kItems = 12;
const std::vector<int> kLabPlaces{2, 7, 12};

// Scales the colour but leaves alpha as it is; nothing is clamped, so a factor above 1 can push a
// channel past 1.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// An item button like a topping panel's: a card with a round sweet on it.
void ItemButton(int index, GameObject* grid) {
  static constexpr Color kSweets[] = {palette::kPink,  palette::kMint,  palette::kSky,
                                      palette::kLilac, palette::kPeach, {0.98f, 0.86f, 0.45f, 1}};
  // The colour goes by index % 6 and the number of sweets by index % 3, so the look repeats after
  // six: items 6 to 11 match items 0 to 5. The index must not be negative.
  const Color sweet = kSweets[index % 6];
  platform::ui::Image* card = kit::Panel("Item" + std::to_string(index), grid, kit::kCentre, {0, 0}, {230, 230},
                                         palette::kWhite, {1.0f, 0.93f, 0.88f, 1}, 44);
  card->Owner()->AddComponent<platform::ui::Button>()->TargetGraphic(card);
  const int pieces = 1 + index % 3;
  for (int i = 0; i < pieces; ++i) {
    // Centres the row about 0 with steps of 46: three pieces land at -46, 0 and 46, two at -23 and
    // 23, one at 0.
    const float x = (i - (pieces - 1) * 0.5f) * 46.f;
    // Pieces alternate in height: a row of three gets 16, -8 and 16, while a single piece sits at
    // 6.
    const float y = (i % 2 == 0 ? 6.f : -18.f) + (pieces == 1 ? 0 : 10.f);
    const float size = pieces == 1 ? 130.f : 82.f;
    platform::ui::Image* ball =
        kit::Panel("Sweet", card->Owner(), kit::kCentre, {x, y}, {size, size}, sweet, Shade(sweet, 0.8f), 0);
    ball->Shape(platform::ui::ImageShape::Ellipse);
    // The sweets and their shines take no raycasts, so a press on them reaches the card that
    // carries the button.
    ball->RaycastTarget(false);
    platform::ui::Image* shine = kit::Panel("Shine", ball->Owner(), kit::kCentre, {-size * 0.18f, size * 0.2f},
                                            {size * 0.34f, size * 0.2f}, {1, 1, 1, 0.75f}, {1, 1, 1, 0.3f}, 0);
    shine->Shape(platform::ui::ImageShape::Ellipse);
    shine->RaycastTarget(false);
  }
}

// The panel: a masked vertical scroll view over a four-column grid.
GameObject* ItemPanel(GameObject* parent) {
  platform::ui::Image* frame = kit::Panel("Menu", parent, {{0.02f, 0.24f}, {0.98f, 0.84f}}, {0, 0}, {0, 0},
                                          {1, 1, 1, 0.92f}, {0.98f, 0.94f, 1.0f, 0.92f}, 56);
  // The view stretches with the frame but is 20 narrower and 40 shorter, which leaves a margin of
  // 10 at the sides and 20 above and below.
  GameObject* view = kit::Rect("GroupButtonLab", frame->Owner(), kit::kFill, {0, 0}, {-20, -40})->Owner();
  view->AddComponent<platform::ui::RectMask>();
  auto* scroll = view->AddComponent<platform::ui::ScrollRect>();
  scroll->Horizontal(false);
  // Anchored to the view's top edge and, with the pivot set below, hung from its own top, the
  // content grows downwards, so the first row stays in place when rows are added.
  platform::ui::RectTransform* content = kit::Rect("Content", view, {{0, 1}, {1, 1}}, {0, 0}, {0, 0});
  content->Pivot({0.5f, 1});
  auto* grid = content->Owner()->AddComponent<platform::ui::GridLayoutGroup>();
  grid->CellSize({230, 230});
  grid->Spacing({26, 26});
  grid->Constraint(platform::ui::GridConstraint::FixedColumnCount);
  // Four cells of 230 and three gaps of 26 take 998 units across, before the padding.
  grid->ConstraintCount(4);
  grid->Padding({24, 24, 30, 40});
  // The content starts with no height of its own; the fitter makes it follow the grid's rows, so
  // the scroll range also covers rows that added tiles bring.
  content->Owner()->AddComponent<platform::ui::ContentSizeFitter>()->VerticalFit(platform::ui::FitMode::PreferredSize);
  scroll->Content(content);
  for (int i = 0; i < kItems; ++i) ItemButton(i, content->Owner());
  return content->Owner();
}

void Log(const std::string& what) { platform::Log::Info("NativeAdsLab: ", what); }

// Each press looks the helper up afresh instead of holding a pointer, because the buttons are
// built before the helper object; with no instance the press does nothing. The Home entry goes
// through the event dispatcher and needs no helper.
void MediationButtons(GameObject* parent) {
  struct Entry {
    const char* name;
    const char* caption;
    Color color;
    std::function<void()> press;
  };
  const Entry entries[] = {
      {"btnInter", "Inter", palette::kPink,
       [] {
         if (MediationHelper* h = MediationHelper::Instance()) h->CheckShowInterstitial([] { Log("inter done"); });
       }},
      {"btnReward", "Reward", palette::kMint,
       [] {
         if (MediationHelper* h = MediationHelper::Instance()) h->showRewardedVideo([] { Log("rewarded"); });
       }},
      {"btnBanner", "Banner", palette::kSky,
       [] {
         if (MediationHelper* h = MediationHelper::Instance()) h->loadBanner();
       }},
      {"btnHome", "Home", palette::kLilac, [] { EventDispatcher::Instance().PostEvent(EventID::ReturnHome); }},
  };
  // Centres four buttons: x goes -390, -130, 130, 390, and the step of 260 leaves gaps of 20
  // between widths of 240. Another entry needs a new start value.
  float x = -390;
  for (const Entry& e : entries) {
    kit::GlossyButton(e.name, parent, {{0.5f, 0.13f}, {0.5f, 0.13f}}, {x, 0}, {240, 130}, e.color, e.caption, 46)
        ->OnClick()
        .AddPersistentListener(e.press);
    x += 260;
  }
}

void BuildLab() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->Tag("MainCamera");
  auto* cam = camera->AddComponent<platform::Camera>();
  cam->OrthographicSize(5);
  cam->BackgroundColor({0.99f, 0.90f, 0.86f, 1});

  GameObject* canvas = kit::Canvas("Canvas", 10);
  GameObject* screen =
      kit::Panel("Background", canvas, kit::kFill, {0, 0}, {0, 0}, {1.0f, 0.91f, 0.86f, 1}, {0.90f, 0.86f, 0.99f, 1}, 0)
          ->Owner();
  kit::Text("Title", screen, kit::kTop, {0, -150}, {1000, 140}, "Toppings", 110, palette::kInk, true);
  kit::Text("Subtitle", screen, kit::kTop, {0, -250}, {1000, 70}, "native tiles among the item buttons", 44,
            {0.55f, 0.42f, 0.55f, 1});
  // ItemPanel returns the grid node with its buttons already in place, which is the object the
  // native group has to sit on.
  AttachNativeAdsGroup(ItemPanel(screen), kLabPlaces);
  MediationButtons(screen);

  GameObject::Create("MediationHelper")->AddComponent<MediationHelper>();
}

}  // namespace

// Only files the builder under the scene's name; the objects are made when the scene is loaded.
void RegisterNativeAdsLab(platform::Engine& engine) {
  engine.Scenes().Register(kNativeAdsLabScene, [](platform::Scene&) { BuildLab(); });
}

}  // namespace content
