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

void Guild::TurnOffHand() {
  if (platform::GameObject* h = hand.Get()) h->SetActive(false);
}
