#pragma once
// Picks the background: the quad's picture from `backMat` or the UI image's
// from `backSp`, drawn from the run's random source (so --seed fixes it) at
// each activation when `isUseEnable`. Without the pick the quad shows
// picture 3 from start. Pictures are registered sprite names.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace platform {
class SpriteRenderer;
namespace ui {
class Image;
}
}  // namespace platform

class RandomBackGround : public platform::Component {
 public:
  std::vector<std::string> backMat;
  std::vector<std::string> backSp;
  platform::Handle<platform::SpriteRenderer> quad;
  platform::Handle<platform::ui::Image> background;
  bool useMesh = false;
  bool isUseEnable = false;

  void OnEnable() override;
  void Start() override;
};
