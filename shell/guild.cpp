#include "shell/guild.h"

#include <cmath>

#include "platform/core/game_object.h"

void Guild::TurnOnHand(platform::Vec3 _position, bool flip) {
  platform::GameObject* h = hand.Get();
  if (!h) return;
  platform::Transform& t = h->GetTransform();
  t.Position(_position);
  // Half a turn about the vertical axis shows as a mirror image in 2-D; the
  // hand's own turn in the picture plane is cleared either way.
  t.LocalRotation(0);
  platform::Vec3 scale = t.LocalScale();
  scale.x = flip ? -std::abs(scale.x) : std::abs(scale.x);
  t.LocalScale(scale);
  h->SetActive(true);
}

namespace {

const platform::GameObject* ChildNamed(const platform::GameObject& o, const char* name) {
  for (size_t i = 0; i < o.ChildCount(); ++i)
    if (o.Child(i)->Name() == name) return o.Child(i);
  return nullptr;
}

}  // namespace

void Guild::TurnOnHandAt(const platform::GameObject& control) {
  const platform::GameObject* label = ChildNamed(control, "label");
  if (!label) return TurnOnHand(control.GetTransform().Position(), false);
  const platform::GameObject* icon = ChildNamed(control, "icon");
  const platform::Vec3 point = (icon ? *icon : control).GetTransform().Position();
  // The hand is drawn to the right of its fingertip; mirrored, to the left.
  TurnOnHand(point, label->GetTransform().Position().x > point.x);
}

void Guild::TurnOffHand() {
  if (platform::GameObject* h = hand.Get()) h->SetActive(false);
}
