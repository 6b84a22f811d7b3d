// The crash test: the real game, headless, killed with SIGKILL at one chosen
// moment of a scripted game (a crash point, a pour under way, or a random
// moment), then restarted on the same data folder. After the kill the folder
// must hold every record saved before it, whole, a store that opens and only
// whole pictures; the restarted game must list them all and go on to save
// one more cup with its own picture.
//
//   robustness_crash_restart --game FIZZMUG --scripts DIR --work DIR --scenario NAME
//                            [--seed N] [--rounds N] [--run-limit SECONDS]
//
// Scenarios: pour-first, pour-second, picture-first, picture-second,
// record-first, record-second, scene-start, scene-after-cup, random.
// Exit 0 when every promise held; 1 with one line per broken promise.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "tests/robustness/crash/restart_script.h"
#include "tests/robustness/crash/state_checks.h"
#include "tests/support/game_process.h"
#include "tests/support/saved_state.h"

namespace fs = std::filesystem;
using namespace robustness;

namespace {

struct Options {
  std::string game, scripts, work, scenario;
  unsigned seed = 20260310;
  int rounds = 3;     // random kills in the "random" scenario
  int runLimit = 90;  // seconds one run of the game may take (sanitizer builds need more)
};

// How the killed run dies.
struct KillPlan {
  std::string crashAt;   // FIZZMUG_CRASH_AT: the game kills itself there
  int pour = 0;          // or: killed a few milliseconds into the N-th pour
  double atSeconds = 0;  // or: killed at this wall-clock moment
};

KillPlan CrashAt(const char* point) { return KillPlan{point, 0, 0}; }
KillPlan InPour(int n) { return KillPlan{"", n, 0}; }
KillPlan AtSeconds(double s) { return KillPlan{"", 0, s}; }

struct Scenario {
  const char* name;
  KillPlan plan;
  int cupsAtKill;   // records saved when the game dies (fresh folder)
  bool leavesTemp;  // a picture half way: temporary file written, not renamed
};

const Scenario kScenarios[] = {
    {"pour-first", InPour(1), 0, false},
    {"pour-second", InPour(2), 1, false},
    {"picture-first", CrashAt("write-async.rename:1"), 0, true},
    {"picture-second", CrashAt("write-async.rename:2"), 1, true},
    {"record-first", CrashAt("record.avatar:1"), 0, false},
    {"record-second", CrashAt("record.counter:2"), 1, false},
    // The first scene load of a new game, and the way home after a cup.
    {"scene-start", CrashAt("scene.build:1"), 0, false},
    {"scene-after-cup", CrashAt("scene.build:3"), 1, false},
};

class CrashTest {
 public:
  explicit CrashTest(Options options)
      : options_(std::move(options)), data_((fs::path(options_.work) / "data").string()), random_(options_.seed) {}

  int Run() {
    std::error_code ec;
    fs::remove_all(options_.work, ec);
    fs::create_directories(options_.work, ec);
    if (options_.scenario == "random") {
      RandomKills();
    } else if (const Scenario* s = Find(options_.scenario)) {
      OneKill(*s);
    } else {
      std::fprintf(stderr, "unknown scenario '%s'\n", options_.scenario.c_str());
      return 2;
    }
    for (const std::string& f : failures_) std::printf("FAIL %s: %s\n", options_.scenario.c_str(), f.c_str());
    std::printf("crash scenario %s: %zu runs, %.1f s, %s\n", options_.scenario.c_str(), runs_, seconds_,
                failures_.empty() ? "every promise held" : "promises broken");
    return failures_.empty() ? 0 : 1;
  }

 private:
  static const Scenario* Find(const std::string& name) {
    for (const Scenario& s : kScenarios)
      if (name == s.name) return &s;
    return nullptr;
  }

  std::string WorkFile(const std::string& name) const { return (fs::path(options_.work) / name).string(); }

