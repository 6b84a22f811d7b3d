#pragma once
// The classic mode's level data, an asset edited with the content: play
// levels and drink levels indexed by level number, and the components and
// glasses that are free from the start. `indexCocLockPage` and
// `lockTimeTopping` are carried for old content and not read (the timed
// locks in use are the stored list of the interface).
#include <string_view>
#include <vector>

#include "classic/coc_lock_page.h"
#include "classic/coc_unlock.h"
#include "classic/level_drink.h"
#include "classic/level_pour.h"
#include "classic/lock_time_topping.h"
#include "classic/topping_unlock.h"

struct DataGame {
  std::vector<LevelPour> levelPours;
  std::vector<LevelDrink> levelDrinks;
  std::vector<ToppingUnlock> toppingUnlocks;
  std::vector<CocUnlock> cocUnlocks;
  std::vector<CocLockPage> indexCocLockPage;
  std::vector<LockTimeTopping> lockTimeTopping;

  template <class V>
  void Fields(V& v) {
    v("levelPours", levelPours);
    v("levelDrinks", levelDrinks);
    v("toppingUnlocks", toppingUnlocks);
    v("cocUnlocks", cocUnlocks);
    v("indexCocLockPage", indexCocLockPage);
    v("lockTimeTopping", lockTimeTopping);
  }

  // The asset from its JSON text; malformed text gives empty lists (logged).
  static DataGame FromJson(std::string_view text);
};
