#pragma once
// Picks how the UI canvas scales: match width on phones at least as tall as
// 16:9, match height on squatter screens. Runs once, when created.
#include "platform/core/component.h"

namespace platform::ui {
class CanvasScaler;
}

class ScaleCanvas : public platform::Component {
 public:
  platform::Handle<platform::ui::CanvasScaler> canvasScaler;

  void Awake() override;
  void CheckCanvas();
};
