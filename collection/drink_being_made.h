#pragma once
// What the cup record and the collection ask of the drink-making screen,
// which stands above them: the gameplay controller fills it in while it
// lives (gameplay/game_play.h). With no screen alive the record keeps to
// itself: nothing is taken from or dropped into a glass.
#include <string>
#include <vector>

#include "core/upward_link.h"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace Scrips::V2 {

class DrinkBeingMade : public GameManagement::UpwardLink<DrinkBeingMade> {
 public:
  // The object the cup's topping pieces are children of (nullptr: none).
  virtual platform::GameObject* TransToppingDrop() const = 0;
  // The screen's own component: the toppings' re-drop runs on it, so it dies
  // with the screen, and a Handle to it tells a later callback whether the
  // screen is still there.
  virtual platform::Component& ScreenComponent() = 0;
  // The names of the stickers on the cup, from its first place up to the
  // first empty one.
  virtual std::vector<std::string> StickerNames() const = 0;
  // The kept toppings are all in the glass again: the tap pile moves away.
  virtual void ToppingsDown() = 0;
  // Whether the glass may be drunk (false while it is refilled).
  virtual void IsPour(bool v) = 0;
  // A saved cup replayed: its pours come back into the glass at `spawn`.
  virtual void PourBack(platform::GameObject* spawn) = 0;
  // A saved cup replayed: its stickers, by name, go back on the cup.
  virtual void PutBackStickers(const std::vector<std::string>& names) = 0;

 protected:
  ~DrinkBeingMade() = default;
};

}  // namespace Scrips::V2
