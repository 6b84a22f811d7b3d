/*
 * Plays a series of lives for each seed, every life in a child process on the seed's shared data
 * folder, and reports the first broken promise. RunSeeds chooses the seeds and sums their totals;
 * SeedRun::Run clears the folder and calls Life until the planned lives are done or a finding is
 * set. Life writes a plan, runs the child, then judges its journal, its end and its folder. The
 * draws of a seed come from one generator, so their order decides what that seed plays. Saved cups
 * are carried from life to life for checks and replays.
 */
#include "tests/monkey/conductor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include <nlohmann/json.hpp>
#include <signal.h>

#include "platform/core/local_clock.h"
#include "tests/monkey/folder_checks.h"
#include "tests/monkey/life_plan.h"
#include "tests/support/game_process.h"
#include "tests/support/saved_state.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace monkey {
namespace {

// The same type counts one seed and the whole run. Counts are added together, but the worst frame
// is a maximum: 40 ms and 25 ms give 40.
struct Totals {
  int seeds = 0, lives = 0, kills = 0, steps = 0, lines = 0, saved = 0, replays = 0, probes = 0, known = 0;
  int worstFrameMs = 0;
  double seconds = 0;
  void Add(const Totals& t) {
    seeds += t.seeds, lives += t.lives, kills += t.kills, steps += t.steps, lines += t.lines, saved += t.saved;
    replays += t.replays, probes += t.probes, known += t.known, seconds += t.seconds;
    worstFrameMs = std::max(worstFrameMs, t.worstFrameMs);
  }
};

// A seed's first life is a first launch, so relaunches are lives minus seeds: 3 seeds with 15
// lives make 12. Known faults are left out here, and RunSeeds prints them itself.
std::string Describe(const Totals& t) {
  char text[400];
  std::snprintf(text, sizeof text,
                "%d lives (%d relaunches, %d killed), %d steps (%d script lines), %d cups drunk and saved, %d replayed "
                "from the collection, %d never-stuck checks, worst frame %d ms, %.0f s",
                t.lives, t.lives - t.seeds, t.kills, t.steps, t.lines, t.saved, t.replays, t.probes, t.worstFrameMs,
                t.seconds);
  return text;
}

// Words of a shell command line, quoted where needed.
std::string Shell(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& w : words) {
    if (!line.empty()) line += ' ';
    // A word with a space, quote, dollar or backslash goes into single quotes. The plain word DATA
    // stays bare, which PrintReproduction relies on when it searches for it.
    if (w.find_first_of(" '\"$\\") == std::string::npos)
      line += w;
    else
      line += "'" + w + "'";
  }
  return line;
}

