/*
 * Plays with a purpose: finds the way to a new drink or the home screen, takes a drink one action
 * further, and replays a saved cup. Reach dumps the state, lets Towards take one action and dumps
 * again, so an ad or popup that turns up midway is met on the next look. AdvanceDrink borrows
 * Towards to clear whatever covers the drink, and ReplaySaved uses Reach to get home before it
 * opens the collection. Failures come back as text for the player to report, with the state
 * described where it helps.
 */
#include "tests/monkey/routes.h"

#include <algorithm>
#include <cmath>

#include "tests/monkey/moves.h"
#include "tests/monkey/promises.h"

namespace monkey {
namespace {

using platform::script::Json;

bool IsTrue(const Json& j) { return j.is_boolean() && j.get<bool>(); }
bool FormUp(const Json& d) { return d["consent"].is_object() && !d["consent"]["form"].is_null(); }
bool AdUp(const Json& d) { return IsTrue(d["ads"]["adOnScreen"]); }
bool AdClosable(const Json& d) { return AdUp(d) && IsTrue(d["ads"]["fullScreenAd"]["closeAvailable"]); }
bool PopupsOpen(const Json& d) { return d["popups"].is_array() && !d["popups"].empty(); }
std::string Scene(const Json& d) { return d["scene"].is_string() ? d["scene"].get<std::string>() : ""; }
double GameSeconds(const Json& d) { return d["time"]["real"].is_number() ? d["time"]["real"].get<double>() : 0; }

bool LoadingSettled(const Json& d) {
  // No loading entry counts as settled, and a state that is not text counts as off.
  const Json& l = d["loading"];
  if (!l.is_object()) return true;
  const std::string state = l["state"].is_string() ? l["state"].get<std::string>() : "off";
  return (state == "closed" || state == "off") && !IsTrue(l["loadingBar"]);
}

bool AtNewDrink(const Json& d) {
  const Json& g = d["gameplay"];
  // A glass already at step 2 does not count even with IsStep1 set, nor does one behind a popup,
  // an ad or a loading screen.
  return Scene(d) == "GamePlay" && g.is_object() && IsTrue(g["IsStep1"]) && !IsTrue(g["IsStep2"]) && !PopupsOpen(d) &&
         !AdUp(d) && LoadingSettled(d);
}

bool AtHome(const Json& d) {
  return Scene(d) == "Home_halo" && !PopupsOpen(d) && !AdUp(d) && !FormUp(d) && LoadingSettled(d);
}

std::string Describe(const Json& d) {
  std::string text = "scene " + Scene(d) + ", popups " + d["popups"].dump();
  if (AdUp(d)) text += ", a full-screen ad " + d["ads"]["fullScreenAd"].dump();
  if (FormUp(d)) text += ", the consent form";
  if (d["loading"].is_object()) text += ", loading " + d["loading"]["state"].dump();
  if (d["gameplay"].is_object()) {
    const Json& g = d["gameplay"];
    text += ", steps " + g["IsStep1"].dump() + "/" + g["IsStep2"].dump() + "/" + g["IsStep3"].dump() + "/" +
            g["IsLastStep"].dump() + ", buttons " + g["buttons"].dump();
  }
  return text;
}

// The controls that close each popup, in the order a player tries them.
const char* const kClosers[] = {"btnQuit", "btnLater", "btnRetry", "_btnAgain", "btnCloseUnlock", "btnOk"};

// Undoes what earlier moves left behind, so that a stuck report is not down to a paused, offline
// or leaning phone. The flags and the script lines must change together.
void StandUp(Play& play) {
  std::string lines;
  if (play.paused) lines += "resume\n";
  if (play.offline) lines += "network on\n";
  if (play.tilted) lines += "accel 0 -1 0\n";
  play.paused = play.offline = play.tilted = false;
  if (!lines.empty()) play.Run(lines);
}

// One press (or a wait) towards `goal`; false when it pressed nothing.
enum class Goal { Home, NewDrink };
// Deals with the first thing in the way: form, ad, popup, retry panel, loading, then the scene
// itself. An action returns true and uses up one of Reach's presses; a plain wait returns false
// and costs only time.
bool Towards(Play& play, Goal goal, const Json& d) {
  if (FormUp(d)) {
    play.Run("sdk-startup consent accept\nwait 0.5\n");
    return true;
  }
  if (AdUp(d)) {
    if (!AdClosable(d)) {
      play.Run("wait 1\n");
      return false;
    }
    play.Run("ad close\nwait 0.5\n");
    return true;
  }
  if (PopupsOpen(d)) {
    // One closer per call, the first in the list that can be pressed; a popup behind it is left
    // for the next look.
    for (const char* closer : kClosers)
      if (auto name = play.Pressable(closer)) {
        play.Run("click " + *name + "\nwait 1\n");
        return true;
      }
    play.Run("wait 1\n");
    return false;
  }
  if (auto retry = play.Pressable("btnRetry")) {  // the no-internet panel
    play.Run("click " + *retry + "\nwait 1\n");
    return true;
  }
  if (!LoadingSettled(d)) {
    play.Run("wait 1\n");
    return false;
  }
  const std::string scene = Scene(d);
  if (scene == "Home_halo" && goal == Goal::NewDrink) {
    auto playButton = play.Pressable("btnPlay");
    if (!playButton) {
      play.Run("wait 1\n");
      return false;
    }
    play.Run("click " + *playButton + "\n");
    // The results are not needed, as the caller looks at the state afresh. This can take up to 21
    // seconds: 15 for the scene and 6 for the first step.
    if (play.WaitUntil("scene", "==", "GamePlay", 15)) play.WaitUntil("gameplay.IsStep1", "==", "true", 6);
    return true;
  }
  if (scene == "Home_halo") {
    play.Run("wait 1\n");
    return false;
  }
  // A drink under way is left through the home screen even when the goal is a new drink; btnPlay
  // follows on a later pass.
  if (auto home = play.Pressable("btnHome")) {
    play.Run("click " + *home + "\n");
    play.WaitUntil("scene", "==", "Home_halo", 15);
    return true;
  }
  // Loading by command is the last resort for other scenes without a home button. GamePlay is left
  // to wait, so a drink screen that never offers the button shows up as stuck.
  if (scene != "GamePlay") {
    play.Run("load Home_halo\nwait 1\n");
    return true;
  }
  play.Run("wait 1\n");
  return false;
}

std::string Reach(Play& play, Goal goal) {
  StandUp(play);
  const double start = GameSeconds(play.Dump());
  // Only actions raise the press count, so the time limit is what ends a run of pure waits. The
  // goal is tested before the limits, so reaching it on the last allowed press still counts.
  for (int presses = 0;;) {
    const Json d = play.Dump();
    if (goal == Goal::NewDrink ? AtNewDrink(d) : AtHome(d)) return "";
    // Empty text here does not mean the goal was reached; the player's own check must follow to
    // report the error.
    if (!play.scriptError.empty()) return "";  // reported as what it is
    if (presses >= kProbePresses || GameSeconds(d) - start > kProbeSeconds)
      return std::string("no ") + (goal == Goal::NewDrink ? "new drink" : "home screen") + " after " +
             std::to_string(presses) + " presses and " + std::to_string(static_cast<int>(GameSeconds(d) - start)) +
             " s: " + Describe(d);
    if (Towards(play, goal, d)) ++presses;
  }
}

// Colours compare as the floats the record keeps.
bool SameRecordField(const Json& a, const Json& b) {
  // A 0.1 that comes back from a float as 0.100000001 is equal, while whole drop counts differ by
  // at least 1 and are told apart.
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < 1e-4;
  if (a.is_array() && b.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameRecordField(a[i], b[i])) return false;
    return true;
  }
  if (a.is_object() && b.is_object()) {
    // With equal sizes, finding each key of a in b also rules out extra keys in b.
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !SameRecordField(*it, b[it.key()])) return false;
    return true;
  }
  return a == b;
}

