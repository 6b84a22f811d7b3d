#pragma once
// What the moves and routes of one life share: the game, the player's own
// seeded choices, and what the player has done to the device (paused it,
// taken the network away, tilted it) that a later move may undo.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/monkey/control_names.h"
#include "tests/monkey/game_session.h"

namespace monkey {

struct Play {
  Play(GameSession& session, uint32_t seed) : game(session), random(seed) {}

  GameSession& game;
  std::mt19937 random;
  bool paused = false, offline = false, tilted = false;
  // The first script error of the life (a command the game refused).
  std::string scriptError;

  // Runs lines; a refused command is kept in scriptError.
  void Run(const std::string& lines);
  bool WaitUntil(const std::string& path, const std::string& op, const std::string& value, double seconds) {
    return game.WaitUntil(path, op, value, seconds);
  }
  platform::script::Json Dump() const { return game.Dump(); }

  double Uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); }
  int Between(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
  bool Chance(double p) { return Uniform(0, 1) < p; }
  // An index chosen by weight (weights may be 0; at least one is not).
  size_t Weighted(const std::vector<double>& weights);

  // The controls a press reaches now, optionally only those whose path
  // holds `within`.
  std::vector<Control> Controls(const std::string& within = "") const;
  std::optional<Control> PickControl(const std::string& within = "");
  // The script name of the topmost control called `objectName` (whose path
  // holds `within`) that a press reaches now.
  std::optional<std::string> Pressable(const std::string& objectName, const std::string& within = "") const;
};

// Seconds as a script word: "1.25".
std::string Seconds(double s);

}  // namespace monkey
