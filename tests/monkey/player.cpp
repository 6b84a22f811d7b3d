/*
 * Runs one life from its first frame to its quit or kill and judges it as it goes. Live counts the
 * cups already saved, replays the planned ones before or after the opening check, then alternates
 * OneStep, which acts, with Checked, which looks for broken promises. Problems go through Broken,
 * which writes the journal and decides whether the life goes on. Two fields tie this together:
 * failed_, which once set makes Checked end the life, and cups_, the number of saved cups already
 * accounted for.
 */
#include "tests/monkey/player.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include <signal.h>

#include "platform/core/engine.h"
#include "tests/monkey/ad_watch.h"
#include "tests/monkey/frame_watch.h"
#include "tests/monkey/game_session.h"
#include "tests/monkey/moves.h"
#include "tests/monkey/play.h"
#include "tests/monkey/promises.h"
#include "tests/monkey/routes.h"

namespace monkey {
namespace {

using nlohmann::json;

// Members are built in declaration order and play_ keeps a reference to game_, so game_ must stay
// declared before it.
class Player {
 public:
  explicit Player(const LifePlan& plan)
      : plan_(plan),
        journal_(plan.journalFile),
        game_({plan.dataDir, plan.settingsFile, plan.scriptFile, plan.gameSeed, plan.frameLimitSeconds}),
        play_(game_, plan.choiceSeed) {}

  int Live() {
    game_.Note("fizzmug random player: seed " + std::to_string(plan_.seed) + ", life " + std::to_string(plan_.life));
    // A player's first touch comes after the first frame is on screen.
    play_.Run("date " + plan_.startDate + "\nframes 1\n");
    // This is the baseline: without it the first Checked would journal cups of earlier lives as
    // new.
    cups_ = SavedCups(game_.Engine());
    // Straight to the collection before any drink now and then: the drink
    // screen's keeper of records is not there yet.
    const bool replayFirst = !plan_.replay.empty() && play_.Chance(0.5);
    if (replayFirst)
      for (int index : plan_.replay)
        if (!Replay(index)) return End();
    if (!Opening()) return End();
    if (!replayFirst)
      for (int index : plan_.replay)
        if (!Replay(index)) return End();
    nextProbe_ = play_.Between(15, 45);
    for (step_ = 1; step_ <= plan_.steps; ++step_) {
      // Steps count from 1, so a kill step of 0 never matches.
      if (step_ == plan_.killStep) KillNow();
      OneStep();
      if (!Checked()) return End();
      if (step_ % 10 == 0) Stats();
    }
    game_.Note("the life ends: the game quits");
    return End();
  }

 private:
  // A broken promise; false when it ends the life.
  bool Broken(const std::string& kind, const std::string& message) {
    // A known kind is journalled the first time and passed over after that; any other kind sets
    // failed_. With "stuck" known, the first stuck probe writes a "known" line, the second writes
    // nothing, and both return true.
    const bool known = std::find(plan_.known.begin(), plan_.known.end(), kind) != plan_.known.end();
    if (known && reportedKnown_.count(kind)) return true;
    journal_.Write({{"type", known ? "known" : "finding"}, {"kind", kind}, {"message", message}, {"step", step_}});
    game_.Note(std::string(known ? "known fault " : "FINDING ") + kind + ": " + message);
    std::fprintf(stderr, "monkey: %s %s: %s (life %d, step %d)\n", known ? "known" : "FINDING", kind.c_str(),
                 message.c_str(), plan_.life, step_);
    if (known)
      reportedKnown_.insert(kind);
    else
      failed_ = true;
    return known;
  }

  bool Opening() {
    if (std::string why = ReachNewDrink(play_); !why.empty()) return Broken("stuck", "after the start: " + why);
    if (!Checked()) return false;
    ++probes_;
    // The start-up has run: what it left must all be named.
    const auto unnamed = UnnamedPictures(game_.Engine());
    if (!unnamed.empty())
      return Broken("unnamed-picture",
                    "after the start-up the folder holds " + json(unnamed).dump() + ", which no saved cup names");
    return true;
  }

  bool Replay(int index) {
    if (index >= cups_) return Broken("cup-lost", "saved cup " + std::to_string(index) + " is gone after the relaunch");
    const ReplayOutcome out = ReplaySaved(play_, index, RecordText(game_.Engine(), index), cups_);
    // The general promises come before the replay's own result, so a refused command is reported
    // as a script error and not as the failed replay it led to.
    if (!Checked()) return false;
    if (!out.listing.empty() && !Broken("collection", out.listing)) return false;
    if (!out.replay.empty() && !Broken("replay", "saved cup " + std::to_string(index) + ": " + out.replay))
      return false;
    if (out.reached && out.replay.empty()) {
      ++replays_;
      journal_.Write({{"type", "replayed"}, {"index", index}});
    }
    return true;
  }

  void OneStep() {
    // A probe takes the whole step. Broken's result can be dropped here, because a new kind sets
    // failed_ and the Checked that follows reads it.
    if (step_ >= nextProbe_) {
      nextProbe_ = step_ + play_.Between(25, 60);
      ++probes_;
      if (std::string why = ReachNewDrink(play_); !why.empty()) Broken("stuck", why);
      return;
    }
    // Now and then the player sets out to finish a drink and mostly keeps
    // at it for a while; otherwise the drink gets a share of the moves.
    if (focus_ > 0)
      --focus_;
    else if (play_.Chance(0.06))
      focus_ = play_.Between(10, 40);
    // A focus of 10 covers ten steps at this share: the one that draws it and the nine that count
    // it down to 1.
    const double drinkShare = focus_ > 0 ? 0.85 : InDrink() ? 0.35 : 0.15;
    if (play_.Chance(drinkShare))
      AdvanceDrink(play_);
    else
      RandomMove(play_);
  }

