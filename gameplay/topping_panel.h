#pragma once
// One topping panel of the decorating step: one ButtonTopping per item of its
// catalogue, made under the panel's own node. The four panels differ only in
// their values (panel index, ice sound, when they build); during the
// tutorial a press on any of their buttons sends the hand to the next
// panel's tab (the hand's entry panelIndex + 1).
#include "gameplay/decoration_panel.h"
#include "gameplay/item.h"

namespace Scrips::V2 {

class ToppingPanel : public DecorationPanel {
 public:
  // The panel's item catalogue.
  virtual Item& Catalogue() = 0;
  bool DropsIce() const { return isIce_; }
  bool BuildsWhenCreated() const { return buildWhenCreated_; }

  void Awake() override;
  void Start() override;

 protected:
  ToppingPanel(int index, bool isIce, bool buildWhenCreated);

 private:
  void BuildButtons();
  bool isIce_;
  bool buildWhenCreated_;
  bool built_ = false;
};

}  // namespace Scrips::V2
