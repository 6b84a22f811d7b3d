/*
 * Every late update finds out what tilts the phone and words the screen's two hints to match. It
 * then shows, turns and labels a small phone badge while the drink is being drunk or waits for a
 * shake. The hints come first, so they are worded even when the badge is hidden or its handle is
 * empty. Without a live GamePlay nothing is touched.
 */
#include "gameplay/drink_tilt_indicator.h"

#include <cmath>
#include <numbers>

#include "gameplay/device_acceleration.h"
#include "gameplay/game_play.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"

namespace Scrips::V2 {

DrinkTiltIndicator::Controls DrinkTiltIndicator::ControlsOf(const platform::Input* input) {
  if (!input || input->Source() != platform::AccelerationSource::DesktopTilt) return Controls::Phone;
  return input->MotionAlternative() ? Controls::KeysAndMouse : Controls::Keys;
}

const char* DrinkTiltIndicator::BadgeText(Controls c, bool shaking) {
  switch (c) {
    case Controls::Phone: return shaking ? "Shake!" : "Tip to drink";
    case Controls::Keys: return shaking ? "Press S" : "Hold an arrow";
    case Controls::KeysAndMouse: return shaking ? "S or double-click" : "Arrow keys or drag";
  }
  return "";
}

const char* DrinkTiltIndicator::PourText(Controls c) {
  return c == Controls::KeysAndMouse ? "Hold an arrow key or drag to drink!" : "Hold an arrow key to drink!";
}

const char* DrinkTiltIndicator::ShakeText(Controls c) {
  return c == Controls::KeysAndMouse ? "Press S or double-click to refill!" : "Press S to refill!";
}

void DrinkTiltIndicator::SetText(platform::ui::Label& label, const char* text) {
  if (label.Text() != text) label.Text(text);
}

// The label's own text is stored the first time a desktop wording replaces it and not again, so
// switching between desktop wordings cannot overwrite it. With `desktop` null and nothing stored
// yet, the label is left as it is.
void DrinkTiltIndicator::Word(platform::ui::Label& label, std::optional<std::string>& phoneText, const char* desktop) {
  if (desktop) {
    if (!phoneText) phoneText = label.Text();
    SetText(label, desktop);
  } else if (phoneText) {
    SetText(label, phoneText->c_str());
  }
}

// Upright, (0, -1) gives 0; (1, 0) gives 90 and (-1, 0) gives -90. When x and y are both almost 0,
// as on a phone lying flat, there is no direction to measure, and 0 is returned.
float DrinkTiltIndicator::TurnOf(platform::Vec3 a) {
  if (std::fabs(a.x) < 1e-6f && std::fabs(a.y) < 1e-6f) return 0;
  return std::atan2(a.x, -a.y) * 180.f / std::numbers::pi_v<float>;
}

void DrinkTiltIndicator::LateUpdate() {
  const Scrips::V2::GamePlay* gamePlay = Scrips::V2::GamePlay::Live();
  if (!gamePlay) return;
  const Controls controls = ControlsOf(platform::Input::Find());
  // The screen's own hints ("Tip your phone to drink!", shown while the cup
  // is readied) name the desktop's controls too; for a phone (or a script's
  // reading) the catalogue's words are kept, or put back.
  if (platform::GameObject* pour = gamePlay->ObjPourText())
    if (auto* label = pour->GetComponentInChildren<platform::ui::Label>(true))
      Word(*label, phonePour_, controls == Controls::Phone ? nullptr : PourText(controls));
  if (platform::GameObject* shake = gamePlay->ObjShakeText())
    if (auto* label = shake->GetComponentInChildren<platform::ui::Label>(true))
      Word(*label, phoneShake_, controls == Controls::Phone ? nullptr : ShakeText(controls));

  const bool drinking = gamePlay->IsPour();
  const bool shaking = gamePlay->IsShake();
  platform::GameObject* shown = badge.Get();
  if (!shown) return;
  if (shown->ActiveSelf() != (drinking || shaking)) shown->SetActive(drinking || shaking);
  if (!drinking && !shaking) return;
  // TurnOf counts clockwise, so the sign is flipped: a turn of 90 becomes a rotation of -90.
  if (platform::GameObject* p = phone.Get()) p->GetTransform().LocalRotation(-TurnOf(Scrips::V2::DeviceAcceleration()));
  if (platform::ui::Label* text = hint.Get()) SetText(*text, BadgeText(controls, shaking));
}

}  // namespace Scrips::V2
