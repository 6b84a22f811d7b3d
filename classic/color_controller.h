#pragma once
// The classic hue slider: a strip of 16 hues beside a 0..1 slider; moving
// the slider tints the current glass with that hue at full saturation and
// value (0 and 1 are the same red). A glass that is left goes back to white.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/image.h"

namespace platform {
class SpriteRenderer;
class Texture;
namespace ui {
class RawImage;
class Slider;
}  // namespace ui
}  // namespace platform

class ColorController : public platform::Component {
 public:
  static constexpr int kHueSteps = 16;
  static constexpr const char* kHueTextureName = "hueTexture";

  float currentHue = 0;
  platform::Handle<platform::ui::RawImage> hueImage;
  platform::Handle<platform::ui::Slider> hueSlider;
  std::shared_ptr<platform::Texture> hueTexture;
  std::string hueTextureName;
  std::vector<platform::Handle<platform::SpriteRenderer>> spriteRenderers;

  // The strip: 1 pixel wide, 16 high, hue i/16 in row i from the bottom.
  static platform::Image HueStrip();

  void CreateHueImage();
  void SetGlass(int index);
  void OnHueValueChanged();

  void Start() override { CreateHueImage(); }
};