std::string LastPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Scrolls the collection until entry `index` can be pressed.
std::optional<std::string> ScrollToEntry(Play& play, int index) {
  const std::string entry = "Entry" + std::to_string(index);
  // At most twelve swipes go each way. A try spent on an entry that slipped away counts too, so an
  // entry that never shows ends in nullopt.
  for (int i = 0; i < 24; ++i) {
    if (play.Pressable(entry, "PopupCollection")) {
      // A player's finger comes a moment after the entry shows (the list
      // may still glide, or an ad come over it), or in the very frame it shows.
      if (play.Chance(0.7)) play.Run("wait 0.3\n");
      // Looked up again because the entry may have moved or been covered during the pause; if so,
      // the next try starts over.
      if (auto name = play.Pressable(entry, "PopupCollection")) return name;
      continue;
    }
    auto view = play.Pressable("View", "PopupCollection");
    if (!view) {
      // An entry covers the view's centre: drag on any entry, the view takes it.
      auto any = play.PickControl("/transPanel/Entry");
      if (!any) return std::nullopt;
      view = any->name;
    }
    // Up first (later entries), then back down.
    play.Run("swipe " + *view + " 0 " + (i < 12 ? "500" : "-500") + " 0.4\nwait 1\n");
  }
  return std::nullopt;
}

}  // namespace

