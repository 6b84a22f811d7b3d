/*
 * Compares the screen's width-to-height ratio with the target's and applies the result as one
 * uniform scale, replacing the object's local scale.
 */
#include "shell/scale_3d_to_screen.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "shell/screen_size.h"

float Scale3DToScreen::ScaleFor(platform::Vec2 screen, platform::Vec2 target, bool average) {
  // For a 1080 x 2160 screen and a 1080 x 1920 target, r is 0.5 / 0.5625 = 0.89; with averaging
  // the scale becomes (0.89 + 1.2) / 2 = 1.04.
  const float r = (screen.x / screen.y) / (target.x / target.y);
  float a = std::min(r, 1.f);
  if (target.y / target.x <= 2.3f && r < 1 && average) a = (a + 1.2f) * 0.5f;
  return a;
}

void Scale3DToScreen::Awake() {
  if (!transformToScale.IsSet()) transformToScale = Owner();
  ScaleGameObjectToScreen();
}

void Scale3DToScreen::ScaleGameObjectToScreen() {
  platform::GameObject* target = transformToScale.Get();
  if (!target) return;
  const float a = ScaleFor(shell::ScreenPixels(), targetResolution, _isCanAverage);
  target->GetTransform().LocalScale({a, a, a});
}
