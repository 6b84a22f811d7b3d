#include "content/home/home_scene.h"

#include <optional>

#include "ads/gdpr_script.h"
#include "ads/resume_ads.h"
#include "collection/save_data.h"
#include "content/gameplay/record_keeper.h"
#include "content/home/home_art.h"
#include "content/home/home_wallpapers.h"
#include "content/ui_kit.h"
#include "core/game_config.h"
#include "notifications/notification_helper.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "shell/button_animation.h"
#include "shell/homemanager.h"
#include "shell/loading_manager.h"
#include "shell/random_back_ground.h"
#include "shell/scale_camera_background.h"
#include "shell/screen_size.h"
#include "shell/set_3d_object_to_bottom_of_screen.h"
#include "shell/ui_controller.h"
#include "shell/ui_no_internet.h"

namespace content::home {

namespace {

namespace kit = content::ui_kit;
namespace palette = content::ui_kit::palette;
using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// Canvases, bottom to top: the home screen, the logo overlay, the popups,
// the loading bar (over the logo), the no-internet panel over everything.
constexpr int kHomeCanvasOrder = 0;
constexpr int kLogoCanvasOrder = 15;
constexpr int kPopupCanvasOrder = 20;
constexpr int kLoadingBarCanvasOrder = 25;
constexpr int kNoInternetCanvasOrder = 40;

constexpr float kCameraSize = 5;          // the orthographic half-height
constexpr float kCounterWidth = 6.2f;     // the counter's painted width, world units
constexpr float kCounterOverhang = 0.4f;  // past the screen's edges, both sides together
constexpr Color kPinkDeep{0.93f, 0.45f, 0.62f, 1};
constexpr Color kPlum{0.55f, 0.28f, 0.52f, 1};

// Null without a registry, so the scene can still be built in a logic test; the world sprites then
// have no picture.
std::shared_ptr<const platform::Sprite> Sprite(const std::string& name) {
  const platform::SpriteRegistry* registry = platform::SpriteRegistry::Current();
  return registry ? registry->Find(name) : nullptr;
}

GameObject* WorldSprite(const std::string& name, const std::string& sprite, Vec3 at, int order,
                        std::optional<Vec2> size = std::nullopt) {
  GameObject* o = GameObject::Create(name);
  o->GetTransform().LocalPosition(at);
  auto* renderer = o->AddComponent<platform::SpriteRenderer>(Sprite(sprite));
  renderer->SortingOrder(order);
  renderer->Size(size);
  return o;
}

platform::ui::Image* Icon(const std::string& name, GameObject* parent, kit::Anchor anchor, Vec2 at, Vec2 size,
                          const std::string& sprite) {
  auto* image = kit::Rect(name, parent, anchor, at, size)->Owner()->AddComponent<platform::ui::Image>();
  image->SpriteName(sprite);
  image->PreserveAspect(true);
  // Icons lie on top of buttons and cards, so they take no raycasts and a tap reaches what is
  // below them.
  image->RaycastTarget(false);
  return image;
}

// A soft, endless breathing scale: the screen feels alive while it waits.
void Breathe(GameObject* o, float scale, float seconds) {
  // Yoyo runs there and back, so a full breath takes twice the seconds given: 3.2 for the logo and
  // 1.8 for the play button.
  platform::tween::Scale(o, scale, seconds).SetEase(platform::Ease::InOutSine).SetLoops(-1, platform::LoopType::Yoyo);
}

// The launch's look, shared by the logo overlay and the loading bar's cover
// so that one hands over to the other without a visible change.
platform::ui::Image* LaunchBackdrop(const std::string& name, GameObject* parent) {
  return kit::Panel(name, parent, kit::kFill, {0, 0}, {0, 0}, {1.f, 0.82f, 0.84f, 1}, {0.84f, 0.78f, 1.f, 1}, 0);
}

GameObject* LaunchLogo(GameObject* parent) {
  GameObject* group = kit::Rect("Logo", parent, kit::kFill, {0, 0}, {0, 0})->Owner();
  GameObject* rays = Icon("Rays", group, kit::kCentre, {0, 330}, {1300, 1300}, art::kRays)->Owner();
  platform::tween::LocalRotate(rays, 360, 90)
      .SetEase(platform::Ease::Linear)
      .SetLoops(-1, platform::LoopType::Incremental);
  Icon("Emblem", group, kit::kCentre, {0, 330}, {520, 640}, art::kEmblem);
  platform::ui::Label* title =
      kit::Text("Title", group, kit::kCentre, {0, -120}, {1000, 240}, "Fizzmug", 210, palette::kWhite, true);
  title->Outline(kPinkDeep, 0.32f);
  title->Shadow({0.55f, 0.25f, 0.5f, 0.5f}, {0, -10});
  kit::Text("Tagline", group, kit::kCentre, {0, -270}, {1000, 90}, "your cup, your colours", 60, kPlum, true);
  return group;
}

void BuildWorld() {
  GameObject* camera = GameObject::Create("Main Camera");
  camera->Tag("MainCamera");
  camera->GetTransform().LocalPosition({0, 0, -10});
  auto* cam = camera->AddComponent<platform::Camera>();
  cam->OrthographicSize(kCameraSize);
  cam->BackgroundColor({1.f, 0.9f, 0.9f, 1});

  // The wallpaper is drawn afresh for each visit and covers the camera's
  // whole view, whatever the screen's shape, without squashing its pattern.
  GameObject* background = WorldSprite("Background", art::kBackground, {0, 0, 0}, -20);
  auto* wallpaper = background->AddComponent<RandomBackGround>();
  for (int i = 0; i < kWallpapers; ++i) wallpaper->backMat.push_back(art::Wallpaper(i));
  wallpaper->quad = background->GetComponent<platform::SpriteRenderer>();
  wallpaper->useMesh = true;
  wallpaper->isUseEnable = true;
  auto* fit = background->AddComponent<ScaleCameraBackground>();
  fit->objectToScale = background;
  fit->keepProportions = true;
  // The Play button sits on this bank of cream at the foot of every screen.
  WorldSprite("CreamBank", art::kCreamBank, {0, -kCameraSize, 0}, -15)->AddComponent<Set3DObjectToBottomOfScreen>();
  GameObject* rays = WorldSprite("Rays", art::kRays, {0, -0.1f, 0}, -10, Vec2{8.5f, 8.5f});
  platform::tween::LocalRotate(rays, 360, 90)
      .SetEase(platform::Ease::Linear)
      .SetLoops(-1, platform::LoopType::Incremental);
  // The demo cup stands on this counter's top edge, at the world origin's feet.
  GameObject* counter = WorldSprite("Counter", art::kCounter, {0, -1.55f, 0}, 0);
  // Painted for phones; on a squatter screen it is drawn wider, so its
  // rounded ends stay past the screen's edges.
  const Vec2 screen = shell::ScreenPixels();
  const float viewWidth = 2 * kCameraSize * screen.x / screen.y;
  if (viewWidth + kCounterOverhang > kCounterWidth)
    counter->GetTransform().LocalScale({(viewWidth + kCounterOverhang) / kCounterWidth, 1, 1});
}

// Built by the content as the scene's values: ads on, no cheats.
void BuildGameConfig() {
  GameObject* o = GameObject::Create("GameConfig");
  auto* config = o->AddComponent<GameConfig>();
  config->colorHide = {1, 1, 1, 0.5f};
  config->colorShow = {1, 1, 1, 1};
  // Its flags say whether the drink screen has been seen in this process.
  o->DontDestroyOnLoad();
}

// The controller sits on the root, and only the cover beneath it is switched off at the end, so
// the controller stays active and can turn the cover on.
void BuildUiController() {
  GameObject* root = GameObject::Create("UIController");
  auto* controller = root->AddComponent<Scrips::V2::UIController>();
  controller->objCanvas = kit::Canvas("PopupCanvas", kPopupCanvasOrder, root);

  // The loading bar covers the whole screen with the logo's look: the home
  // screen may already be there behind it.
  GameObject* barCanvas = kit::Canvas("LoadingBarCanvas", kLoadingBarCanvasOrder, root);
  GameObject* overlay = LaunchBackdrop("objLoadingUI", barCanvas)->Owner();
  LaunchLogo(overlay);
  // The track is 760 by 76 and the bar 736 by 54 at the same anchor and offset, which leaves a rim
  // of 12 at the sides and 11 above and below. The track is created first so the bar draws over
  // it.
  kit::Panel("BarBack", overlay, kit::kBottom, {0, 430}, {760, 76}, {1, 1, 1, 0.7f}, {1, 1, 1, 0.5f}, 38)
      ->RaycastTarget(false);
  platform::ui::Image* bar =
      kit::Panel("imgLoading", overlay, kit::kBottom, {0, 430}, {736, 54}, palette::kPink, kPinkDeep, 27);
  // A filled image shows only the part given by FillAmount, so progress moves without resizing the
  // bar; at 0 it starts empty.
  bar->Type(platform::ui::ImageType::Filled);
  bar->Method(platform::ui::FillMethod::Horizontal);
  bar->FillAmount(0);
  bar->RaycastTarget(false);
  platform::ui::Label* caption =
      kit::Text("loadingText", overlay, kit::kBottom, {0, 320}, {760, 90}, "Loading...", 60, palette::kWhite, true);
  caption->Shadow({0.5f, 0.2f, 0.45f, 0.45f}, {0, -4});
  controller->objLoadingUI = overlay;
  controller->imgLoading = bar;
  controller->loadingText = caption;
  overlay->SetActive(false);
}

platform::ui::Button* RoundIconButton(const std::string& name, GameObject* parent, kit::Anchor anchor, Vec2 at,
                                      Color color, const std::string& icon) {
  // The caption is left empty and the icon is a child of the button, so it moves, scales and hides
  // with it.
  platform::ui::Button* button = kit::GlossyButton(name, parent, anchor, at, {176, 176}, color, "");
  Icon("Icon", button->Owner(), kit::kCentre, {0, 2}, {112, 112}, icon);
  return button;
}

void BuildHome(LoadingManager* overlay) {
  GameObject* canvas = kit::Canvas("HomeCanvas", kHomeCanvasOrder);
  auto* home = canvas->AddComponent<Homemanager>();
  home->loadingLogo = overlay;

  home->btnCollection =
      RoundIconButton("btnCollection", canvas, {{0, 1}, {0, 1}}, {140, -150}, palette::kMint, art::kIconCollection);
  home->btnSetting =
      RoundIconButton("btnSetting", canvas, {{1, 1}, {1, 1}}, {-140, -150}, palette::kLilac, art::kIconSettings);

  GameObject* logo = kit::Rect("Logo", canvas, kit::kTop, {0, -420}, {900, 300})->Owner();
  platform::ui::Label* title =
      kit::Text("Title", logo, kit::kCentre, {0, 30}, {900, 220}, "Fizzmug", 190, palette::kWhite, true);
  title->Outline(kPinkDeep, 0.32f);
  title->Shadow({0.55f, 0.25f, 0.5f, 0.5f}, {0, -9});
  platform::ui::Label* tagline =
      kit::Text("Tagline", logo, kit::kCentre, {0, -110}, {900, 80}, "mix  ·  pour  ·  sip", 58, kPlum, true);
  tagline->Shadow({1, 1, 1, 0.6f}, {0, -3});
  Breathe(logo, 1.03f, 1.6f);

  platform::Handle<Homemanager> self(home);
  platform::ui::Button* play =
      kit::GlossyButton("btnPlay", canvas, kit::kBottom, {0, 300}, {640, 210}, palette::kPink, "", 90);
  kit::PressFeedback(play)->pressClick = false;  // starting a drink clicks by itself
  play->OnClick().AddPersistentListener([self] {
    if (Homemanager* live = self.Get()) live->ShowLevelPanel(false);
  });
  Icon("Icon", play->Owner(), kit::kCentre, {-150, 2}, {120, 120}, art::kIconPlay);
  platform::ui::Label* caption =
      kit::Text("Caption", play->Owner(), kit::kCentre, {50, 0}, {360, 160}, "PLAY", 100, palette::kWhite, true);
  caption->Shadow({0.6f, 0.2f, 0.35f, 0.45f}, {0, -5});
  Breathe(play->Owner(), 1.045f, 0.9f);
}

LoadingManager* BuildLogoOverlay() {
  GameObject* canvas = kit::Canvas("LogoCanvas", kLogoCanvasOrder);
  GameObject* overlay = LaunchBackdrop("LoadingLogo", canvas)->Owner();
  auto* fade = LaunchLogo(overlay)->AddComponent<platform::ui::CanvasGroup>();

  auto* manager = overlay->AddComponent<LoadingManager>();
  manager->canvasGroupLogo = fade;
  // The consent step belongs to the launch, like the overlay that carries it.
  overlay->AddComponent<GDPRScript>();
  // The canvas stays active and only the overlay is hidden, so activating this one object is
  // enough to show it.
  overlay->SetActive(false);
  return manager;
}

void BuildNoInternet() {
  GameObject* canvas = kit::Canvas("NoInternetCanvas", kNoInternetCanvasOrder);
  // The controller goes on the canvas rather than the panel, since the panel is switched off below
  // and would take the controller with it.
  auto* controller = canvas->AddComponent<UINoInternet>();
  GameObject* panel = kit::Rect("uiNoInternet", canvas, kit::kFill, {0, 0}, {0, 0})->Owner();
  // Covers the full canvas at 55% alpha, so what lies behind the card stays visible but dimmed.
  panel->AddComponent<platform::ui::Image>()->Tint({0.22f, 0.1f, 0.24f, 0.55f});
  GameObject* card =
      kit::Panel("Card", panel, kit::kCentre, {0, 0}, {880, 900}, palette::kWhite, palette::kCream, 70)->Owner();
  Icon("Icon", card, kit::kTop, {0, -180}, {220, 220}, art::kIconNoInternet);
  kit::Text("Title", card, kit::kTop, {0, -370}, {800, 110}, "No internet", 76, palette::kInk, true);
  kit::Text("Message", card, kit::kTop, {0, -500}, {760, 150},
            "Fizzmug needs a connection to get going. Check your Wi-Fi or data and try again.", 46, palette::kInk)
      ->Wrap(true);
  // As with the play button, a retry tap goes through a handle and is ignored once the controller
  // is gone.
  platform::Handle<UINoInternet> self(controller);
  kit::GlossyButton("btnRetry", card, kit::kBottom, {0, 140}, {480, 160}, palette::kPink, "Retry", 66)
      ->OnClick()
      .AddPersistentListener([self] {
        if (UINoInternet* live = self.Get()) live->Btn_NoInternte_Click();
      });
  controller->uiNoInternet = panel;
  panel->SetActive(false);
}

void BuildLaunchServices() {
  GameObject::Create("NotificationHelper")->AddComponent<NotificationHelper>();
  GameObject::Create("ResumeAds")->AddComponent<ResumeAds>();
}

}  // namespace

void RegisterHomeScene(platform::Engine& engine) {
  engine.Scenes().Register(kHomeSceneName, [](platform::Scene&) {
    BuildGameConfig();
    // Made before the collection can copy a saved cup into it. The home
    // screen holds no drink: one left by any way but Home (a scene switched
    // from outside) leaves neither its record nor its unsaved picture behind.
    gameplay::RecordKeeper().ClearData();
    BuildUiController();
    BuildLaunchServices();
    BuildWorld();
    BuildNoInternet();
    BuildHome(BuildLogoOverlay());
  });
}

}  // namespace content::home