// The SDKs' behaviour for one launch: consent asked or not, answered either
// way, failing; ads that fill or not, slow or quick.
json RandomSettings(std::mt19937& random) {
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  auto between = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
  // The elements of a braced list are evaluated left to right, so the draws follow the written
  // order. Moving or adding a field changes what each seed plays.
  json consent = {{"regionNeedsConsent", chance(0.5)}, {"failUpdate", chance(0.1)},
                  {"failForm", chance(0.1)},           {"autoAnswerSeconds", between(0.5, 8)},
                  {"autoAnswerAccepts", chance(0.75)}, {"remember", chance(0.8)}};
  json mediation = {{"interstitial", {{"fillRate", between(0.3, 1)}, {"loadSeconds", between(0.2, 4)}}},
                    {"rewardedVideo", {{"fillRate", between(0.3, 1)}, {"loadSeconds", between(0.2, 4)}}},
                    {"banner", {{"fillRate", between(0.3, 1)}}}};
  json mobileAds = {{"appOpen", {{"fillRate", between(0.3, 1)}, {"loadSeconds", between(0.2, 3)}}},
                    {"native", {{"failureRate", between(0, 0.6)}, {"loadSeconds", between(0.2, 3)}}}};
  return {{"sdk", {{"consent", consent}, {"mediation", mediation}, {"mobileAds", mobileAds}}}};
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

class SeedRun {
 public:
  // Holds a reference to the options, which must outlive the run. The paths are built from
  // folder_, so that member has to stay declared before them.
  SeedRun(const RunOptions& options, unsigned seed)
      : o_(options),
        seed_(seed),
        folder_((fs::path(options.work) / ("seed-" + std::to_string(seed))).string()),
        data_((fs::path(folder_) / "data").string()),
        lives_((fs::path(folder_) / "lives").string()),
        outside_((fs::path(folder_) / "outside").string()),
        random_(seed) {}

  // 0: every promise held; 1: a finding.
  int Run(Totals& totals) {
    std::error_code ec;
    // Removes what an earlier run of the same seed left, so the first life starts on an empty data
    // folder.
    fs::remove_all(folder_, ec);
    for (const char* sub : {"data", "lives", "outside/home", "outside/tmp", "outside/cwd"})
      fs::create_directories(fs::path(folder_) / sub, ec);
    totals_.seeds = 1;
    // A fixed starting date makes the dates depend on the seed alone and not on the day of the
    // run.
    auto date = platform::LocalDateTime::ParseIso("2026-03-10T09:00:00").value();
    // With 4 lives asked for, 5 are played, and the fifth has no steps of its own.
    const int lives = o_.lives + 1;  // the last one only checks what the others saved
    for (int life = 1; life <= lives && finding_.empty(); ++life) {
      // Each life starts between a minute and two days after the start of the one before, so dates
      // only move forward.
      date = date.AddSeconds(std::uniform_int_distribution<int64_t>(60, 2 * 86400)(random_));
      Life(life, life == lives, date.ToIsoString());
    }
    // Added before the verdict, so a seed that ends early still counts what it played.
    totals.Add(totals_);
    const std::string verdict = finding_.empty() ? "every promise held" : "FINDING " + finding_;
    std::printf("monkey: seed %u: %s: %s\n", seed_, Describe(totals_).c_str(), verdict.c_str());
    if (!finding_.empty()) PrintReproduction();
    std::fflush(stdout);
    return finding_.empty() ? 0 : 1;
  }

 private:
  std::string LifeFile(int life, const std::string& what) const {
    return (fs::path(lives_) / ("life" + std::to_string(life) + what)).string();
  }

  void Life(int life, bool last, const std::string& date) {
    LifePlan plan;
    plan.seed = seed_;
    plan.life = life;
    plan.choiceSeed = static_cast<unsigned>(random_());
    plan.gameSeed = static_cast<unsigned>(random_() % 100000);
    // With 200 steps asked for, a life gets 100 to 300. The last life draws nothing here.
    plan.steps = last ? 0 : std::uniform_int_distribution<int>(o_.steps / 2, o_.steps * 3 / 2)(random_);
    // About two in five of the other lives get a kill step. The inner maximum keeps the range
    // valid when a life has drawn 0 steps, and 0 as the result means no kill.
    plan.killStep = !last && std::uniform_real_distribution<double>(0, 1)(random_) < 0.4
                        ? std::uniform_int_distribution<int>(1, std::max(1, plan.steps))(random_)
                        : 0;
    plan.startDate = date;
    plan.dataDir = data_;
    plan.settingsFile = LifeFile(life, ".settings.json");
    plan.scriptFile = LifeFile(life, ".txt");
    plan.journalFile = LifeFile(life, ".journal");
    plan.known = o_.known;
    plan.frameLimitSeconds = o_.frameLimitSeconds;
    // The cups saved since the last replays, newest first, and now and then an old one.
    std::reverse(unreplayed_.begin(), unreplayed_.end());
    // If cups 3, 4 and 5 were saved since the last replays, the reversed list gives 5 and 4. Cup 3
    // is dropped by the clear below and can return only as a random old pick.
    for (size_t i = 0; i < unreplayed_.size() && plan.replay.size() < 2; ++i) plan.replay.push_back(unreplayed_[i]);
    unreplayed_.clear();
    if (plan.replay.empty() && cups_ > 0 && std::uniform_real_distribution<double>(0, 1)(random_) < 0.3)
      plan.replay.push_back(std::uniform_int_distribution<int>(0, cups_ - 1)(random_));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // child starts. The plan below is written the same way.
    std::ofstream(plan.settingsFile) << RandomSettings(random_).dump(2) << '\n';
    const std::string planFile = LifeFile(life, ".plan.json");
    std::ofstream(planFile) << ToJson(plan).dump(2) << '\n';
    // Stored before the child runs, so even a life that crashes has its command. DATA stands for
    // the folder that PrintReproduction puts in later.
    commands_.push_back(Shell({o_.game, "--headless", "--data-dir", "DATA", "--seed", std::to_string(plan.gameSeed),
                               "--settings", plan.settingsFile, "--script", plan.scriptFile}));

    // Read before the launch, so that the check after the life has a state to compare with.
    const robustness::SavedState before = robustness::ReadSavedState(data_);
    const std::string outside = outside_;
    // Points the usual places for a program's own files into outside_, the folder that
    // CheckFolderAfterLife is given along with the saved state.
    const std::map<std::string, std::string> env{{"HOME", outside + "/home"},
                                                 {"TMPDIR", outside + "/tmp"},
                                                 {"XDG_CONFIG_HOME", outside + "/home/.config"},
                                                 {"XDG_DATA_HOME", outside + "/home/.local/share"},
                                                 {"XDG_CACHE_HOME", outside + "/home/.cache"},
                                                 {"XDG_STATE_HOME", outside + "/home/.local/state"},
                                                 // The system GL driver's own cache is not the game's writing.
                                                 {"MESA_SHADER_CACHE_DISABLE", "true"},
                                                 {"ASAN_OPTIONS", "detect_leaks=0"}};
    const std::string log = LifeFile(life, ".log");
    // The child is started from o_.self with the plan file. o_.game appears only in the commands
    // kept for reproduction.
    robustness::GameProcess process(o_.self, {"--life", planFile}, outside + "/cwd", env, log);
    const auto outcome = process.Wait(std::chrono::milliseconds(static_cast<int64_t>(o_.lifeLimitSeconds * 1000)));
    totals_.seconds += outcome.seconds;
    ++totals_.lives;
    lastLife_ = life;

    // Comes first for two reasons: a finding in the journal names its kind and step, which says
    // more than the hang or crash that may follow, and the folder check below needs the saved cups
    // it collects.
    ReadJournal(plan);
    if (!finding_.empty()) return;
    if (outcome.timedOut)
      return Finding("hang", "life " + std::to_string(life) + " still ran after " +
                                 std::to_string(static_cast<int>(o_.lifeLimitSeconds)) + " s");
    // Tested before the exit status, because a sanitizer error usually ends the process abnormally
    // too and would otherwise be reported as a plain crash.
    if (std::string report = SanitizerReport(log); !report.empty()) return Finding("sanitizer", report);
    const bool killed = plan.killStep > 0;
    // A kill is accepted only if the plan had one. A life with a planned kill may also exit with 0
    // before reaching it, and any other end is a crash.
    if (killed && outcome.killed)
      ++totals_.kills;
    else if (!(outcome.exited && outcome.code == 0))
      return Finding("crash", "life " + std::to_string(life) + " ended with " +
                                  (outcome.exited ? "exit " + std::to_string(outcome.code)
                                                  : "signal " + std::to_string(outcome.signal)) +
                                  (killed ? " before its kill" : "") + ": " + LastLines(log));
    const robustness::SavedState after = robustness::ReadSavedState(data_);
    std::vector<Problem> problems = CheckFolderAfterLife(before, after, saved_, outside_);
    for (Problem& p : StrayEntries(data_)) problems.push_back(std::move(p));
    // Problems of a known kind are counted and passed over. The first of another kind ends the
    // life as a finding.
    for (const Problem& p : problems)
      if (Contains(o_.known, p.kind))
        ++totals_.known;
      else
        return Finding(p.kind, p.message + " (after life " + std::to_string(life) + ")");
    // Reached only without a finding. The next life draws its old cup from 0 to cups_ - 1.
    cups_ = after.Cups();
  }

  void ReadJournal(const LifePlan& plan) {
    // The qualifier is needed, since the member function of the same name would otherwise hide the
    // free one.
    for (const json& line : monkey::ReadJournal(plan.journalFile)) {
      const std::string type = line.value("type", "");
      if (type == "saved") {
        const int index = line.value("index", -1);
        // A cup saved again under the same index replaces what was expected of it before.
        saved_[index] = {line.value("record", ""), line.value("avatar", "")};
        unreplayed_.push_back(index);
        ++totals_.saved;
      } else if (type == "finding" && finding_.empty()) {
        Finding(line.value("kind", "?"), line.value("message", "") + " (life " + std::to_string(plan.life) + ", step " +
                                             std::to_string(line.value("step", 0)) + ")");
      } else if (type == "known") {
        ++totals_.known;
        std::printf("monkey: seed %u: known fault %s: %s (life %d)\n", seed_, line.value("kind", "?").c_str(),
                    line.value("message", "").c_str(), plan.life);
      } else if (type == "replayed") {
        ++totals_.replays;
      } else if (type == "stats") {
        // A later stats line replaces an earlier one, so only the last is added to the totals
        // after the loop.
        stats_ = line;
      }
    }
    totals_.steps += stats_.value("steps", 0);
    totals_.lines += stats_.value("lines", 0);
    totals_.probes += stats_.value("probes", 0);
    totals_.worstFrameMs = std::max(totals_.worstFrameMs, stats_.value("worstFrameMs", 0));
    // Without this reset, a life killed before it wrote any stats would count the previous life's
    // numbers again.
    stats_ = json::object();
  }

  // The first finding wins and later ones are dropped. It returns nothing, so Life can report and
  // leave in one return statement.
  void Finding(const std::string& kind, const std::string& message) {
    if (finding_.empty()) finding_ = kind + ": " + message;
  }

  static std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // Returns the whole log line around the first mark found, or an empty string. The marks are
  // tried in list order, so an AddressSanitizer error is preferred even if a runtime error stands
  // earlier in the log.
  static std::string SanitizerReport(const std::string& log) {
    const std::string text = ReadText(log);
    for (const char* mark :
         {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "WARNING: ThreadSanitizer"}) {
      const size_t at = text.find(mark);
      if (at == std::string::npos) continue;
      const size_t begin = text.rfind('\n', at);
      const size_t end = text.find('\n', at);
      // The text starts after the preceding newline, or at 0 if there is none. When no newline
      // follows, the length is larger than what remains and substr stops at the end of the text.
      return text.substr(begin == std::string::npos ? 0 : begin + 1,
                         end - (begin == std::string::npos ? 0 : begin + 1)) +
             " (see " + log + ")";
    }
    return "";
  }

  static std::string LastLines(const std::string& log) {
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string out;
    // With 10 lines it starts at index 6 and keeps the last four. The test for more than 4 stops
    // the unsigned subtraction from wrapping on a short log.
    for (size_t i = lines.size() > 4 ? lines.size() - 4 : 0; i < lines.size(); ++i) out += "\n    " + lines[i];
    return out + "\n    (" + log + ")";
  }

  void PrintReproduction() {
    std::string text =
        "# The random player's seed " + std::to_string(seed_) + ": " + finding_ + "\n" +
        "# Each life on the same fresh data folder, in order (a life that ends with `kill` exits 137):\n" +
        "DATA=$(mktemp -d)\n";
    for (int life = 1; life <= lastLife_; ++life) {
      // Lives count from 1 and commands from 0.
      std::string command = commands_[static_cast<size_t>(life - 1)];
      const size_t at = command.find(" DATA ");
      // Replaces six characters, the word and the space on either side, with the quoted shell
      // variable. The lives then share the one folder made at the top of the script.
      if (at != std::string::npos) command.replace(at, 6, " \"$DATA\" ");
      text += command + "\n";
    }
    const std::string file = (fs::path(folder_) / "reproduce.sh").string();
    std::ofstream(file) << text;
    std::printf("monkey: seed %u: to reproduce, run the lives' scripts in %s on one folder (%s):\n%s", seed_,
                lives_.c_str(), file.c_str(), text.c_str());
  }

  const RunOptions& o_;
  unsigned seed_;
  std::string folder_, data_, lives_, outside_;
  std::mt19937 random_;
  Totals totals_;
  std::string finding_;
  std::vector<std::string> commands_;
  // What the children reported as saved, by cup index, kept over the lives of the seed so that
  // each folder check covers the older cups too.
  std::map<int, SavedCup> saved_;
  // Indexes in the order they were saved, emptied each time a plan is made.
  std::vector<int> unreplayed_;
  int cups_ = 0, lastLife_ = 0;
  json stats_ = json::object();
};

}  // namespace

