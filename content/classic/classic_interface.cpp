/*
 * Builds the classic screen's interface in code: the faucets, the component and glass lists, the
 * corner and camera buttons, the popups and the tutorial hands. BuildClassicInterface creates the
 * main canvas with its UIManager, has the helpers build the parts, and stores the results in the
 * manager's fields. Clicks run from a Button through a listener that holds a weak handle to
 * UIManager, Manager or another controller, so a click after the target is gone does nothing. The
 * faucets and main buttons have to exist before the tutorial, which points at them.
 */
#include <string>

#include "classic/button_water.h"
#include "classic/coc_ui.h"
#include "classic/color_controller.h"
#include "classic/faucet_ui.h"
#include "classic/manager.h"
#include "classic/options_ui.h"
#include "classic/ui_manager.h"
#include "content/classic/classic_art.h"
#include "content/classic/classic_catalogue.h"
#include "content/classic/classic_scene_parts.h"
#include "content/gameplay/paint.h"
#include "content/shell/services_content.h"
#include "content/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "shell/audio_manager.h"
#include "shell/button_animation.h"
#include "shell/tutorial_manager.h"
#include "shell/ui_no_internet.h"

namespace content::classic {

namespace {

namespace kit = content::ui_kit;
namespace palette = content::ui_kit::palette;
using platform::Color;
using platform::GameObject;
using platform::Handle;
using platform::Vec2;
using platform::ui::Button;
using platform::ui::Image;

// The canvases stack by these orders: the controls lowest, the finished-glass popup over them, and
// the connection notice above both.
constexpr int kCanvasOrder = 0;
constexpr int kPopupCanvasOrder = 20;
constexpr int kNoInternetCanvasOrder = 40;
// The faucet group hangs from its top edge and is 420 tall, so parked at 520 its lower edge is
// still 100 above the top of the canvas.
constexpr float kFaucetHiddenY = 520;
constexpr Vec2 kTapSize{118, 176};
constexpr kit::Anchor kTopLeft{{0, 1}, {0, 1}};
constexpr kit::Anchor kTopRight{{1, 1}, {1, 1}};
constexpr kit::Anchor kBottomLeft{{0, 0}, {0, 0}};
constexpr kit::Anchor kBottomRight{{1, 0}, {1, 0}};
constexpr kit::Anchor kLeftMiddle{{0, 0.5f}, {0, 0.5f}};
constexpr kit::Anchor kRightMiddle{{1, 0.5f}, {1, 0.5f}};
constexpr Color kCardEdge{0.86f, 0.78f, 0.94f, 1};

// A picture laid on a button or card. It ignores raycasts so that a press on it reaches the button
// underneath, and it keeps its proportions inside the given size.
Image* Icon(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, const std::string& sprite) {
  Image* image = kit::Rect(name, parent, kit::kCentre, at, size)->Owner()->AddComponent<Image>();
  image->SpriteName(sprite);
  image->PreserveAspect(true);
  image->RaycastTarget(false);
  return image;
}

// The press feedback of a button whose handler plays a sound of its own:
// the classic screen's controls click (or pour, or drop) by themselves.
void BounceOnly(Button* button) { kit::PressFeedback(button)->pressClick = false; }

// A rounded pastel button whose face is its own object, so hiding the
// object hides all of it; children are added by the caller in order.
Button* FaceButton(const std::string& name, GameObject* parent, kit::Anchor anchor, Vec2 at, Vec2 size, Color colour) {
  // The corner radius follows the shorter side: a 150 by 150 button gets 45.
  Image* face = kit::Panel(name, parent, anchor, at, size, content::paint::Lighter(colour, 0.25f), colour,
                           std::min(size.x, size.y) * 0.3f);
  auto* button = face->Owner()->AddComponent<Button>();
  button->TargetGraphic(face);
  BounceOnly(button);
  return button;
}

// A pale sheen over the upper half of a button. On a 200 by 200 button it is 178 wide and 86 tall,
// its top 13 below the button's edge. It ignores raycasts so the button still gets the press;
// callers add it after the icon so it comes later among the children.
void Gloss(GameObject* button, float radius) {
  kit::Panel("Gloss", button, {{0, 0.5f}, {1, 1}}, {0, -6}, {-22, -14}, {1, 1, 1, 0.4f}, {1, 1, 1, 0.04f}, radius)
      ->RaycastTarget(false);
}

// The icon takes 58 percent of the face, so a 200 by 200 button carries a 116 by 116 picture.
Button* IconButton(const std::string& name, GameObject* parent, kit::Anchor anchor, Vec2 at, Vec2 size, Color colour,
                   const std::string& icon) {
  Button* button = FaceButton(name, parent, anchor, at, size, colour);
  Icon("Icon", button->Owner(), {0, 0}, {size.x * 0.58f, size.y * 0.58f}, icon);
  Gloss(button->Owner(), std::min(size.x, size.y) * 0.24f);
  return button;
}

// The listener is registered against an owner object. Handlers passed here should capture handles
// rather than raw pointers, as the ones below do, since the object they act on may be destroyed
// before the click.
template <class Fn>
void OnClick(Button* button, const platform::Object& owner, Fn fn) {
  button->OnClick().AddPersistentListener(owner, fn);
}

// The three faucet groups under one sliding rail.
FaucetUI* BuildFaucets(GameObject* canvas) {
  platform::ui::RectTransform* rect = kit::Rect("faucetsUI", canvas, kit::kTop, {0, kFaucetHiddenY}, {1080, 420});
  // The pivot is on the top edge so that the group's y position is where its top sits, which
  // kFaucetHiddenY relies on.
  rect->Pivot({0.5f, 1});
  GameObject* group = rect->Owner();
  auto* faucets = group->AddComponent<FaucetUI>();
  kit::Panel("Rail", group, kit::kTop, {0, -50}, {760, 44}, {0.88f, 0.84f, 0.98f, 1}, {0.74f, 0.68f, 0.90f, 1}, 22)
      ->RaycastTarget(false);
  // Row taps - 1 holds the x offsets for that many taps. Three taps stand 126 apart and are 118
  // wide, leaving 8 between them; two stand at -88 and 88, and the tutorial's water hands use the
  // same x values.
  static constexpr float kOffsets[3][3] = {{0, 0, 0}, {-88, 88, 0}, {-126, 0, 126}};
  for (int taps = 1; taps <= 3; ++taps) {
    GameObject* set = kit::Rect("faucet_" + std::to_string(taps), group, kit::kFill, {0, 0}, {0, 0})->Owner();
    // A reference, so the images added below go straight into the FaucetUI list for this number of
    // taps, in left to right order.
    FaucetUI::Images& images = taps == 1   ? faucets->faucet_1_imgToggle
                               : taps == 2 ? faucets->faucet_2_imgToggle
                                           : faucets->faucet_3_imgToggle;
    for (int t = 0; t < taps; ++t) {
      platform::ui::RectTransform* tapRect =
          kit::Rect("Tap" + std::to_string(t + 1), set, kit::kTop, {kOffsets[taps - 1][t], -150}, kTapSize);
      GameObject* tap = tapRect->Owner();
      auto* art = tap->AddComponent<Image>();
      art->SpriteName(art::kTap);
      auto* press = tap->AddComponent<Button>();
      press->TargetGraphic(art);
      BounceOnly(press);
      tap->AddComponent<ButtonWater>();
      Icon("colour", tap, {0, -10}, {52, 52}, art::kTapColour);
      kit::Rect("mouth", tap, kit::kCentre, {0, -kTapSize.y * 0.5f + 4}, {8, 8});
      images.emplace_back(art);
    }
    (taps == 1 ? faucets->faucet_1 : taps == 2 ? faucets->faucet_2 : faucets->faucet_3) = set;
    // All three sets start hidden, and they share the same place under the rail, so one should be
    // switched on at a time.
    set->SetActive(false);
  }
  return faucets;
}

// Lays the components out in two columns, filled row by row. Button i, lock i and catalogue entry
// i must stay in step, because the lists are used by index.
OptionsUI* BuildComponentList(GameObject* canvas, const ClassicCatalogue& data) {
  constexpr Vec2 kButton{112, 108};
  constexpr float kPitchY = 116;
  // Rounded up so an odd last component still gets a row. With 24 components there are 12 rows and
  // the sheet is 40 + 12 * 116 = 1432 tall.
  const int rows = (static_cast<int>(data.components.size()) + 1) / 2;
  const Vec2 size{268, 40 + rows * kPitchY};
  Image* sheet = kit::Panel("optionsUI", canvas, kLeftMiddle, {UIManager::kComponentListHiddenX, 40}, size,
                            {1, 0.97f, 0.93f, 0.96f}, {0.98f, 0.9f, 0.94f, 0.96f}, 40);
  // With the pivot on the left edge, the sheet's x position is that edge, and sliding the list
  // means changing x alone.
  sheet->GetRectTransform()->Pivot({0, 0.5f});
  GameObject* list = sheet->Owner();
  auto* options = list->AddComponent<OptionsUI>();
  for (size_t i = 0; i < data.components.size(); ++i) {
    const ComponentDef& def = data.components[i];
    // Measured from the sheet's left edge and middle height to the button's centre. On the 1432
    // tall sheet entry 0 lands at (76, 642) and entry 23 at (196, -634).
    const float x = 20 + (i % 2) * 120 + kButton.x * 0.5f;
    const float y = size.y * 0.5f - 20 - (i / 2) * kPitchY - kButton.y * 0.5f;
    // Indices 0 and 3 of each four are sky and 1 and 2 peach, which makes a chequered pattern
    // across the two columns.
    Button* button = FaceButton(def.name, list, kLeftMiddle, {x, y}, kButton,
                                i % 4 == 0 || i % 4 == 3 ? palette::kSky : palette::kPeach);
    GameObject* o = button->Owner();
    // The bracketed numbers mark each child's place under the button. Keep the icon, lock and
    // timer in this order, and add further children after them, as the gloss is.
    Icon("icon", o, {0, 0}, {78, 78}, art::Component(def.name));  // [0]
    GameObject* lock =
        kit::Panel("lock", o, kit::kFill, {0, 0}, {0, 0}, {0.3f, 0.22f, 0.35f, 0.45f}, {0.3f, 0.22f, 0.35f, 0.55f}, 32)
            ->Owner();  // [1]
    lock->GetComponent<Image>()->RaycastTarget(false);
    Icon("padlock", lock, {0, 0}, {58, 58}, art::kIconLock);
    GameObject* timer =
        kit::Panel("timer", o, kit::kFill, {0, 0}, {0, 0}, {0.55f, 0.75f, 1.f, 0.45f}, {0.45f, 0.62f, 0.95f, 0.55f}, 32)
            ->Owner();  // [2]
    timer->GetComponent<Image>()->RaycastTarget(false);
    Icon("clock", timer, {0, 0}, {58, 58}, art::kIconTimer);
    // The timer badge starts off while the lock badge is left on, so an entry looks locked until
    // its lock is switched off.
    timer->SetActive(false);
    Gloss(o, 24);
    options->btnOptions.emplace_back(button);
    options->ImgLock.emplace_back(lock);
  }
  list->SetActive(false);
  return options;
}

// The same two-column plan as the component list, but hung from the right edge, with the hue
// slider below the buttons.
CocUI* BuildGlassList(GameObject* canvas, const ClassicCatalogue& data) {
  constexpr Vec2 kButton{140, 140};
  const int rows = (static_cast<int>(data.glasses.size()) + 1) / 2;
  // The extra 190 at the bottom is room for the tint caption and slider. With 8 glasses the sheet
  // is 60 + 4 * 156 + 190 = 874 tall.
  const Vec2 size{340, 60 + rows * 156.f + 190};
  Image* sheet = kit::Panel("cocsUI", canvas, kRightMiddle, {UIManager::kGlassListHiddenX, 40}, size,
                            {0.95f, 0.97f, 1, 0.96f}, {0.92f, 0.9f, 1, 0.96f}, 40);
  sheet->GetRectTransform()->Pivot({1, 0.5f});
  GameObject* list = sheet->Owner();
  auto* cocs = list->AddComponent<CocUI>();
  for (size_t j = 0; j < data.glasses.size(); ++j) {
    const GlassDef& def = data.glasses[j];
    // The buttons are anchored to the sheet's right edge, so x is negative: the columns are
    // centred at -244 and -96 on the 340 wide sheet.
    const float x = -size.x + 26 + (j % 2) * 148 + kButton.x * 0.5f;
    const float y = size.y * 0.5f - 30 - (j / 2) * 156.f - kButton.y * 0.5f;
    Button* button =
        FaceButton(def.name, list, kRightMiddle, {x, y}, kButton, j % 2 == 0 ? palette::kLilac : palette::kMint);
    GameObject* o = button->Owner();
    Icon("icon", o, {0, 0}, {104, 104}, art::GlassIcon(def.name));
    GameObject* lock =
        kit::Panel("lock", o, kit::kFill, {0, 0}, {0, 0}, {0.3f, 0.22f, 0.35f, 0.45f}, {0.3f, 0.22f, 0.35f, 0.55f}, 40)
            ->Owner();
    lock->GetComponent<Image>()->RaycastTarget(false);
    Icon("padlock", lock, {0, 0}, {64, 64}, art::kIconLock);
    Gloss(o, 30);
    cocs->btnCocs.emplace_back(button);
    cocs->ImgLock.emplace_back(lock);
  }

  // The hue slider under the glasses: the strip of hues is a 1 x 16 picture
  // standing upright, turned on its side to lie under the slider.
  auto* tint = list->AddComponent<ColorController>();
  kit::Text("TintCaption", list, kit::kBottom, {0, 150}, {300, 60}, "Tint", 44, palette::kInk, true);
  Image* track = kit::Panel("hueSlider", list, kit::kBottom, {0, 80}, {290, 70}, palette::kWhite, palette::kCream, 35);
  auto* slider = track->Owner()->AddComponent<platform::ui::Slider>();
  // Sized upright, 44 wide and 262 tall; after the quarter turn it covers 262 by 44 inside the 290
  // by 70 track.
  GameObject* strip = kit::Rect("hueImage", track->Owner(), kit::kCentre, {0, 0}, {44, 262})->Owner();
  strip->GetTransform().LocalRotation(-90);
  auto* hue = strip->AddComponent<platform::ui::RawImage>();
  hue->RaycastTarget(false);
  // The handle's area is 40 narrower than the track, which keeps the knob's centre 20 in from
  // either end.
  GameObject* area = kit::Rect("HandleArea", track->Owner(), kit::kFill, {0, 0}, {-40, 0})->Owner();
  Image* knob =
      kit::Panel("Handle", area, kit::kCentre, {0, 0}, {58, 58}, palette::kWhite, {0.9f, 0.88f, 0.95f, 1}, 29);
  knob->Shape(platform::ui::ImageShape::Ellipse);
  knob->OutlineWidth(0);
  // The height is relative to the parent: once the handle's anchors span the 70 tall area, -12
  // leaves 58, matching the width so the knob is round.
  knob->GetRectTransform()->SizeDelta({58, -12});
  knob->RaycastTarget(false);
  slider->HandleRect(knob->GetRectTransform());
  tint->hueImage = hue;
  tint->hueSlider = slider;
  Handle<ColorController> hueOwner(tint);
  // The new value is ignored here; the controller is just told that the hue has changed, and has
  // the slider in its hueSlider field.
  slider->OnValueChanged().AddPersistentListener(*tint, [hueOwner](float) {
    if (ColorController* c = hueOwner.Get()) c->OnHueValueChanged();
  });
  list->SetActive(false);
  return cocs;
}

// A dimmed layer filling the parent, with a card in the middle. The layer is returned, so
// switching it off hides the whole popup. Callers find the face by the name "Card" to add their
// content, so that name must stay. The edge is the same size but 8 lower, and shows as a rim
// beneath the card.
GameObject* BuildCard(const std::string& name, GameObject* parent, Vec2 size) {
  GameObject* dim = kit::Rect(name, parent, kit::kFill, {0, 0}, {0, 0})->Owner();
  dim->AddComponent<Image>()->Tint({0.25f, 0.12f, 0.28f, 0.45f});
  kit::Panel("CardEdge", dim, kit::kCentre, {0, -8}, size, kCardEdge, kCardEdge, 64)->RaycastTarget(false);
  kit::Panel("Card", dim, kit::kCentre, {0, 0}, size, palette::kWhite, palette::kCream, 64);
  return dim;
}

GameObject* BuildOkPanel(GameObject* sceneRoot, GameObject* managerObject) {
  GameObject* canvas = kit::Canvas("PopupOkCanvas", kPopupCanvasOrder, sceneRoot);
  GameObject* panel = BuildCard("popupOk", canvas, {820, 640});
  GameObject* card = panel->FindChild("Card");
  kit::Text("Title", card, kit::kTop, {0, -150}, {740, 120}, "All gone!", 96, palette::kInk, true);
  kit::Text("Message", card, kit::kTop, {0, -280}, {720, 110}, "That glass was delicious.", 52, palette::kInk);
  Button* ok = kit::GlossyButton("btnOk", card, kit::kBottom, {0, 130}, {420, 150}, palette::kMint, "OK", 72);
  // The handle is to the object, and its Manager is looked up at the click, so the component need
  // not exist yet when the panel is built.
  Handle<GameObject> manager(managerObject);
  OnClick(ok, *card, [manager] {
    if (Manager* m = manager ? manager->GetComponent<Manager>() : nullptr) m->ClickOkWater();
  });
  panel->SetActive(false);
  return panel;
}

GameObject* BuildUnlockPanel(GameObject* canvas, UIManager* ui) {
  GameObject* panel = BuildCard("unlockPanel", canvas, {780, 560});
  GameObject* card = panel->FindChild("Card");
  Icon("padlock", card, {0, 120}, {140, 140}, art::kIconLock);
  kit::Text("Message", card, kit::kCentre, {0, -30}, {700, 110}, "Watch a video to unlock it", 50, palette::kInk, true);
  Handle<UIManager> self(ui);
  OnClick(kit::GlossyButton("btnCloseUnlock", card, kit::kBottom, {0, 110}, {360, 130}, palette::kPink, "Close", 56),
          *ui, [self] {
            if (UIManager* u = self.Get()) u->CloseUnlockPanel();
          });
  panel->SetActive(false);
  return panel;
}

void BuildNoInternet(GameObject* sceneRoot) {
  GameObject* canvas = kit::Canvas("NoInternetCanvas", kNoInternetCanvasOrder, sceneRoot);
  // The controller sits on the canvas, not on the panel, so it stays active while the panel is
  // hidden.
  auto* controller = canvas->AddComponent<UINoInternet>();
  GameObject* panel = BuildCard("uiNoInternet", canvas, {860, 760});
  GameObject* card = panel->FindChild("Card");
  kit::Text("Title", card, kit::kTop, {0, -130}, {780, 110}, "No internet", 76, palette::kInk, true);
  kit::Text("Message", card, kit::kTop, {0, -290}, {740, 190},
            "Fizzmug needs a connection to get going. Check your Wi-Fi or data and try again.", 46, palette::kInk)
      ->Wrap(true);
  Handle<UINoInternet> self(controller);
  OnClick(kit::GlossyButton("btnRetry", card, kit::kBottom, {0, 120}, {460, 150}, palette::kPink, "Retry", 64),
          *controller, [self] {
            if (UINoInternet* live = self.Get()) live->Btn_NoInternte_Click();
          });
  controller->uiNoInternet = panel;
  panel->SetActive(false);
}

// Makes a hidden tutorial hand from the shared template. If the template is not registered or does
// not load, an empty object of zero size stands in, so the tutorial's fields are still filled.
GameObject* Hand(GameObject* canvas, const std::string& name, Vec2 at) {
  platform::Engine& engine = platform::Engine::Current();
  GameObject* hand = nullptr;
  if (platform::Template* source = engine.GetResources().Has(content::kTutorialHandPath)
                                       ? engine.GetResources().Load(content::kTutorialHandPath)
                                       : nullptr)
    hand = engine.GetResources().Instantiate(*source, canvas);
  else
    hand = kit::Rect(name, canvas, kit::kCentre, at, {0, 0})->Owner();
  // An instance of the template brings its own name and position, so both are set here for either
  // path.
  hand->Name(name);
  if (auto* rect = hand->GetComponent<platform::ui::RectTransform>()) rect->AnchoredPosition(at);
  hand->SetActive(false);
  return hand;
}

void BuildTutorial(GameObject* canvas, FaucetUI* faucets, Button* options, Button* glass, Button* hide,
                   OptionsUI* list) {
  auto* tutorial = GameObject::Create("TutorialManager", canvas)->AddComponent<TutorialManager>();
  tutorial->btnOptions = options;
  tutorial->btnCoc = glass;
  tutorial->btnHide = hide;
  // The water steps use the two-tap set. Unless it holds exactly two images, btnWater1 and
  // btnWater2 are left unset.
  if (faucets->faucet_2_imgToggle.size() == 2) {
    tutorial->btnWater1 = faucets->faucet_2_imgToggle[0]->GetComponent<Button>();
    tutorial->btnWater2 = faucets->faucet_2_imgToggle[1]->GetComponent<Button>();
  }
  tutorial->handWater1 = Hand(canvas, "handWater1", {-88, 560});
  tutorial->handWater2 = Hand(canvas, "handWater2", {88, 560});
  tutorial->handShowOption = Hand(canvas, "handShowOption", {-390, -780});
  tutorial->handOption1 = Hand(canvas, "handOption1", {-420, 620});
  (void)list;
}

}  // namespace

ClassicInterface BuildClassicInterface(GameObject* sceneRoot, const ClassicCatalogue& data, GameObject* managerObject) {
  ClassicInterface out;
  GameObject* canvas = kit::Canvas("ClassicCanvas", kCanvasOrder, sceneRoot);
  auto* ui = canvas->AddComponent<UIManager>();
  out.ui = ui;
  Handle<UIManager> self(ui);
  Handle<GameObject> manager(managerObject);
  // Turns a UIManager method into a click handler. The inner lambda copies the handle and the
  // method pointer, so it stays valid after this function returns.
  auto call = [self](void (UIManager::*op)()) {
    return [self, op] {
      if (UIManager* u = self.Get()) (u->*op)();
    };
  };

  ui->faucetsUI = BuildFaucets(canvas);
  ui->optionsUI = BuildComponentList(canvas, data);
  ui->cocsUI = BuildGlassList(canvas, data);

  Button* back = IconButton("backBtn", canvas, kTopLeft, {100, -100}, {150, 150}, palette::kPink, art::kIconBack);
  OnClick(back, *ui, [manager] {
    if (Manager* m = manager ? manager->GetComponent<Manager>() : nullptr) m->BackToHome();
  });
  // showBtn and hideBtn share one spot and are named for the state they stand for, not for what
  // they do: showBtn hides the interface and hideBtn, inactive at first, shows it again.
  Button* show = IconButton("showBtn", canvas, kTopRight, {-100, -100}, {150, 150}, palette::kLilac, art::kIconEye);
  OnClick(show, *ui, call(&UIManager::HideUI));
  Button* hide = IconButton("hideBtn", canvas, kTopRight, {-100, -100}, {150, 150}, palette::kSky, art::kIconEye);
  OnClick(hide, *ui, call(&UIManager::ShowUI));
  hide->Owner()->SetActive(false);
  Button* camera =
      IconButton("showCamVsUiBtn", canvas, kTopRight, {-100, -280}, {130, 130}, palette::kMint, art::kIconCamera);
  OnClick(camera, *ui, call(&UIManager::ShowBtnCamvsUI));
  // The two 110 wide buttons at -56 and 64 leave a gap of 10 and just fit the 240 wide group.
  GameObject* camGroup = kit::Rect("btnCamVsUI", canvas, kTopRight, {-300, -280}, {240, 130})->Owner();
  // The camera group: a clean view of the glass for a photo, and back.
  Button* openCam =
      kit::GlossyButton("openCamBtn", camGroup, kit::kCentre, {-56, 0}, {110, 110}, palette::kPeach, "", 40);
  Icon("Icon", openCam->Owner(), {0, 0}, {64, 64}, art::kIconCamera);
  BounceOnly(openCam);
  OnClick(openCam, *ui, call(&UIManager::HideUI));
  Button* closeCam =
      kit::GlossyButton("closeCamBtn", camGroup, kit::kCentre, {64, 0}, {110, 110}, palette::kSky, "", 40);
  Icon("Icon", closeCam->Owner(), {0, 0}, {64, 64}, art::kIconEye);
  BounceOnly(closeCam);
  OnClick(closeCam, *ui, call(&UIManager::ShowUI));
  camGroup->SetActive(false);

  // The two list buttons stand on the banner ad, not under it.
  constexpr float kBottomRow = kit::kBannerHeight + 130;
  Button* components = IconButton("componentBtn", canvas, kBottomLeft, {150, kBottomRow}, {200, 200}, palette::kPeach,
                                  art::kIconToppings);
  OnClick(components, *ui, call(&UIManager::ToggleComponentList));
  Button* glasses =
      IconButton("glassBtn", canvas, kBottomRight, {-150, kBottomRow}, {200, 200}, palette::kSky, art::kIconGlass);
  OnClick(glasses, *ui, call(&UIManager::ToggleGlassList));

  ui->backBtn = back->Owner();
  ui->showBtn = show->Owner();
  ui->hideBtn = hide->Owner();
  ui->componentBtn = components->Owner();
  ui->glassBtn = glasses->Owner();
  ui->showCamVsUiBtn = camera->Owner();
  ui->btnCamVsUI = camGroup;
  ui->openCamBtn = openCam->Owner();
  ui->closeCamBtn = closeCam->Owner();
  ui->unlockPanel = BuildUnlockPanel(canvas, ui);

  content::AddMessageSpawner(canvas, {0, kit::kBannerHeight + 280});
  // The button passed as the tutorial's hide button is showBtn, since that is the one that calls
  // HideUI.
  BuildTutorial(canvas, ui->faucetsUI.Get(), components, glasses, show, ui->optionsUI.Get());
  // The popup is built under the scene root on a canvas of its own, and is returned to the caller
  // because UIManager does not hold it.
  out.popupOk = BuildOkPanel(sceneRoot, managerObject);
  BuildNoInternet(sceneRoot);
  return out;
}

}  // namespace content::classic
