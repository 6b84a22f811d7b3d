#pragma once
// What a player who knows the game does: the routes that must always work,
// whatever the careless moves left on screen.
//
// - ReachNewDrink: the "never stuck" probe. From any state: stand the phone
//   up, bring the app back, give the network back, answer what asks, close
//   what is open, go home and press Play, until the drink-making screen
//   offers its cups. Bounded: at most kProbePresses presses and
//   kProbeSeconds of game time. Returns why it failed, or "".
// - AdvanceDrink: one step of making and drinking a drink (a cup, Done,
//   pours, toppings and stickers, Finish, Drink, tilting until the glass is
//   empty, the end popup), each choice random.
// - ReplaySaved: open the collection, check that it lists every saved cup
//   with its picture, press the cup's entry (scrolling to it) and check that
//   the glass is poured back as it was saved.
#include <string>

#include <nlohmann/json.hpp>

#include "tests/monkey/play.h"

namespace monkey {

constexpr int kProbePresses = 12;
constexpr double kProbeSeconds = 150;

std::string ReachNewDrink(Play& play);
void AdvanceDrink(Play& play);

struct ReplayOutcome {
  std::string listing;   // why the collection did not list the saved cups as saved ("" when it did)
  std::string replay;    // why the replay did not pour the cup back as saved ("" when it did)
  bool reached = false;  // the entry was pressed and the replay began
};
// `record` is the stored record text of cup `index`.
ReplayOutcome ReplaySaved(Play& play, int index, const std::string& record, int cups);

}  // namespace monkey