  bool InDrink() {
    const json d = play_.Dump();
    return d["scene"] == "GamePlay" || (d["popups"].is_array() && !d["popups"].empty());
  }

  // The promises after a step; false when one broke (and ends the life).
  bool Checked() {
    if (failed_) return false;
    if (!play_.scriptError.empty()) {
      // Cleared before the report, so that when the kind is known and play goes on, the next
      // refusal can be recorded.
      const std::string error = play_.scriptError;
      play_.scriptError.clear();
      if (!Broken("script-error", error)) return false;
    }
    if (const double slow = game_.Frames().TakeSlowFrame(); slow > 0)
      if (!Broken("slow-frame", "a frame took " + std::to_string(static_cast<int>(slow * 1000)) + " ms")) return false;
    if (std::string ad = game_.Ads().TakeViolation(); !ad.empty())
      if (!Broken("ad-before-consent", ad)) return false;
    platform::Engine& engine = game_.Engine();
    const int cups = SavedCups(engine);
    if (cups < cups_) {
      if (!Broken("cup-lost", "the saved-cup count fell from " + std::to_string(cups_) + " to " + std::to_string(cups)))
        return false;
      // Reached only when cup-lost is a known kind; the lower baseline keeps the same fall from
      // being seen again and lets later cups be journalled.
      cups_ = cups;
    }
    // Indexes start at 0, so a rise from 3 to 5 journals cups 3 and 4. Each is written before it
    // is judged, so its text is kept even when the life ends on it.
    for (; cups_ < cups; ++cups_) {
      ++saved_;
      journal_.Write({{"type", "saved"},
                      {"index", cups_},
                      {"record", RecordText(engine, cups_)},
                      {"avatar", PictureName(engine, cups_)},
                      {"step", step_}});
      // The picture is looked at only when the record is whole, so one cup gives one report.
      if (std::string why = RecordProblem(engine, cups_); !why.empty()) {
        if (!Broken("record-incomplete", "saved cup " + std::to_string(cups_) + " " + why)) return false;
      } else if (std::string picture = PictureProblem(engine, cups_); !picture.empty()) {
        if (!Broken("picture-missing", "saved cup " + std::to_string(cups_) + " " + picture)) return false;
      }
    }
    return CheckHome();
  }

  // On the home screen no drink is under way: every picture is named.
  bool CheckHome() {
    const json d = play_.Dump();
    const double now = d["time"]["real"].get<double>();
    if (d["scene"] != "Home_halo") {
      homeSince_ = -1;
      return true;
    }
    if (homeSince_ < 0) homeSince_ = now;
    // One look per stay, after two seconds of it: arriving at 40.0, a check at 41.5 passes, one at
    // 42.3 searches the folder, and later ones skip until the scene changes.
    if (now - homeSince_ < 2 || homeChecked_ == homeSince_) return true;
    homeChecked_ = homeSince_;
    const auto unnamed = UnnamedPictures(game_.Engine());
    if (unnamed.empty()) return true;
    return Broken("unnamed-picture",
                  "on the home screen the folder holds " + json(unnamed).dump() + ", which no saved cup names");
  }

  [[noreturn]] void KillNow() {
    game_.Note("the life ends: the system kills the app");
    std::string lines;
    if (play_.Chance(0.6))
      if (auto c = play_.PickControl()) lines += "press " + c->name + "\n";
    if (play_.Chance(0.3)) lines += TiltLine(play_);
    lines += "frames " + std::to_string(play_.Between(0, 150)) + "\n";
    // The last counts and the killed line must go out before the script runs, since the kill
    // leaves no chance to reach End.
    Stats();
    journal_.Write({{"type", "killed"}, {"step", step_}});
    play_.Run(lines + "kill\n");
    std::fprintf(stderr, "monkey: the kill did not end the process\n");
    // The 3 stands apart from the 0 and 1 that End returns.
    std::_Exit(3);
  }

  void Stats() {
    // After a full run step_ is one past the plan, 61 for 60 steps, hence the min.
    journal_.Write({{"type", "stats"},
                    {"steps", std::min(step_, plan_.steps)},
                    {"lines", game_.LinesRun()},
                    {"saved", saved_},
                    {"replays", replays_},
                    {"probes", probes_},
                    {"worstFrameMs", static_cast<int>(game_.Frames().WorstSeconds() * 1000)}});
  }

  int End() {
    Stats();
    return failed_ ? 1 : 0;
  }

  LifePlan plan_;
  Journal journal_;
  GameSession game_;
  Play play_;
  int step_ = 0, nextProbe_ = 0, focus_ = 0;
  int cups_ = 0, saved_ = 0, replays_ = 0, probes_ = 0;
  // -1 means not at home; -2 matches no stay, so the first one gets its look.
  double homeSince_ = -1, homeChecked_ = -2;
  bool failed_ = false;
  std::set<std::string> reportedKnown_;
};

}  // namespace

int LiveOneLife(const LifePlan& plan) { return Player(plan).Live(); }

}  // namespace monkey