std::string ReachNewDrink(Play& play) {
  play.game.Note("the way to a new drink (the never-stuck check)");
  return Reach(play, Goal::NewDrink);
}

void AdvanceDrink(Play& play) {
  const Json d = play.Dump();
  // The end-of-drink popup has its own choice below; a form, an ad or another popup listed last is
  // cleared first.
  if (FormUp(d) || AdUp(d) || (PopupsOpen(d) && d["popups"].back() != "PopupEndGame")) {
    Towards(play, Goal::NewDrink, d);
    return;
  }
  if (PopupsOpen(d)) {  // the end of a drink: again, or home
    if (auto again = play.Pressable("_btnAgain"); again && play.Chance(0.7))
      return play.Run("click " + *again + "\nwait 1\n");
    if (auto c = play.PickControl("PopupEndGame")) return play.Run("click " + c->name + "\nwait 1\n");
    return play.Run("wait 1\n");
  }
  if (Scene(d) != "GamePlay") {
    Towards(play, Goal::NewDrink, d);
    return;
  }
  const Json& g = d["gameplay"];
  // From here the first match wins: shake, pour, drink, then the steps from last to first, so with
  // IsStep1 and IsStep2 both set the drink is treated as in step 2.
  if (IsTrue(g["IsShake"])) return play.Run("shake\nwait 0.5\n");
  if (IsTrue(g["IsPour"]) && g["CountObjWater"].is_number() && g["CountObjWater"].get<int>() > 0) {
    play.tilted = true;
    play.Run(TiltLine(play));
    // Ends when the count reaches 0 or after 6 to 30 seconds; drops still left make a later call
    // pour again.
    play.WaitUntil("gameplay.CountObjWater", "==", "0", play.Uniform(6, 30));
    play.tilted = false;
    return play.Run("accel 0 -1 0\nwait 0.5\n");
  }
  if (IsTrue(g["buttons"]["btnDrink"])) {
    // The flag alone is not enough: Pressable tells whether a press reaches the button now.
    if (auto drink = play.Pressable("btnDrink")) return play.Run("click " + *drink + "\nwait 0.6\n");
    return play.Run("wait 0.5\n");
  }
  if (IsTrue(g["IsStep3"])) {
    // Six calls in ten skip the finish even when it is offered, which leaves them to open a tab or
    // press a button of the panel.
    if (play.Chance(0.4) && IsTrue(g["buttons"]["btnFinish"]))
      if (auto finish = play.Pressable("btnFinish")) {
        play.Run("click " + *finish + "\n");
        play.WaitUntil("gameplay.buttons.btnDrink", "==", "true", 5);
        return;
      }
    auto c = play.Chance(0.35) ? play.PickControl("/sheet/tab") : play.PickControl("pagedPanel/Content/GroupButton");
    if (c) return play.Run("click " + c->name + "\nwait " + Seconds(play.Uniform(0.3, 1.2)) + "\n");
    return play.Run("wait 0.5\n");
  }
  if (IsTrue(g["IsStep2"])) {
    if (auto tap = play.PickControl("GroupButtonWater/content/"))
      return play.Run("hold " + tap->name + " " + Seconds(play.Uniform(0.5, 3.2)) + "\nwait 0.4\n");
    return play.Run("wait 0.5\n");
  }
  if (IsTrue(g["IsStep1"])) {
    // Half of the calls try a cup; the others, and those that find no cup to press, go on to
    // btnDone.
    if (play.Chance(0.5))
      if (auto cup = play.PickControl("GroupButtonCup/content/"))
        return play.Run("click " + cup->name + "\nwait 0.5\n");
    if (auto done = play.Pressable("btnDone")) return play.Run("click " + *done + "\nwait 0.6\n");
  }
  play.Run("wait 0.5\n");
}

