#pragma once
// A button grid that shows the native tiles among its own buttons: when it
// starts it borrows the tiles from AddNativeControl, puts each at its fixed
// place among the grid's children and centres a four-column grid by its left
// padding; on ReturnHome it gives them back.
//
// The component sits on the grid's own object (the parent of the buttons).
#include <vector>

#include "core/event_param.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace ui
}  // namespace platform

namespace Scrips::V2 {

class GroupNativeAds : public platform::Component {
 public:
  // Scene values: for each tile, its 1-based place among the grid's children.
  std::vector<int> grNativeAdsNumbers;
  // The borrowed tiles, written by GiveNative; as long as grNativeAdsNumbers.
  std::vector<platform::Handle<platform::GameObject>> grTransNativeAds;
  platform::Handle<platform::ui::GridLayoutGroup> layoutButton;
  // The area whose width the grid is centred in.
  platform::Handle<platform::ui::RectTransform> rectGroup;
  platform::Handle<platform::ui::ScrollRect> scroll;
  // When true the group takes no tiles.
  bool _isAddNative = false;

  platform::Routine ArrangeNativeAds();
  void CalculateContent();
  // The left margin that centres four columns in rectGroup's width.
  float AlignLeft() const;
  void RemoveAds(const EventParam& param);

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

}  // namespace Scrips::V2
