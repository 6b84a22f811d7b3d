/*
 * Draws one step of careless play and sends it to the game as a few script lines. RandomMove dumps
 * the game's state, weighs each kind of move from that state and from the flags in Play, and runs
 * the one drawn. Moves that change the device keep the paused, offline and tilted flags in step
 * with the lines they send, because later weights and the routes' clean-up read them. Chance comes
 * from Play's generator, so an added or removed draw shifts the choices after it.
 */
#include "tests/monkey/moves.h"

#include <cmath>
#include <cstdio>

#include "platform/core/local_clock.h"

namespace monkey {
namespace {

using platform::script::Json;

// Null or text counts as false; get<bool> on them would throw.
bool IsTrue(const Json& j) { return j.is_boolean() && j.get<bool>(); }

std::string Num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// A short pause after a move, as a player's next touch comes.
std::string Breath(Play& play) {
  if (play.Chance(0.25)) return "frames " + std::to_string(play.Between(1, 3)) + "\n";
  return "wait " + Seconds(play.Uniform(0.1, 1.5)) + "\n";
}

// With nothing to press, the step still lets time pass, so the screen can change before the next
// one.
void PressSomething(Play& play) {
  if (auto c = play.PickControl())
    play.Run("click " + c->name + "\n" + Breath(play));
  else
    play.Run(Breath(play));
}

void HoldSomething(Play& play) {
  if (auto c = play.PickControl())
    play.Run("hold " + c->name + " " + Seconds(play.Uniform(0.1, 4)) + "\n" + Breath(play));
  else
    play.Run(Breath(play));
}

void DragSomething(Play& play) {
  auto c = play.PickControl();
  if (!c) return play.Run(Breath(play));
  // Mostly along one axis, as swipes are; now and then anywhere.
  double dx = play.Uniform(-900, 900), dy = play.Uniform(-1400, 1400);
  // Four drags in ten are nearly level (a dy of 1000 becomes 50), three in ten nearly upright, and
  // three in ten stay free.
  if (play.Chance(0.4))
    dy *= 0.05;
  else if (play.Chance(0.5))
    dx *= 0.05;
  play.Run("swipe " + c->name + " " + Num(dx) + " " + Num(dy) + " " + Seconds(play.Uniform(0.05, 1.2)) + "\n" +
           Breath(play));
}

void Tilt(Play& play) {
  play.tilted = true;
  play.Run(TiltLine(play) + "wait " + Seconds(play.Uniform(0.3, 8)) + "\n");
  // Half of the tilts end here; the others leave the phone leaning, and the flag then gives the
  // Upright move its weight.
  if (play.Chance(0.5)) {
    play.tilted = false;
    play.Run("accel 0 -1 0\n");
  }
}

void MoveClock(Play& play) {
  const Json local = play.Dump()["localTime"];
  if (!local.is_string()) return;
  auto now = platform::LocalDateTime::ParseIso(local.get<std::string>());
  if (!now) return;
  // Minutes to days on, and now and then back: players set clocks to cheat.
  int64_t seconds = static_cast<int64_t>(std::exp(play.Uniform(std::log(60.0), std::log(4 * 86400.0))));
  // The draw is even on a log scale, so half of the jumps are under about 76 minutes. A step back
  // is a quarter of the draw: 3600 becomes -900, and the furthest back is one day.
  if (play.Chance(0.2)) seconds = -seconds / 4;
  play.Run("date " + now->AddSeconds(seconds).ToIsoString() + "\n" + Breath(play));
}

}  // namespace

std::string TiltLine(Play& play) {
  const double side = play.Chance(0.5) ? -1 : 1;
  const double x = side * play.Uniform(0.1, 0.6), y = play.Uniform(0.2, 0.7), z = -play.Uniform(0.5, 0.9);
  return "accel " + Num(x) + " " + Num(y) + " " + Num(z) + "\n";
}

void RandomMove(Play& play) {
  const Json d = play.Dump();
  const bool formUp = d["consent"].is_object() && !d["consent"]["form"].is_null();
  const bool adUp = IsTrue(d["ads"]["adOnScreen"]);
  const bool adClosable = adUp && IsTrue(d["ads"]["fullScreenAd"]["closeAvailable"]);
  const bool bannerUp = d["ads"]["banner"].is_object() && IsTrue(d["ads"]["banner"]["visible"]);

  enum Move {
    Press,
    Hold,
    Drag,
    TiltIt,
    Upright,
    Shake,
    Wait,
    PauseResume,
    PauseOnly,
    ResumeOnly,
    Network,
    Clock,
    Load,
    Consent,
    AdClose,
    AdClick,
    Banner,
    kMoves
  };
  // Weighted returns a position in this list, which the switch casts back to Move, so kMoves must
  // stay last: it is the size and is never drawn.
  std::vector<double> w(kMoves, 0);
  // With the phone upright, the app running and no form, ad or banner up, the weights sum to 67.9,
  // so a press has about 44 chances in a hundred; a consent form adds 25 and brings that down to
  // about 32.
  w[Press] = 30, w[Hold] = 10, w[Drag] = 6, w[TiltIt] = 7, w[Shake] = 3, w[Wait] = 6;
  w[Upright] = play.tilted ? 5 : 0;
  w[PauseResume] = 2, w[PauseOnly] = play.paused ? 0 : 0.7, w[ResumeOnly] = play.paused ? 6 : 0;
  w[Network] = 1.5, w[Clock] = 1, w[Load] = 0.7;
  w[Consent] = formUp ? 25 : 0;
  w[AdClose] = adClosable ? 12 : 0, w[AdClick] = adUp ? 2 : 0, w[Banner] = bannerUp ? 1 : 0;

  switch (static_cast<Move>(play.Weighted(w))) {
    case Press: return PressSomething(play);
    case Hold: return HoldSomething(play);
    case Drag: return DragSomething(play);
    case TiltIt: return Tilt(play);
    case Upright: play.tilted = false; return play.Run("accel 0 -1 0\n" + Breath(play));
    case Shake: return play.Run("shake\n" + Breath(play));
    case Wait: return play.Run("wait " + Seconds(play.Uniform(0.2, 6)) + "\n");
    case PauseResume:
      // The script ends with resume, so this holds even if the app was paused before the move.
      play.paused = false;
      return play.Run("pause\nwait " + Seconds(play.Uniform(0, 20)) + "\nresume\n" + Breath(play));
    case PauseOnly: play.paused = true; return play.Run("pause\n" + Breath(play));
    case ResumeOnly: play.paused = false; return play.Run("resume\n" + Breath(play));
    case Network:
      play.offline = !play.offline;
      return play.Run(std::string("network ") + (play.offline ? "off" : "on") + "\n" + Breath(play));
    case Clock: return MoveClock(play);
    case Load: return play.Run(std::string("load ") + (play.Chance(0.5) ? "Home_halo" : "GamePlay") + "\nwait 1\n");
    case Consent:
      return play.Run(std::string("sdk-startup consent ") + (play.Chance(0.7) ? "accept" : "decline") + "\n" +
                      Breath(play));
    case AdClose: return play.Run("ad close\n" + Breath(play));
    case AdClick: return play.Run("ad click\n" + Breath(play));
    case Banner: return play.Run("ad banner\n" + Breath(play));
    case kMoves: break;
  }
}

}  // namespace monkey
