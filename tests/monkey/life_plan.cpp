/*
 * Turns a life's plan into JSON and back, and reads a journal that holds one JSON object a line.
 * The two plan functions have to use the same keys: one spelled differently on either side would
 * quietly read as its default.
 */
#include "tests/monkey/life_plan.h"

namespace monkey {

nlohmann::json ToJson(const LifePlan& p) {
  return {{"seed", p.seed},
          {"life", p.life},
          {"choiceSeed", p.choiceSeed},
          {"gameSeed", p.gameSeed},
          {"steps", p.steps},
          {"killStep", p.killStep},
          {"startDate", p.startDate},
          {"dataDir", p.dataDir},
          {"settingsFile", p.settingsFile},
          {"scriptFile", p.scriptFile},
          {"journalFile", p.journalFile},
          {"replay", p.replay},
          {"known", p.known},
          {"frameLimitSeconds", p.frameLimitSeconds}};
}

// A key that is absent takes the default given here, but one holding the wrong type, such as text
// for a number, throws.
LifePlan PlanFromJson(const nlohmann::json& j) {
  LifePlan p;
  p.seed = j.value("seed", 0u);
  p.life = j.value("life", 1);
  p.choiceSeed = j.value("choiceSeed", 0u);
  p.gameSeed = j.value("gameSeed", 1u);
  p.steps = j.value("steps", 60);
  p.killStep = j.value("killStep", 0);
  p.startDate = j.value("startDate", "");
  p.dataDir = j.value("dataDir", "");
  p.settingsFile = j.value("settingsFile", "");
  p.scriptFile = j.value("scriptFile", "");
  p.journalFile = j.value("journalFile", "");
  p.replay = j.value("replay", std::vector<int>{});
  p.known = j.value("known", std::vector<std::string>{});
  p.frameLimitSeconds = j.value("frameLimitSeconds", 1.0);
  return p;
}

// A file that can't be opened gives an empty list, the same as an empty journal.
std::vector<nlohmann::json> ReadJournal(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    // A kill may cut the last line short: it was never flushed whole.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    // A line cut to {"a":1 parses to a discarded value and is dropped, as are blank lines and bare
    // numbers; the whole lines keep their order.
    if (j.is_object()) lines.push_back(std::move(j));
  }
  return lines;
}

}  // namespace monkey
