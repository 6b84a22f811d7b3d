#pragma once
// The component on a native tile that carries the tile's slot record (its
// ad-unit id and views). It has no behaviour of its own.
#include "ads/info_native.h"
#include "platform/core/component.h"

namespace Scrips::V2 {

class ButtonAdsNative : public platform::Component {
 public:
  const ::InfoNative& InfoNative() const { return infoNative_; }
  void InfoNative(::InfoNative value) { infoNative_ = std::move(value); }

 private:
  ::InfoNative infoNative_;
};

}  // namespace Scrips::V2