// Returns 1 if a seed had a finding and 0 otherwise, and stops at the first such seed unless
// keepGoing is set.
int RunSeeds(const RunOptions& options) {
  std::vector<unsigned> seeds = options.seeds;
  if (options.newSeed) {
    const unsigned fresh = std::random_device{}() % 1000000000u;
    // Printed because the seed comes from the system's random source, and passing it in again is
    // the way to repeat the run.
    std::printf("monkey: new seed this run: %u\n", fresh);
    seeds.push_back(fresh);
  }
  // The loop below takes seeds.back(), which needs at least one element.
  if (seeds.empty()) seeds.push_back(1);
  const auto start = std::chrono::steady_clock::now();
  auto minutesGone = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
  };
  Totals totals;
  int failed = 0;
  // For seeds 5 and 9, i = 2 gives 9 + 2 - 2 + 1 = 10, and the next is 11.
  for (size_t i = 0;; ++i) {
    // With a time budget, the seeds after the given ones count up from the last.
    unsigned seed = i < seeds.size() ? seeds[i] : seeds.back() + static_cast<unsigned>(i - seeds.size() + 1);
    // The time budget governs only the added seeds and is looked at between them, so a seed once
    // begun runs to its end even past the limit.
    if (i >= seeds.size() && !(options.minutes > 0 && minutesGone() < options.minutes)) break;
    if (SeedRun(options, seed).Run(totals) != 0) {
      ++failed;
      if (!options.keepGoing) break;
    }
  }
  // The temporary string behind c_str() lives until the whole call has finished, so the pointer
  // stays valid while printing.
  std::printf("monkey: %d seeds, %s, %d known faults seen: %s\n", totals.seeds, Describe(totals).c_str(), totals.known,
              failed ? (std::to_string(failed) + " seeds broke a promise").c_str() : "every promise held");
  return failed ? 1 : 0;
}

}  // namespace monkey
