#pragma once
// The three faucet groups of the classic screen (one, two and three taps)
// and the images of their tap buttons. Each tap button carries a classic
// ButtonWater; its first child shows the tap's colour and its second child
// marks where the liquid comes out.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
}
}  // namespace platform

class FaucetUI : public platform::Component {
 public:
  using Images = std::vector<platform::Handle<platform::ui::Image>>;

  platform::Handle<platform::GameObject> faucet_1, faucet_2, faucet_3;
  Images faucet_1_imgToggle, faucet_2_imgToggle, faucet_3_imgToggle;

  // Shows the group with `index` taps (1 to 3); other values do nothing.
  void InitFaucet(int index);
  // The tap images of the group with `taps` taps; empty for other counts.
  const Images& Toggles(int taps) const;
};
