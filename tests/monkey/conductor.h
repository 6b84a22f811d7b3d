#pragma once
// The random player's runs: for each seed a fresh data folder and a chain
// of lives on it, each a child process (this program with --life), quit
// or killed as its plan says, every one checked from outside before the
// next starts. A finding stops the seed and prints its reproduction: the
// life scripts and the command lines that play them on one folder.
#include <string>
#include <vector>

namespace monkey {

struct RunOptions {
  std::string self;  // this program, started again for each life
  std::string game;  // the fizzmug executable, for the reproduction's command lines
  std::string work;  // each seed's folder goes in here
  std::vector<unsigned> seeds;
  bool newSeed = false;  // one seed more, drawn now (printed)
  int lives = 4;         // lives per seed (a short last one that only checks follows)
  int steps = 60;        // steps of a life, on average
  double minutes = 0;    // > 0: go on with further seeds until this much wall time has passed
  double frameLimitSeconds = 1;
  double lifeLimitSeconds = 300;  // wall time a life may take before it counts as hung
  std::vector<std::string> known;
  bool keepGoing = false;  // --minutes: a finding does not stop the run
};

// Exit code: 0 every promise held, 1 a finding, 2 a bad command line.
int RunSeeds(const RunOptions& options);

}  // namespace monkey
