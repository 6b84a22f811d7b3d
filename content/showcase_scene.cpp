/*
 * Registers a demo scene and the popup it opens. When the scene is built, it makes a camera with
 * coloured bubbles, a screen with two buttons, and a controller object that carries the popup
 * canvas and the loading overlay. The buttons reach the controller through its shared instance:
 * one opens the popup, the other starts the loading bar. The popup's own button asks the same
 * controller to close it.
 */
#include "content/showcase_scene.h"

#include "content/ui_kit.h"
#include "core/event_dispatcher.h"
#include "core/object_pooling.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/shape_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "shell/ui_controller.h"

using namespace platform;
namespace kit = content::ui_kit;
namespace palette = content::ui_kit::palette;

namespace content {
namespace {

void Bubble(GameObject* parent, Vec3 at, float size, Color color) {
  GameObject* o = GameObject::Create("Bubble", parent);
  o->GetTransform().LocalPosition(at);
  ShapeStyle style;
  style.kind = ShapeKind::Ellipse;
  style.size = {size, size};
  style.color = color;
  style.gradient = true;
  // Blue keeps 90% where red and green keep 85%, so the shade leans slightly cool: {1, 0.78, 0.84}
  // becomes about {0.85, 0.66, 0.76}.
  style.bottomColor = {color.r * 0.85f, color.g * 0.85f, color.b * 0.9f, color.a};
  style.softness = 0.02f;
  o->AddComponent<ShapeRenderer>(style);
}

void BuildWorld() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->Tag("MainCamera");
  auto* cam = camera->AddComponent<Camera>();
  cam->OrthographicSize(5);
  cam->BackgroundColor({1.0f, 0.93f, 0.88f, 1});
  GameObject* bubbles = GameObject::Create("Bubbles");
  Bubble(bubbles, {-1.6f, 3.2f, 0}, 1.4f, {1, 0.78f, 0.84f, 0.9f});
  Bubble(bubbles, {1.9f, 2.4f, 0}, 0.9f, {0.7f, 0.88f, 1, 0.9f});
  Bubble(bubbles, {-2.0f, -3.4f, 0}, 1.1f, {0.74f, 0.94f, 0.84f, 0.9f});
  Bubble(bubbles, {2.1f, -2.6f, 0}, 1.6f, {0.86f, 0.78f, 1, 0.9f});
}

// The popup opened by the showcase's button, unless the game registered its own.
void RegisterDemoPopup(Engine& engine) {
  const std::string path = "UIPrefabs/GroupPopup/StarsPopup";
  // This sees what is registered so far, so a game with its own popup has to register it before
  // RegisterShowcaseScene is called.
  if (engine.GetResources().Has(path)) return;
  engine.GetResources().Register(path, [](GameObject& root) {
    auto* rt = root.AddComponent<ui::RectTransform>();
    rt->Stretch();
    auto* dim = root.AddComponent<ui::Image>();
    dim->Tint({0.2f, 0.1f, 0.2f, 0.45f});
    kit::Panel("Card", &root, kit::kCentre, {0, 0}, {860, 700}, palette::kWhite, palette::kCream, 60);
    GameObject* card = root.FindChild("Card");
    kit::Text("Title", card, kit::kTop, {0, -120}, {760, 120}, "Enjoying Fizzmug?", 72, palette::kInk, true);
    kit::Text("Stars", card, kit::kCentre, {0, 20}, {760, 140}, "<color=#FFC23D>★ ★ ★ ★ ★</color>", 110,
              palette::kWhite);
    // The listener keeps a handle and looks the popup up when pressed, instead of holding a raw
    // pointer to it.
    Handle<GameObject> self(&root);
    kit::GlossyButton("btnLater", card, kit::kBottom, {0, 130}, {420, 140}, palette::kPink, "Later")
        ->OnClick()
        .AddPersistentListener([self] { Scrips::V2::UIController::Instance().ClosePopup(self.Get()); });
  });
}

// The popup and loading controller, unless one already lives on from an
// earlier scene: then that one shows the popup and the overlay, and this one
// goes away with its own object, as a second controller does.
void BuildController() {
  GameObject* root = GameObject::Create("UIController");
  auto* controller = root->AddComponent<Scrips::V2::UIController>();
  // Adding the component can mark this object for destruction when another controller exists.
  // Leaving now avoids building a canvas and overlay under an object that is about to go.
  if (root->IsDestroyPending()) return;
  // Order 20 puts popups and the overlay above the screen's canvas, which has 10. As a child of
  // the controller's object, the canvas lasts as long as the controller does.
  GameObject* canvas = kit::Canvas("PopupCanvas", 20, root);
  controller->objCanvas = canvas;

  // The loading overlay: a full-screen cover with the bar and its caption.
  GameObject* overlay = kit::Panel("objLoadingUI", canvas, kit::kFill, {0, 0}, {0, 0}, {0.98f, 0.80f, 0.78f, 1},
                                   {0.86f, 0.76f, 0.98f, 1}, 0)
                            ->Owner();
  kit::Text("Logo", overlay, kit::kCentre, {0, 300}, {1000, 200}, "Fizzmug", 170, palette::kWhite, true);
  kit::Panel("BarBack", overlay, kit::kBottom, {0, 420}, {800, 70}, {1, 1, 1, 0.55f}, {1, 1, 1, 0.4f}, 35);
  ui::Image* bar = kit::Panel("imgLoading", overlay, kit::kBottom, {0, 420}, {780, 52}, palette::kPink,
                              {0.93f, 0.45f, 0.62f, 1}, 26);
  // A filled image shows the part given by FillAmount, so progress needs no resizing; 0 starts it
  // empty. The bar shares its centre with BarBack and is 780 x 52 against 800 x 70, which leaves a
  // margin of 10 at the sides and 9 above and below.
  bar->Type(ui::ImageType::Filled);
  bar->Method(ui::FillMethod::Horizontal);
  bar->FillAmount(0);
  ui::Label* caption =
      kit::Text("loadingText", overlay, kit::kBottom, {0, 300}, {800, 90}, "Loading...", 60, palette::kWhite, true);
  controller->objLoadingUI = overlay;
  controller->imgLoading = bar;
  controller->loadingText = caption;
  // Hidden last, once the controller holds its references to the overlay, the bar and the caption.
  overlay->SetActive(false);
}

void BuildScreen() {
  GameObject* canvas = kit::Canvas("Canvas", 10);
  GameObject* screen = kit::Rect("Screen", canvas, kit::kFill, {0, 0}, {0, 0})->Owner();
  kit::Text("Title", screen, kit::kTop, {0, -220}, {1000, 160}, "Fizzmug", 140, palette::kInk, true);
  kit::Text("Subtitle", screen, kit::kTop, {0, -360}, {1000, 90}, "mix · pour · sip", 60, {0.55f, 0.42f, 0.55f, 1});
  const Color swatches[] = {palette::kPink, palette::kPeach, palette::kMint, palette::kSky, palette::kLilac};
  for (int i = 0; i < 5; ++i) {
    // Centres run from -360 to 360 in steps of 180, symmetric about the middle, and a width of 150
    // leaves gaps of 30.
    kit::Panel("Swatch" + std::to_string(i), screen, kit::kCentre, {-360.f + 180.f * i, 260}, {150, 150}, swatches[i],
               {swatches[i].r * 0.85f, swatches[i].g * 0.85f, swatches[i].b * 0.85f, 1}, 40);
  }
  // The instance is looked up at the press, not now. That matters because BuildScreen runs before
  // BuildController, and because the controller in charge may come from an earlier scene.
  kit::GlossyButton("btnPopup", screen, kit::kCentre, {0, -60}, {560, 170}, palette::kPink, "Open popup")
      ->OnClick()
      .AddPersistentListener([] { Scrips::V2::UIController::Instance().OpenPopup(PrefabID::StarsPopup); });
  kit::GlossyButton("btnLoading", screen, kit::kCentre, {0, -280}, {560, 170}, palette::kSky, "Loading bar")
      ->OnClick()
      .AddPersistentListener([] { Scrips::V2::UIController::Instance().LoadScene(); });
}

}  // namespace

// The popup template is registered at once, while the lambda builds its objects only when the
// scene is made.
void RegisterShowcaseScene(Engine& engine) {
  RegisterDemoPopup(engine);
  engine.Scenes().Register("UiShowcase", [](Scene&) {
    BuildWorld();
    BuildScreen();
    BuildController();
  });
}

}  // namespace content
