/*
 * Sends scripts to the game, keeping the first refusal, and filters, draws or looks up controls
 * among those a press reaches at that moment.
 */
#include "tests/monkey/play.h"

#include <cstdio>

namespace monkey {

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  return text;
}

void Play::Run(const std::string& lines) {
  const int code = game.Run(lines);
  // Only the first refusal is kept, until Player::Checked clears it.
  if (code != 0 && scriptError.empty()) scriptError = game.LastMessage();
}

size_t Play::Weighted(const std::vector<double>& weights) {
  return std::discrete_distribution<size_t>(weights.begin(), weights.end())(random);
}

std::vector<Control> Play::Controls(const std::string& within) const {
  std::vector<Control> all = PressableControls();
  if (within.empty()) return all;
  std::vector<Control> some;
  for (Control& c : all)
    if (c.path.find(within) != std::string::npos) some.push_back(std::move(c));
  return some;
}

std::optional<Control> Play::PickControl(const std::string& within) {
  std::vector<Control> controls = Controls(within);
  // The empty case must leave first: Between(0, -1) is not a valid range.
  if (controls.empty()) return std::nullopt;
  return controls[static_cast<size_t>(Between(0, static_cast<int>(controls.size()) - 1))];
}

std::optional<std::string> Play::Pressable(const std::string& objectName, const std::string& within) const {
  std::optional<std::string> found;
  // The slash makes the whole last part match: "Entry1" does not find a path ending in
  // "/MyEntry1".
  for (const Control& c : Controls(within))  // drawing order: the last is on top
    if (c.path == objectName || c.path.ends_with("/" + objectName)) found = c.name;
  return found;
}

}  // namespace monkey
