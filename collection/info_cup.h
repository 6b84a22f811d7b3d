#pragma once
// The saved-cup record: the cup body, the pours, the toppings, the stickers
// and the picture of one drink.
//
// Stored as one JSON object with exactly these six keys in this order and no
// spaces. Reading accepts any JSON number, leaves missing or mistyped keys as
// a new record has them, and never throws: text that is not a record reads
// as false.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math_types.h"

namespace Scrips::V2 {

struct InfoCup {
  std::string nameCup;
  std::vector<platform::Color> listWaterColors;
  std::vector<int32_t> listDropUsed;
  std::vector<std::string> listToppings;  // template paths below "UIPrefabs/"
  std::vector<std::string> listStickers;  // sticker image names, in place order
  std::string avatar;                     // "avatar_" + picture number + ".png"

  template <class V>
  void Fields(V& v) {
    v("nameCup", nameCup);
    v("listWaterColors", listWaterColors);
    v("listDropUsed", listDropUsed);
    v("listToppings", listToppings);
    v("listStickers", listStickers);
    v("avatar", avatar);
  }

  bool operator==(const InfoCup&) const = default;
};

std::string InfoCupToJson(const InfoCup& cup);
// False (logged) when the text is not a cup record; `out` is then untouched.
bool InfoCupFromJson(const std::string& text, InfoCup& out);

}  // namespace Scrips::V2
