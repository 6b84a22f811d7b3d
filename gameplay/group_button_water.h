#pragma once
// The tap panel (panel 1): builds one tap per colour, keeps its list from
// scrolling while a tap is held, and leads the tutorial hand to the first tap.
#include <string>
#include <vector>

#include "core/event_param.h"
#include "gameplay/item.h"
#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
namespace ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace platform

namespace Scrips::V2 {

class GroupButtonWater : public platform::Component {
 public:
  static constexpr int kDefaultTaps = 6;
  static constexpr float kHandDelay = 0.6f;

  std::vector<platform::Color> grColors = std::vector<platform::Color>(kDefaultTaps, platform::Color{});
  std::vector<std::string> grColorIcons = std::vector<std::string>(kDefaultTaps);
  std::vector<std::string> nameItems = std::vector<std::string>(kDefaultTaps);
  std::vector<Item::LockState> isFirstLock = std::vector<Item::LockState>(kDefaultTaps, Item::LockState::UnLock);
  platform::Handle<platform::ui::GridLayoutGroup> layoutButton;
  platform::Handle<platform::ui::RectTransform> rectLayout;
  platform::Handle<platform::ui::ScrollRect> scroll;
  int panelIndex = 1;
  platform::Handle<platform::ui::ScrollRect> scrollRect;

  // "Water" + index: the tap's name and unlock key.
  static std::string NameOf(int index);
  Item::LockState IsLockNow(const std::string& id) const;

  void OnWaterPress(const EventParam& enabled);
  void OnChooseButton(const EventParam& index);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static platform::Routine ShowHand(platform::Handle<platform::GameObject> target);
  bool tutorialRegistered_ = false;
};

}  // namespace Scrips::V2