ReplayOutcome ReplaySaved(Play& play, int index, const std::string& recordText, int cups) {
  // A failure up to finding the entry goes into listing, one after pressing it into replay. The
  // player counts a replay only when reached is set and replay is empty.
  ReplayOutcome out;
  play.game.Note("replay saved cup " + std::to_string(index) + " from the collection");
  if (std::string why = Reach(play, Goal::Home); !why.empty()) {
    out.listing = "cannot reach the collection: " + why;
    return out;
  }
  auto open = play.Pressable("btnCollection");
  if (!open) {
    out.listing = "the home screen offers no collection button";
    return out;
  }
  play.Run("click " + *open + "\n");
  if (!play.WaitUntil("popups", "contains", "PopupCollection", 15)) {
    out.listing = "the collection did not open";
    return out;
  }
  // Pictures are judged only after the full count is listed and loading has ended; sooner, an
  // unfinished list could pass for a missing picture.
  if (!play.WaitUntil("collection.listed", "==", std::to_string(cups), 15) ||
      !play.WaitUntil("collection.loading", "==", "false", 15)) {
    out.listing = "the collection lists " + play.Dump()["collection"]["listed"].dump() + " of the " +
                  std::to_string(cups) + " saved cups";
    return out;
  }
  const Json collection = play.Dump()["collection"];
  for (int k = 0; k < cups; ++k) {
    const Json& shown = collection["withPicture"][static_cast<size_t>(k)];
    // A record that names no picture is not a whole cup: reported as such.
    if (!IsTrue(shown) && !PictureName(play.game.Engine(), k).empty()) {
      out.listing = "saved cup " + std::to_string(k) + " is listed without its picture";
      return out;
    }
  }
  auto entry = ScrollToEntry(play, index);
  if (!entry) {
    out.listing = "the entry of saved cup " + std::to_string(index) + " cannot be scrolled to and pressed";
    return out;
  }
  play.Run("click " + *entry + "\n");
  if (!play.WaitUntil("scene", "==", "GamePlay", 15)) {
    out.replay = "pressing the entry did not open the drink screen";
    return out;
  }
  out.reached = true;
  // Neither wait is judged here: the record and liquid tests below decide and say what is wrong.
  play.WaitUntil("popups", "==", "[]", 5);
  play.WaitUntil("gameplay.IsPour", "==", "true", 30);
  const Json d = play.Dump();
  const Json saved = Json::parse(recordText, nullptr, false);
  const Json& now = d["record"];
  if (!saved.is_object() || !now.is_object()) {
    out.replay = "no record to compare: saved " + recordText + ", replayed " + now.dump();
    return out;
  }
  for (const char* field : {"nameCup", "listWaterColors", "listDropUsed", "listToppings", "listStickers"})
    if (!SameRecordField(saved[field], now[field])) {
      out.replay = std::string("the replayed ") + field + " is " + now[field].dump() + ", saved " + saved[field].dump();
      return out;
    }
  const Json& g = d["gameplay"];
  // A missing gameplay entry or a count that is no number is taken as 0, so it fails like an empty
  // glass.
  const int drops = g.is_object() && g["CountObjWater"].is_number() ? g["CountObjWater"].get<int>() : 0;
  if (drops <= 0) {
    out.replay =
        "the replayed glass holds no liquid (saved pours " + saved["listDropUsed"].dump() + "), " + Describe(d);
    return out;
  }
  std::vector<std::string> want, have;
  // Saved toppings are cut to their last path part, "a/b/lemon" to "lemon", to match the names in
  // the dump.
  for (const Json& t : saved["listToppings"])
    if (t.is_string()) want.push_back(LastPart(t.get<std::string>()));
  for (const Json& t : d["drink"]["toppingsInCup"])
    if (t.is_string()) have.push_back(t.get<std::string>());
  // Sorting makes the order irrelevant, but duplicates still count: two of one topping saved and
  // one in the glass is a mismatch.
  std::sort(want.begin(), want.end());
  std::sort(have.begin(), have.end());
  if (want != have)
    out.replay = "the replayed glass holds the toppings " + Json(have).dump() + ", saved " + Json(want).dump();
  return out;
}

}  // namespace monkey
