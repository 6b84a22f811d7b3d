#include "content/gameplay/scene.h"

#include "classic/glass_manager.h"
#include "collection/save_data.h"
#include "content/gameplay/art.h"
#include "content/gameplay/catalogue.h"
#include "content/gameplay/layers.h"
#include "content/gameplay/record_keeper.h"
#include "content/gameplay/scene_parts.h"
#include "content/gameplay/widgets.h"
#include "content/shell/services_content.h"
#include "content/ui_kit.h"
#include "gameplay/button_option.h"
#include "gameplay/game_play.h"
#include "gameplay/liquid_camera_link.h"
#include "gameplay/water_color.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/liquid/metaball_liquid.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/paged_panel_control.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "shell/guild.h"
#include "shell/hand_tilt_view.h"
#include "shell/message_spawner.h"
#include "shell/scale_3d_to_screen.h"
#include "shell/scale_camera_background.h"
#include "shell/scale_canvas.h"
#include "shell/ui_controller.h"

namespace content::gameplay {

namespace {

namespace kit = widgets;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// The making view: the cup stands just above the menu, the pile hangs from
// the top. The rig's height is what the camera moves tween; the cameras sit
// below it so that the drinking view (rig at 1.4) centres the cup.
constexpr float kStartCameraSize = 4.f;
constexpr float kStartRigHeight = 0.9f;
constexpr float kCameraBelowRig = -1.4f;
// The drawn turn of the tipped cup is about this point above its spawn (about the cup's middle).
constexpr float kCupTurnAbove = 1.f;
constexpr float kPileStartHeight = 9.f;
constexpr float kPileBodyBelow = -0.32f;
constexpr float kSpoutBelowPile = kPileBodyBelow - 0.5f;

// The menu slides 700 units down when the drink is finished: its rectangle
// holds the sheet with the tabs and panels and, above it, the band of the
// step buttons, which leave with it.
constexpr float kMenuHeight = 700;
constexpr float kSheetHeight = 575;
constexpr float kTabRowHeight = 136;
constexpr int kTabCount = 7;
// The banner ad sits over the bottom of the sheet; the panels end above it.
constexpr float kBannerReserve = ui_kit::kBannerHeight;

std::shared_ptr<const platform::Sprite> Sprite(const std::string& name) {
  auto* registry = platform::SpriteRegistry::Current();
  return registry ? registry->Find(name) : nullptr;
}

GameObject* WorldSprite(const std::string& name, GameObject* parent, const std::string& sprite, Vec3 at, int layer,
                        int order, float scale = 1) {
  GameObject* o = GameObject::Create(name, parent);
  o->Layer(layer);
  o->GetTransform().LocalPosition(at);
  o->GetTransform().LocalScale({scale, scale, 1});
  o->AddComponent<platform::SpriteRenderer>(Sprite(sprite))->SortingOrder(order);
  return o;
}

platform::Camera* MakeCamera(const std::string& name, GameObject* rig, uint32_t mask) {
  GameObject* o = GameObject::Create(name, rig);
  o->GetTransform().LocalPosition({0, kCameraBelowRig, -10});
  auto* camera = o->AddComponent<platform::Camera>();
  camera->OrthographicSize(kStartCameraSize);
  camera->CullingMask(mask);
  camera->BackgroundColor({0.97f, 0.88f, 0.92f, 1});
  return camera;
}

platform::ParticleSystemDef StarSparkles() {
  platform::ParticleSystemDef def;
  def.duration = 0.6f;
  def.bursts = {{0, 40}};
  def.maxParticles = 80;
  def.lifetimeMin = 0.5f;
  def.lifetimeMax = 1.1f;
  def.speedMin = 1.2f;
  def.speedMax = 3.0f;
  def.sizeMin = 0.06f;
  def.sizeMax = 0.16f;
  def.sizeAtEnd = 0.2f;
  def.spawnRadius = 0.5f;
  def.gravity = {0, -1.5f};
  def.drag = 1.2f;
  def.startColors = {{1, 0.95f, 0.55f, 1}, {1, 0.7f, 0.85f, 1}, {0.7f, 0.9f, 1, 1}, {1, 1, 1, 1}};
  def.colorOverLife = platform::ColorGradient({{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}});
  def.shape = platform::ParticleShape::Square;
  def.angularVelocityMin = -360;
  def.angularVelocityMax = 360;
  def.additive = true;
  return def;
}

platform::DropSpawnerSettings PourSettings() {
  platform::DropSpawnerSettings s;
  s.fillColor = GetCatalogue().taps.empty() ? platform::Color{1, 0.5f, 0.7f, 1} : GetCatalogue().taps[0].color;
  s.defaultCount = 100;
  s.colliderSize = 0.078f;
  s.dropSize = 2.6f;
  s.speed = 2.2f;
  s.delay = 0.03f;
  s.lifetime = 0;
  s.poolSize = 255;
  s.layer = layers::kWater;
  s.density = 1;
  s.friction = 0;
  s.bounciness = 0;
  s.linearDrag = 0.25f;
  s.spread = 0.3f;
  return s;
}

// Trigger boxes on one object (each a collider with its own offset).
void TriggerBoxes(GameObject* area, std::initializer_list<std::pair<Vec2, Vec2>> boxes) {
  for (const auto& [centre, size] : boxes) {
    auto* box = area->AddComponent<platform::BoxCollider2D>(size);
    box->Offset(centre);
    box->IsTrigger(true);
  }
}

struct World {
  GameObject* root = nullptr;
  GameObject* rig = nullptr;
  platform::Camera* main = nullptr;
  platform::MetaballLiquid* liquid = nullptr;
  GameObject* cupSpawn = nullptr;
  GameObject* toppingDrop = nullptr;
  GameObject* toppingSpawn = nullptr;
  GameObject* pile = nullptr;
  GameObject* spawner = nullptr;
  GameObject* fillLine = nullptr;
  GameObject* catchLow = nullptr;
  GameObject* catchHigh = nullptr;
  GameObject* firework = nullptr;
  platform::ParticleEffect* star = nullptr;
};

World BuildWorld(GameObject* sceneRoot) {
  World w;
  w.root = GameObject::Create("World", sceneRoot);
  WorldSprite("counter", w.root, art::kCounter, {0, kCounterY, 0}, layers::kDefault, -50);

  w.rig = GameObject::Create("transGeneralCam", w.root);
  w.rig->GetTransform().LocalPosition({0, kStartRigHeight, 0});
  // The main camera sees everything but the drops themselves: the liquid
  // draws them as one fluid, through a camera of its own that follows it.
  w.main = MakeCamera("mainCam", w.rig, platform::Camera::kEverything & ~layers::Bit(layers::kWater));
  w.main->Owner()->Tag("MainCamera");
  // The wallpaper rides with the camera and is made to cover its view at
  // start (evenly, so its dots stay round): the camera only zooms in from
  // there, so the view stays covered.
  GameObject* background =
      WorldSprite("background", w.main->Owner(), art::kBackground, {0, 0, 10}, layers::kDefault, -100);
  auto* fit = background->AddComponent<ScaleCameraBackground>();
  fit->objectToScale = background;
  fit->keepProportions = true;
  GameObject* liquidObject = GameObject::Create("liquid", w.root);
  liquidObject->Layer(layers::kCup);
  w.liquid = liquidObject->AddComponent<platform::MetaballLiquid>(layers::kWater);
  w.liquid->SortingOrder(10);
  w.liquid->ViewCamera(w.main);

  w.cupSpawn = GameObject::Create("transCupSpawn", w.root);
  w.cupSpawn->GetTransform().LocalPosition({0, kCounterY, 0});
  w.toppingDrop = GameObject::Create("transToppingDrop", w.root);
  w.toppingSpawn = GameObject::Create("transToppingSpawn", w.root);

  w.pile = GameObject::Create("TapPile", w.root);
  w.pile->GetTransform().LocalPosition({0, kPileStartHeight, 0});
  // The view is as tall at every shape, so on a narrower phone the pile
  // shrinks with the screen's width and stays between Home and Settings.
  w.pile->AddComponent<Scale3DToScreen>();
  GameObject* body = WorldSprite("objPile", w.pile, art::kTapPile, {0, kPileBodyBelow, 0}, layers::kDefault, 50, 0.92f);
  GameObject* sample = WorldSprite("iconColor", body, art::kGlossyDot, {0, -0.2f, 0}, layers::kDefault, 51, 0.55f);
  sample->GetComponent<platform::SpriteRenderer>()->SetColor(PourSettings().fillColor);
  w.spawner = GameObject::Create("spawner", w.pile);
  w.spawner->Layer(layers::kWater);
  w.spawner->GetTransform().LocalPosition({0, kSpoutBelowPile, 0});
  w.spawner->AddComponent<platform::DropSpawner>(PourSettings());
  auto* water = w.pile->AddComponent<Scrips::V2::WaterColor>();
  water->spawner = w.spawner->GetComponent<platform::DropSpawner>();
  water->iconColor = sample->GetComponent<platform::SpriteRenderer>();
  water->objPile = body;

  // The fill line is felt beside the stream, so the drops falling through it
  // do not count: only liquid that has risen to it.
  w.fillLine = GameObject::Create("fillLine", w.root);
  w.fillLine->Layer(layers::kCatch);
  w.fillLine->GetTransform().LocalPosition({0, kFillLineY, 0});
  TriggerBoxes(w.fillLine, {{{0.42f, 0}, {0.22f, 0.08f}}, {{-0.42f, 0}, {0.22f, 0.08f}}});

  // Drops that leave the cup are caught all around the view and expire.
  w.catchLow = GameObject::Create("refillCatch", w.root);
  w.catchLow->Layer(layers::kCatch);
  TriggerBoxes(w.catchLow, {{{0, -6.5f}, {16, 1.5f}}, {{-5.2f, 0}, {1.5f, 14}}, {{5.2f, 0}, {1.5f, 14}}});
  w.catchHigh = GameObject::Create("refillCatch2", w.root);
  w.catchHigh->Layer(layers::kCatch);
  TriggerBoxes(w.catchHigh, {{{0, 6.2f}, {16, 1.5f}}});

  GameObject* sparkle = GameObject::Create("vfxStar", w.root);
  sparkle->Layer(layers::kCupFront);
  sparkle->GetTransform().LocalPosition({0, 0.1f, 0});
  w.star = sparkle->AddComponent<platform::ParticleEffect>(StarSparkles(), false);
  w.star->SortingOrder(80);
  w.firework = GameObject::Create("objVfxFirework", w.root);
  w.firework->Layer(layers::kCupFront);
  w.firework->SetActive(false);

  platform::Physics2D::IgnoreLayerCollision(layers::kWater, layers::kBuoyancy);
  platform::Physics2D::IgnoreLayerCollision(layers::kTopping, layers::kCatch);
  return w;
}

GameObject* MakeCanvas(const std::string& name, GameObject* parent, int order) {
  GameObject* o = GameObject::Create(name, parent);
  auto* canvas = o->AddComponent<platform::ui::Canvas>();
  canvas->SortingOrder(order);
  auto* scaler = o->AddComponent<platform::ui::CanvasScaler>();
  scaler->ReferenceResolution({1080, 1920});
  o->AddComponent<ScaleCanvas>();  // the match rule for the screen's shape
  return o;
}

GameObject* Hint(GameObject* canvas, const std::string& name, const std::string& text, Vec2 pos) {
  GameObject* hint = kit::Element(name, canvas, {0.5f, 1}, pos, {860, 150});
  kit::Shape(hint, kit::kCream, 75, 6)->RaycastTarget(false);
  hint->GetComponent<platform::ui::Image>()->RaycastTarget(false);
  kit::Caption(hint, "text", text, 60, {0.5f, 0.5f}, {0, 4}, {800, 130}, {1, 0.55f, 0.72f, 1});
  hint->SetActive(false);
  return hint;
}

struct Menu {
  GameObject* canvasMenu = nullptr;
  platform::ui::RectTransform* rect = nullptr;
  platform::ui::PagedPanelControl* pager = nullptr;
  std::vector<GameObject*> tabs;
};

Menu BuildMenu(GameObject* canvas) {
  Menu m;
  m.canvasMenu = GameObject::Create("objCanvasMenu", canvas);
  m.canvasMenu->AddComponent<platform::ui::RectTransform>()->Stretch();
  GameObject* menu = kit::Element("transUIMenu", m.canvasMenu, {0.5f, 0}, {0, 0}, {0, kMenuHeight}, {0.5f, 0});
  m.rect = menu->GetComponent<platform::ui::RectTransform>();
  m.rect->Anchors({0, 0}, {1, 0});
  GameObject* sheetObject = kit::Element("sheet", menu, {0.5f, 0}, {0, 0}, {0, kSheetHeight}, {0.5f, 0});
  sheetObject->GetComponent<platform::ui::RectTransform>()->Anchors({0, 0}, {1, 0});
  auto* sheet = sheetObject->AddComponent<platform::ui::Image>();
  sheet->Shape(platform::ui::ImageShape::RoundedRect);
  sheet->CornerRadius(56);
  sheet->Tint({1, 1, 1, 0.94f});
  sheet->Gradient({0.97f, 0.93f, 1, 0.96f});

  // The tabs, one per panel, in panel order.
  static constexpr kit::Palette kTabPalettes[kTabCount] = {kit::kPink, kit::kSky, kit::kSun, kit::kLilac,
                                                           kit::kPink, kit::kSky, kit::kSun};
  static constexpr const char* kTabNames[kTabCount] = {"tabCup",   "tabWater", "tabCandy",  "tabPearl",
                                                       "tabFruit", "tabIce",   "tabSticker"};
  const float pitch = 1032.f / kTabCount;
  for (int i = 0; i < kTabCount; ++i) {
    const Vec2 size{pitch - 14, kTabRowHeight - 26};
    // Centred on the sheet: a tablet's sheet is wider than the row.
    platform::ui::Button* button = kit::GlossyButton(sheetObject, kTabNames[i], {0.5f, 1},
                                                     {pitch * (i + 0.5f - kTabCount * 0.5f), -kTabRowHeight * 0.5f - 6},
                                                     size, kTabPalettes[i], art::kTabIcons[i], "", 34);
    GameObject* tab = button->Owner();
    // The highlight of the tab whose panel is shown.
    GameObject* chosen = kit::Element("chosen", tab, {0.5f, 0}, {0, -10}, {size.x * 0.56f, 12});
    auto* bar = chosen->AddComponent<platform::ui::Image>();
    bar->Shape(platform::ui::ImageShape::RoundedRect);
    bar->CornerRadius(6);
    bar->Tint(kit::kInk);
    bar->RaycastTarget(false);
    chosen->SetActive(i == 0);
    // The veil of a tab whose step has not begun.
    GameObject* off = kit::Element("objBtnOff", tab, {0.5f, 0.5f}, {0, 0}, size);
    auto* veil = off->AddComponent<platform::ui::Image>();
    veil->Shape(platform::ui::ImageShape::RoundedRect);
    veil->CornerRadius(34);
    veil->Tint({0.92f, 0.9f, 0.95f, 0.72f});
    veil->RaycastTarget(false);
    kit::Icon(off, "lock", art::kIconLock, {size.x * 0.26f, size.y * 0.22f}, {40, 40})->Tint({0.55f, 0.45f, 0.65f, 1});
    auto* option = tab->AddComponent<Scrips::V2::ButtonOption>();
    option->btnOption = button;
    option->indexPanel = i;
    option->isStep2 = i == 1;
    option->isStep3 = i >= 2;
    option->objBtnOff = off;
    option->chosen = chosen;
    m.tabs.push_back(tab);
  }

  GameObject* pages = GameObject::Create("pagedPanel", sheetObject);
  auto* pagesRect = pages->AddComponent<platform::ui::RectTransform>();
  pagesRect->Anchors({0, 0}, {1, 1});
  pagesRect->SizeDelta({-32, -kTabRowHeight - 24 - kBannerReserve});
  pagesRect->AnchoredPosition({0, (kBannerReserve - kTabRowHeight) * 0.5f - 4});
  pages->AddComponent<platform::ui::RectMask>();
  m.pager = pages->AddComponent<platform::ui::PagedPanelControl>();
  m.pager->Spacing(40);
  return m;
}

// Keys and drags tip a desktop's virtual phone; the cup is drawn tipped with
// it while the tilt pours.
void PlaceHandTiltView(const World& w) {
  auto* turn = w.main->Owner()->AddComponent<HandTiltView>();
  turn->camera = w.main;
  turn->pivot = w.cupSpawn;
  turn->pivotOffset = {0, kCupTurnAbove};
  turn->turnsNow = [] {
    const Scrips::V2::GamePlay* play = Scrips::V2::GamePlay::Live();
    return play && play->IsPour();
  };
}

}  // namespace

void BuildGamePlayScene() {
  GameObject* sceneRoot = GameObject::Create("GamePlay");
  auto* gamePlay = sceneRoot->AddComponent<Scrips::V2::GamePlay>();

  // The record keeper outlives the scene (the launch's first scene made it,
  // or this one does); it takes its pictures with this scene's camera.
  Scrips::V2::SaveData* record = &RecordKeeper();

  World w = BuildWorld(sceneRoot);
  gamePlay->transGeneralCam = w.rig;
  gamePlay->mainCam = w.main;
  auto* link = w.liquid->Owner()->AddComponent<Scrips::V2::LiquidCameraLink>();
  link->gamePlay = gamePlay;
  link->liquid = w.liquid;
  gamePlay->transCupSpawn = w.cupSpawn;
  PlaceHandTiltView(w);
  gamePlay->transToppingDrop = w.toppingDrop;
  gamePlay->transToppingSpawn = w.toppingSpawn;
  gamePlay->objVfxFirework = w.firework;
  gamePlay->vfxStar = w.star;
  record->layerDefault = w.main->CullingMask();
  record->layersToRender = w.main->CullingMask();
  GameObject::Create("GlassManager", w.root)->AddComponent<GlassManager>();

  GameObject* canvas = MakeCanvas("Canvas", sceneRoot, 0);
  const Texts& texts = GetCatalogue().texts;
  Menu menu = BuildMenu(canvas);
  gamePlay->pagedPanel = menu.pager;
  gamePlay->transUIMenu = menu.rect;
  gamePlay->objCanvasMenu = menu.canvasMenu;

  gamePlay->btnHome =
      kit::GlossyButton(canvas, "btnHome", {0, 1}, {96, -100}, {140, 140}, kit::kSky, art::kIconHome, "");
  gamePlay->btnSetting =
      kit::GlossyButton(canvas, "btnSetting", {1, 1}, {-96, -100}, {140, 140}, kit::kLilac, art::kIconSettings, "");
  GameObject* band = menu.rect->Owner();
  const float bandY = kSheetHeight + (kMenuHeight - kSheetHeight) * 0.5f + 4;
  gamePlay->btnDone =
      kit::GlossyButton(band, "btnDone", {1, 0}, {-190, bandY}, {320, 112}, kit::kMint, art::kIconCheck, texts.done);
  gamePlay->btnFinish =
      kit::GlossyButton(band, "btnFinish", {1, 0}, {-190, bandY}, {320, 112}, kit::kSun, art::kIconCheck, texts.finish);
  gamePlay->btnRemove =
      kit::GlossyButton(band, "btnRemove", {0, 0}, {190, bandY}, {320, 112}, kit::kPink, art::kIconTrash, texts.remove);
  gamePlay->btnDrink =
      kit::GlossyButton(canvas, "btnDrink", {0.5f, 0}, {0, 260}, {520, 170}, kit::kPink, art::kIconDrink, texts.drink);
  for (auto* b :
       {gamePlay->btnDone.Get(), gamePlay->btnFinish.Get(), gamePlay->btnRemove.Get(), gamePlay->btnDrink.Get()})
    b->Owner()->SetActive(false);
  gamePlay->objPourText = Hint(canvas, "objPourText", texts.pour, {0, -330});
  gamePlay->objShakeText = Hint(canvas, "objShakeText", texts.shake, {0, -330});

  MessageSpawner* messages = AddMessageSpawner(canvas, {0, 260});
  Guild* guild = AddTutorialHand(canvas);
  for (GameObject* tab : menu.tabs) guild->button.emplace_back(tab);

  // Popups opened from this screen go on a canvas of their own, above it.
  GameObject* popups = GameObject::Create("UIController");
  GameObject* popupCanvas = MakeCanvas("PopupCanvas", popups, 10);
  popups->AddComponent<Scrips::V2::UIController>()->objCanvas = popupCanvas;

  SceneAnchors anchors;
  anchors.sceneRoot = sceneRoot;
  anchors.gameplayRoot = w.root;
  anchors.gamePlay = sceneRoot;
  anchors.canvas = canvas;
  anchors.bottomMenu = menu.canvasMenu;
  anchors.transUIMenu = menu.rect->Owner();
  anchors.transToppingDrop = w.toppingDrop;
  anchors.transToppingSpawn = w.toppingSpawn;
  anchors.transCupSpawn = w.cupSpawn;
  anchors.cameraRig = w.rig;
  anchors.mainCamera = w.main->Owner();
  anchors.liquidCamera = w.liquid->Owner();
  anchors.tapPile = w.pile;
  anchors.liquidSpawner = w.spawner;
  anchors.fillLine = w.fillLine;
  anchors.refillCatch = w.catchLow;
  anchors.refillCatch2 = w.catchHigh;
  anchors.popupLayer = popupCanvas;
  AddSceneParts(anchors);
  // The hand and the messages stay above whatever the drink parts added.
  messages->Owner()->SetAsLastSibling();
  if (GameObject* hand = guild->hand.Get()) hand->SetAsLastSibling();
}

}  // namespace content::gameplay
