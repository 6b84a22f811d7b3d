#pragma once
// The sticker panel (panel 6): one ButtonSticker per sticker of its
// catalogue, each carrying its sticker image. During the tutorial a press
// sends the hand to the Finish button.
#include "gameplay/decoration_panel.h"
#include "gameplay/item.h"

namespace Scrips::V2 {

class GroupButtonSticker : public DecorationPanel {
 public:
  static constexpr int kPanelIndex = 6;

  GroupButtonSticker() { panelIndex = kPanelIndex; }

  Item sticker;

  void Start() override;
};

}  // namespace Scrips::V2
