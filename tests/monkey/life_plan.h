#pragma once
// What the conductor asks of one life, and what the life tells it back.
//
// The plan is a small JSON file the conductor writes before it starts the
// life's process. The journal is the life's report: JSON lines, each
// flushed as it is written, so a life that is killed (on purpose or not)
// has told everything up to its end.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace monkey {

struct LifePlan {
  unsigned seed = 0;        // the run's seed
  int life = 1;             // 1 for the first launch on a fresh folder
  unsigned choiceSeed = 0;  // the player's own choices in this life
  unsigned gameSeed = 1;    // fizzmug --seed: the game's and the SDKs' randomness
  int steps = 60;           // steps of random play
  int killStep = 0;         // 0: the life quits after its steps; else it is killed in that step
  std::string startDate;    // the local clock at the life's start
  std::string dataDir, settingsFile, scriptFile, journalFile;
  std::vector<int> replay;         // saved cups to replay from the collection
  std::vector<std::string> known;  // kinds of finding to note and play on past
  double frameLimitSeconds = 1;
};

nlohmann::json ToJson(const LifePlan& plan);
LifePlan PlanFromJson(const nlohmann::json& j);

// The journal's lines, by "type":
//   {"type":"saved","index":K,"record":TEXT,"avatar":NAME,"step":N}  a cup was saved
//   {"type":"replayed","index":K}                                    a saved cup replayed as saved
//   {"type":"finding","kind":KIND,"message":TEXT,"step":N}           a broken promise (the life ends)
//   {"type":"known","kind":KIND,"message":TEXT,"step":N}             one of the plan's known kinds
//   {"type":"stats", ...}                                            counts so far
class Journal {
 public:
  explicit Journal(const std::string& path) : out_(path, std::ios::app) {}
  void Write(const nlohmann::json& line) {
    out_ << line.dump() << '\n';
    out_.flush();
  }

 private:
  std::ofstream out_;
};

std::vector<nlohmann::json> ReadJournal(const std::string& path);

}  // namespace monkey