  // A marker the make script dumps is whole (the dump ends the JSON text).
  bool MarkerWritten(const std::string& name) const {
    std::error_code ec;
    const std::string path = WorkFile(name);
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 2 && text.ends_with("}\n");
  }

  GameProcess::Outcome Play(const std::string& script, const std::map<std::string, std::string>& env,
                            const std::function<bool()>& killWhen, const std::string& label) {
    const std::string log = WorkFile("run" + std::to_string(++runs_) + "_" + label + ".log");
    GameProcess game(options_.game, {"--headless", "--data-dir", data_, "--seed", "7", "--script", script},
                     options_.work, env, log);
    if (!game.Started()) failures_.push_back(label + ": the game did not start");
    const GameProcess::Outcome outcome = game.Wait(std::chrono::seconds(options_.runLimit), killWhen);
    seconds_ += outcome.seconds;
    lastLog_ = log;
    if (outcome.timedOut)
      failures_.push_back(label + ": still running after " + std::to_string(options_.runLimit) + " s (see " + log +
                          ")");
    return outcome;
  }

  // Runs the make script with `plan` and checks what the kill left.
  std::optional<SavedState> KilledRun(const KillPlan& plan, int minCups, int maxCups, const std::string& label) {
    const SavedState before = ReadSavedState(data_);
    std::map<std::string, std::string> env;
    std::function<bool()> killWhen;
    if (!plan.crashAt.empty()) env["FIZZMUG_CRASH_AT"] = plan.crashAt;
    if (plan.pour > 0) {
      // The end-of-pour marker is a pipe nobody reads: a game that gets
      // there waits, so the kill lands in the pour however slow this machine.
      const std::string poured = WorkFile("poured_" + std::to_string(plan.pour) + ".json");
      std::error_code ec;
      fs::remove(poured, ec);
      mkfifo(poured.c_str(), 0644);
      const std::string pouring = "pouring_" + std::to_string(plan.pour) + ".json";
      const int delayMs = std::uniform_int_distribution<int>(2, 20)(random_);
      std::optional<std::chrono::steady_clock::time_point> due;
      killWhen = [this, pouring, delayMs, due]() mutable {
        if (!due && MarkerWritten(pouring)) due = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
        return due && std::chrono::steady_clock::now() >= *due;
      };
    } else if (plan.atSeconds > 0) {
      const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(plan.atSeconds);
      killWhen = [due] { return std::chrono::steady_clock::now() >= due; };
    }
    const GameProcess::Outcome outcome =
        Play((fs::path(options_.scripts) / "make_two_cups.txt").string(), env, killWhen, label);
    if (plan.atSeconds > 0 && outcome.exited && outcome.code == 0) {
      std::printf("%s: the game finished before the kill at %.2f s\n", label.c_str(), plan.atSeconds);
    } else if (!outcome.killed) {
      failures_.push_back(label + ": the game was not killed (exit " + std::to_string(outcome.code) + ", signal " +
                          std::to_string(outcome.signal) + "); see " + lastLog_);
      return std::nullopt;
    }
    SavedState atKill = ReadSavedState(data_);
    CheckAfterKill(before, atKill, minCups, maxCups, failures_);
    std::printf("%s: killed after %.2f s with %d cups saved\n", label.c_str(), outcome.seconds, atKill.Cups());
    return atKill;
  }

  // Restarts on the folder as the kill left it; returns the run's wall time.
  double Restart(const SavedState& atKill, const std::string& label) {
    const std::string script = WorkFile("restart_" + std::to_string(runs_ + 1) + ".txt");
    std::ofstream(script) << RestartScript(options_.scripts, atKill);
    const GameProcess::Outcome outcome = Play(script, {}, {}, label);
    if (!outcome.exited || outcome.code != 0) {
      failures_.push_back(label + ": the restarted game did not play on (exit " + std::to_string(outcome.code) +
                          ", signal " + std::to_string(outcome.signal) + "): " + LastLines(lastLog_));
      return outcome.seconds;
    }
    CheckAfterRestart(atKill, ReadSavedState(data_), failures_);
    return outcome.seconds;
  }

