/*
 * Builds the hue strip at Start and tints the current glass with the slider's hue. SetGlass
 * decides which renderers OnHueValueChanged colours, so it has to run again whenever the glass
 * changes.
 */
#include "classic/color_controller.h"

#include "classic/glass_manager.h"
#include "classic/hsv_color.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"

platform::Image ColorController::HueStrip() {
  platform::Image strip = platform::Image::Blank(1, kHueSteps);
  // Hue 0 goes in the last row: i = 4 puts hue 0.25 in row 11.
  for (int i = 0; i < kHueSteps; ++i)
    strip.SetPixel(0, kHueSteps - 1 - i, HsvColor::ToRgb(static_cast<float>(i) / kHueSteps, 1, 1));
  return strip;
}

void ColorController::CreateHueImage() {
  hueTexture = platform::Texture::FromImage(HueStrip());
  if (hueTexture) hueTexture->Wrap(platform::TextureWrap::Clamp);
  hueTextureName = kHueTextureName;
  currentHue = 0;
  if (platform::ui::RawImage* image = hueImage.Get()) image->SetTexture(hueTexture);
}

void ColorController::SetGlass(int index) {
  // Whiten the old renderers before the list is replaced, because afterwards nothing here refers
  // to them.
  for (auto& renderer : spriteRenderers)
    if (renderer) renderer->SetColor(platform::Color::White());
  spriteRenderers.clear();
  if (GlassManager* glasses = GlassManager::Instance()) spriteRenderers = glasses->GetRendererGlass(index);
}

void ColorController::OnHueValueChanged() {
  if (platform::ui::Slider* slider = hueSlider.Get()) currentHue = slider->Value();
  const platform::Color tint = HsvColor::ToRgb(currentHue, 1, 1, 1);
  for (auto& renderer : spriteRenderers)
    if (renderer) renderer->SetColor(tint);
}
