// The settings popup: a card with a switch for music, sound and vibration
// and a close button.
#include "content/shell/services_content.h"
#include "content/shell/services_parts.h"
#include "content/shell/services_widgets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "shell/button_animation.h"
#include "shell/popup_setting.h"
#include "shell/toggle_button.h"

using namespace platform;
namespace kit = content::ui_kit;
namespace palette = content::ui_kit::palette;

namespace content {
namespace {

// Pill colours of the two switch states: green for on, grey for off.
constexpr Color kOn{0.40f, 0.80f, 0.55f, 1};
constexpr Color kOff{0.72f, 0.70f, 0.76f, 1};

// One row: an icon, a caption and the switch (two pills in one place).
ToggleButton* SwitchRow(GameObject* card, const std::string& name, float y, void (*icon)(GameObject*, Color),
                        const std::string& caption, ToggleButton::Type type) {
  // Everything in the row hangs from this rect: the icon and caption are anchored to its left edge
  // and the pills to its right edge, so their x offsets are positive on the left and negative on
  // the right.
  GameObject* row = kit::Rect(name, card, kit::kCentre, {0, y}, {760, 170})->Owner();
  kit::Panel("Back", row, kit::kFill, {0, 0}, {0, 0}, {1, 0.97f, 0.94f, 1}, {0.98f, 0.92f, 0.88f, 1}, 50)
      ->RaycastTarget(false);
  // The caller's icon function draws into a rect of its own, so rows differ only in the function,
  // caption and type passed in.
  icon(kit::Rect("Icon", row, {{0, 0.5f}, {0, 0.5f}}, {95, 0}, {120, 120})->Owner(), palette::kPink);
  kit::Text("Caption", row, {{0, 0.5f}, {0, 0.5f}}, {330, 0}, {280, 110}, caption, 58, palette::kInk, true);
  auto* toggle = row->AddComponent<ToggleButton>();
  toggle->type = type;
  // Both pills share anchor, offset and size, so they cover each other exactly and only one may be
  // active at a time. Move or resize them together.
  toggle->btnOn = services_widgets::Pill("btnOn", row, {{1, 0.5f}, {1, 0.5f}}, {-150, 0}, {220, 110}, kOn, "ON", 52);
  toggle->btnOff =
      services_widgets::Pill("btnOff", row, {{1, 0.5f}, {1, 0.5f}}, {-150, 0}, {220, 110}, kOff, "OFF", 52);
  // The row starts in the on state, with the off pill hidden.
  toggle->btnOff->Owner()->SetActive(false);
  // A press swaps the pills: the one that comes up is the one that bounces.
  kit::PressFeedback(toggle->btnOn.Get())->tf = toggle->btnOff->Owner();
  kit::PressFeedback(toggle->btnOff.Get())->tf = toggle->btnOn->Owner();
  return toggle;
}

// Fills the root with a dimmed full-screen image, puts the card on it, then adds the popup
// component and gives it its three switches and close button. The card is a child of the root, so
// it draws over the dimming.
void BuildPopupSetting(GameObject& root) {
  auto* rt = root.AddComponent<ui::RectTransform>();
  rt->Stretch();
  auto* dim = root.AddComponent<ui::Image>();
  dim->Tint({0.2f, 0.1f, 0.2f, 0.5f});  // swallows taps meant for the screen below
  GameObject* card =
      kit::Panel("Card", &root, kit::kCentre, {0, 0}, {900, 1100}, palette::kWhite, palette::kCream, 70)->Owner();
  kit::Panel("Ribbon", card, kit::kTop, {0, -20}, {600, 150}, palette::kPink, {0.93f, 0.45f, 0.62f, 1}, 75);
  kit::Text("Title", card, kit::kTop, {0, -20}, {600, 150}, "Settings", 80, palette::kWhite, true)
      ->Outline({0.5f, 0.2f, 0.35f, 1}, 0.25f);

  auto* popup = root.AddComponent<Scrips::V2::Popup::PopupSetting>();
  // Rows are 170 high and their centres 210 apart (230, 20, -190), which leaves a gap of 40. A
  // further row would follow at -400, where the close button already stands, so the card would
  // have to grow.
  popup->btnMusic = SwitchRow(card, "btnMusic", 230, services_widgets::MusicIcon, "Music", ToggleButton::Type::Music);
  popup->btnSound = SwitchRow(card, "btnSound", 20, services_widgets::SoundIcon, "Sound", ToggleButton::Type::Sound);
  popup->btnVibrate =
      SwitchRow(card, "btnVibrate", -190, services_widgets::VibrationIcon, "Vibration", ToggleButton::Type::Vibrate);
  popup->btnQuit =
      services_widgets::Pill("btnQuit", card, kit::kBottom, {0, 140}, {420, 140}, palette::kSky, "Close", 60);
}

}  // namespace

// Ties the builder to the path; the path constant is in services_content.h so that code opening
// the popup can use the same one.
void RegisterPopupSettingTemplate(Engine& engine) {
  engine.GetResources().Register(kPopupSettingPath, BuildPopupSetting);
}

}  // namespace content