  // One launch that only starts and quits: it leaves the painted pictures
  // (content/picture_cache.h) in the folder, so the kill's counted writes and
  // its check for temporary files meet only the cups, as on every launch
  // after a player's first.
  void LaunchOnce() {
    const std::string log = WorkFile("run" + std::to_string(++runs_) + "_first_launch.log");
    GameProcess game(options_.game, {"--headless", "--data-dir", data_, "--seed", "7", "--frames", "1"}, options_.work,
                     {}, log);
    const GameProcess::Outcome outcome = game.Wait(std::chrono::seconds(options_.runLimit), {});
    seconds_ += outcome.seconds;
    if (!outcome.exited || outcome.code != 0) failures_.push_back("the first launch failed (see " + log + ")");
  }

  void OneKill(const Scenario& s) {
    LaunchOnce();
    const std::optional<SavedState> atKill = KilledRun(s.plan, s.cupsAtKill, s.cupsAtKill, "kill");
    if (!atKill) return;
    const std::string temp = "avatar_" + std::to_string(s.cupsAtKill) + ".png.tmp";
    if (s.leavesTemp) {
      // The point is after the whole temporary file: it is a picture, but its
      // target was never made, so the cup can only be listed without it.
      std::error_code ec;
      if (!fs::is_regular_file(fs::path(data_) / temp, ec)) failures_.push_back("after the kill: no " + temp);
      if (atKill->HasFileEnding("avatar_" + std::to_string(s.cupsAtKill) + ".png"))
        failures_.push_back("after the kill: the picture was renamed into place before the crash point");
    } else if (atKill->HasFileEnding(".tmp")) {
      failures_.push_back("after the kill: a temporary file with no write under way");
    }
    Restart(*atKill, "restart");
  }

  // A few kills at seeded random moments, one after another on the same
  // folder, each followed by a restart that checks and adds a cup. The first
  // restart, on an empty folder, measures how long a run takes here.
  void RandomKills() {
    const double runSeconds = Restart(ReadSavedState(data_), "baseline");
    for (int round = 1; round <= options_.rounds && failures_.empty(); ++round) {
      const int cups = ReadSavedState(data_).Cups();
      // The make script runs a little longer than a restart (two cups).
      const double at = std::uniform_real_distribution<double>(0.05, 1.4)(random_) * runSeconds;
      const std::string label = "random" + std::to_string(round);
      const std::optional<SavedState> atKill = KilledRun(AtSeconds(at), cups, cups + 2, label);
      if (atKill) Restart(*atKill, label + "_restart");
    }
  }

  // The script's own verdict, else the last lines of the run's log.
  static std::string LastLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->starts_with("script line")) return *it + " (" + path + ")";
    std::string out;
    for (size_t i = lines.size() > 6 ? lines.size() - 6 : 0; i < lines.size(); ++i) out += "\n    " + lines[i];
    return out + "\n    (" + path + ")";
  }

  Options options_;
  std::string data_;
  std::mt19937 random_;
  Failures failures_;
  size_t runs_ = 0;
  double seconds_ = 0;
  std::string lastLog_;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--game")
      options.game = value;
    else if (flag == "--scripts")
      options.scripts = value;
    else if (flag == "--work")
      options.work = value;
    else if (flag == "--scenario")
      options.scenario = value;
    else if (flag == "--seed")
      options.seed = static_cast<unsigned>(std::stoul(value));
    else if (flag == "--rounds")
      options.rounds = std::stoi(value);
    else if (flag == "--run-limit")
      options.runLimit = std::stoi(value);
  }
  if (options.game.empty() || options.scripts.empty() || options.work.empty() || options.scenario.empty()) {
    std::fprintf(stderr,
                 "usage: %s --game FIZZMUG --scripts DIR --work DIR --scenario NAME [--seed N] [--rounds N] "
                 "[--run-limit SECONDS]\n",
                 argv[0]);
    return 2;
  }
  return CrashTest(std::move(options)).Run();
}
