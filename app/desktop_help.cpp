/*
 * Builds one lasting canvas with two hidden children, the hint pill and the full-screen shade that
 * carries the help card. Start shows the hint if the store has no record of the help being opened;
 * Update then reads the keys and fades the hint out. Open creates the card on first use, and again
 * only when the motion setting has changed since, then switches the shade on or off. The parts are
 * held through handles, and each use checks that the object is still there.
 */
#include "app/desktop_help.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

using namespace platform;
namespace kit = content::ui_kit;

namespace app {
namespace {

// Above the game, its popups, the toast and the ads.
constexpr int kSortingOrder = 2000;
// Taken from the end of kHintSeconds, not added to it.
constexpr double kHintFade = 0.8;

constexpr float kCardWidth = 960;
constexpr float kMargin = 50;
constexpr float kChipWidth = 290;
// The row height, section height and gap are used twice, by CardHeight to size the card and by
// Build to place its contents.
constexpr float kRowHeight = 104;
constexpr float kSectionHeight = 70;
constexpr float kSectionGap = 18;

constexpr Color kShade{0.14f, 0.09f, 0.18f, 0.6f};
constexpr Color kCardTop{1.0f, 0.97f, 0.93f, 1};
constexpr Color kCardBottom{0.99f, 0.90f, 0.94f, 1};
constexpr Color kCardRim{0.80f, 0.64f, 0.78f, 1};
constexpr Color kMuted{0.48f, 0.40f, 0.52f, 1};

struct Row {
  std::string keys;
  std::string what;
};

struct Section {
  std::string title;
  Color color;
  std::vector<Row> rows;
};

// The sections come back in the order they are stacked on the card, top to bottom. The flag adds
// one row to each of the first two, so the card has 7 rows without the motion alternative and 9
// with it.
std::vector<Section> Sections(bool motionAlternative) {
  // Holding one arrow drinks the whole cup (the tilt stops where it still
  // pours); the others only fine-tune it.
  Section tilt{"Tip the cup to drink",
               kit::palette::kPink,
               {{"\u2190 \u2192", "Hold to drink"},
                {"\u2193", "Tip it further"},
                {"\u2191", "Tip it back"},
                {"Right-drag", "Tip it with the mouse"}}};
  Section shake{"Shake it", kit::palette::kSky, {{"S", "Shake for a refill"}}};
  if (motionAlternative) {
    tilt.rows.push_back({"Drag", "Drag an empty spot to tip"});
    shake.rows.push_back({"Double-click", "An empty spot shakes too"});
  }
  Section other{
      "And also", kit::palette::kLilac, {{"F9", "Go offline, or back online"}, {"F1", "Open or close this help"}}};
  return {tilt, shake, other};
}

// Has to add up the same steps Build takes down the card, or the footer would miss the lower edge.
// Without the motion rows: 266 fixed, 3 sections of 88 and 7 rows of 104, plus 30 below, make
// 1288; the two extra rows make it 1496.
float CardHeight(const std::vector<Section>& sections) {
  float height = 60 + 96 + 20 + 90;  // top, title, gap, footer
  for (const Section& s : sections) height += kSectionHeight + kRowHeight * float(s.rows.size()) + kSectionGap;
  return height + 30;
}

// `top` is the row's upper edge, measured from the top of the card and negative downwards; x is
// measured from the card's middle. Both parts are centred on top - kRowHeight / 2, so chip and
// text line up.
void AddRow(GameObject* card, float top, const Row& row, Color color) {
  const float chipX = -kCardWidth / 2 + kMargin + kChipWidth / 2;
  ui::Image* chip = kit::Panel("Key", card, kit::kTop, {chipX, top - kRowHeight / 2}, {kChipWidth, 80}, color,
                               {color.r * 0.86f, color.g * 0.86f, color.b * 0.86f, 1}, 40);
  chip->RaycastTarget(false);
  // The arrows are thin glyphs; they get a larger size to read as well as the words.
  const bool arrows = row.keys.find("\u2190") != std::string::npos || row.keys.find("\u2191") != std::string::npos ||
                      row.keys.find("\u2193") != std::string::npos;
  ui::Label* keys = kit::Text("Keys", chip->Owner(), kit::kFill, {0, 0}, {-24, 0}, row.keys, arrows ? 58 : 40,
                              kit::palette::kWhite, true);
  keys->MinFontSize(26);
  keys->Shadow({0.3f, 0.2f, 0.35f, 0.5f}, {0, -2});

  // With the present sizes the text starts at -480 + 50 + 290 + 30 = -110 and is 550 wide, ending
  // at 440, which is 40 short of the card's right edge.
  const float textLeft = -kCardWidth / 2 + kMargin + kChipWidth + 30;
  const float textWidth = kCardWidth / 2 - kMargin + 10 - textLeft;
  ui::Label* what = kit::Text("What", card, kit::kTop, {textLeft + textWidth / 2, top - kRowHeight / 2},
                              {textWidth, kRowHeight}, row.what, 40, kit::palette::kInk);
  what->Alignment(HorizontalAlign::Left, VerticalAlign::Middle);
  what->Wrap(true);
  what->MinFontSize(30);
}

}  // namespace

DesktopHelp& DesktopHelp::Add() {
  // A repeated call hands back the first help and builds no second canvas.
  if (DesktopHelp* existing = Find()) return *existing;
  GameObject* canvas = kit::Canvas("DesktopHelp", kSortingOrder);
  // Keeps the help through scene changes, since it is added once, before the first scene is
  // loaded.
  canvas->DontDestroyOnLoad();
  auto* help = canvas->AddComponent<DesktopHelp>();
  help->AddInstance();  // Find() works before the canvas is awake

  // The hint: a small pill that never takes a press.
  ui::Image* pill = kit::Panel("HelpHint", canvas, kit::kTop, {0, -110}, {520, 92}, {0.30f, 0.22f, 0.36f, 0.9f},
                               {0.24f, 0.17f, 0.30f, 0.9f}, 48);
  pill->RaycastTarget(false);
  kit::Text("HelpHintText", pill->Owner(), kit::kFill, {0, 0}, {-40, 0}, "Press F1 for help", 42, kit::palette::kWhite,
            true);
  help->hint_ = pill->Owner();
  help->hintFade_ = pill->Owner()->AddComponent<ui::CanvasGroup>();
  // Stays hidden until Start has looked in the store.
  pill->Owner()->SetActive(false);

  // The help itself: a shade over the whole screen (a click on it closes)
  // and the card.
  ui::Image* shade = kit::Panel("Help", canvas, kit::kFill, {0, 0}, {0, 0}, kShade, kShade, 0);
  auto* close = shade->Owner()->AddComponent<ui::Button>();
  close->TargetGraphic(shade);
  // A pressed scale of 1 keeps the shade covering the whole screen while it is held down.
  close->PressedScale(1);
  // The listener holds a handle, not the raw pointer, so a click after the component is gone finds
  // null and does nothing.
  Handle<DesktopHelp> self(help);
  close->OnClick().AddListener(*help, [self] {
    if (DesktopHelp* h = self.Get()) h->Open(false);
  });
  help->help_ = shade->Owner();
  shade->Owner()->SetActive(false);
  return *help;
}

DesktopHelp* DesktopHelp::Find() { return Instance(); }

// The shade's own active flag is the only record of whether the help is open; no second flag can
// disagree with it.
bool DesktopHelp::IsOpen() const {
  const GameObject* help = help_.Get();
  return help && help->ActiveSelf();
}

bool DesktopHelp::HintShown() const {
  const GameObject* hint = hint_.Get();
  return hint && hint->ActiveSelf();
}

void DesktopHelp::Build(bool motionAlternative) {
  GameObject* help = help_.Get();
  if (!help) return;
  // card_ is about to point at the new card; without this the old one would stay under the shade
  // with nothing left to remove it by.
  if (GameObject* old = card_.Get()) GameObject::Destroy(old);
  const std::vector<Section> sections = Sections(motionAlternative);
  const float height = CardHeight(sections);

  GameObject* holder = kit::Rect("HelpCard", help, kit::kCentre, {0, 0}, {kCardWidth, height})->Owner();
  card_ = holder;
  // A darker rim under the card gives it some depth, like the game's buttons.
  kit::Panel("Rim", holder, kit::kFill, {0, -12}, {0, 0}, kCardRim, kCardRim, 64)->RaycastTarget(false);
  GameObject* card = kit::Panel("Face", holder, kit::kFill, {0, 0}, {0, 0}, kCardTop, kCardBottom, 64)->Owner();

  // A cursor that moves down the card: it starts 60 below the upper edge, drops by 116 past the
  // title to -176, then by each section's heading, rows and gap.
  float top = -60;
  kit::Text("Title", card, kit::kTop, {0, top - 48}, {kCardWidth - 2 * kMargin, 96}, "Playing on a computer", 64,
            kit::palette::kInk, true);
  top -= 96 + 20;
  for (const Section& section : sections) {
    ui::Label* title = kit::Text("Section", card, kit::kTop, {0, top - kSectionHeight / 2},
                                 {kCardWidth - 2 * kMargin, kSectionHeight}, section.title, 46,
                                 {section.color.r * 0.62f, section.color.g * 0.5f, section.color.b * 0.7f, 1}, true);
    title->Alignment(HorizontalAlign::Left, VerticalAlign::Middle);
    top -= kSectionHeight;
    for (const Row& row : section.rows) {
      AddRow(card, top, row, section.color);
      top -= kRowHeight;
    }
    top -= kSectionGap;
  }
  kit::Text("Footer", card, kit::kTop, {0, top - 50}, {kCardWidth - 2 * kMargin, 80},
            "Click anywhere, or press F1, to close", 36, kMuted);
  // Open compares this with the current setting to tell whether the card still has the right rows.
  builtWithMotion_ = motionAlternative;
  built_ = true;
}

void DesktopHelp::Open(bool open) {
  GameObject* help = help_.Get();
  // Asking for the state it is already in ends here, so nothing is rebuilt or stored again.
  if (!help || open == IsOpen()) return;
  if (open) {
    const Input* input = Input::Find();
    const bool motion = input && input->MotionAlternative();
    // The card is made while the shade is still inactive, and so is complete when it appears.
    if (!built_ || motion != builtWithMotion_) Build(motion);
    // Opening is what counts as having found the help: the next launch reads 1 in Start and leaves
    // the hint off.
    Engine::Current().Store().SetInt(kSeenKey, 1);
    if (GameObject* hint = hint_.Get()) hint->SetActive(false);
  }
  help->SetActive(open);
}

void DesktopHelp::Start() {
  if (Engine::Current().Store().GetInt(kSeenKey, 0) == 0) {
    // Real time, so slowing or pausing game time does not keep the hint up longer.
    hintFrom_ = Engine::Current().GetTime().RealTimeSinceStart();
    if (GameObject* hint = hint_.Get()) hint->SetActive(true);
  }
}

void DesktopHelp::UpdateHint() {
  GameObject* hint = hint_.Get();
  if (!hint || !hint->ActiveSelf()) return;
  const double shown = Engine::Current().GetTime().RealTimeSinceStart() - hintFrom_;
  if (shown >= kHintSeconds) {
    hint->SetActive(false);
    return;
  }
  // Above 1 until the last 0.8 seconds, hence the clamp: 3 seconds in, the alpha is 1; at 5.6 it
  // is 0.4 / 0.8 = 0.5.
  if (ui::CanvasGroup* fade = hintFade_.Get())
    fade->Alpha(static_cast<float>(std::clamp((kHintSeconds - shown) / kHintFade, 0.0, 1.0)));
}

void DesktopHelp::Update() {
  const Input* input = Input::Find();
  // F1 is tested first and Escape only in the else branch, so both keys in one frame toggle the
  // help once. Escape does nothing here while the help is closed.
  if (input && input->GetKeyDown(Key::F1))
    Open(!IsOpen());
  else if (input && input->GetKeyDown(Key::Escape) && IsOpen())
    Open(false);
  UpdateHint();
}

}  // namespace app
