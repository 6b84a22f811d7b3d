/*
 * Runs a script against the engine and its host. RunText() has the whole text parsed with the
 * shapes of the registered verbs, then Execute() hands each command in turn to its verb's handler.
 * A handler returns an empty string for success, text starting with "!" for a failed expectation,
 * or other text for an error; these become the codes 0, 1 and 2. Game time moves only when a
 * handler asks the host for frames, so commands without a wait follow each other within the same
 * frame.
 */
#include "platform/script/script_runner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/script/expectation.h"
#include "platform/script/script_parser.h"

namespace platform::script {
namespace {

double Number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// Checks count arguments starting at index from and returns the complaint about the first that is
// not a number, or an empty string. Handlers call it before Number(), which would silently turn
// unreadable text into 0.
std::string NeedNumbers(const Command& c, size_t from, size_t count) {
  for (size_t i = from; i < from + count && i < c.args.size(); ++i)
    if (!IsNumber(c.args[i])) return "'" + c.args[i] + "' is not a number";
  return "";
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, ScriptHost& host, StateDump& dump)
    : engine_(engine), host_(host), dump_(dump) {
  AddBuiltInVerbs();
}

// A verb has to be added before RunText() is called, since the shapes given to the parser are
// collected at its start.
void ScriptRunner::AddVerb(VerbShape shape, VerbHandler handler) {
  verbs_.push_back({std::move(shape), std::move(handler)});
}

// Keeps the message in message_ as well as logging it, and passes the code through so that callers
// can fail in one return statement.
int ScriptRunner::Fail(int code, const Command& c, const std::string& reason) {
  message_ = "script line " + std::to_string(c.line) + " (" + c.verb + "): " + reason;
  Log::Error(message_);
  return code;
}

void ScriptRunner::AdvanceSeconds(double seconds) {
  // Rounds to the nearest whole frame: at 60 frames a second, 0.51 s is 30.6 frames and becomes
  // 31. A negative time advances nothing.
  const int frames = static_cast<int>(seconds * engine_.GetTime().TargetFrameRate() + 0.5);
  for (int i = 0; i < frames && !engine_.QuitRequested(); ++i) host_.AdvanceFrame();
}

int ScriptRunner::RunFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    message_ = "script: cannot read " + path;
    Log::Error(message_);
    return 2;
  }
  // The file is read completely before anything runs, so a script that rewrites its own file does
  // not affect the current run.
  std::stringstream text;
  text << in.rdbuf();
  return RunText(text.str());
}

int ScriptRunner::RunText(const std::string& text) {
  std::vector<VerbShape> shapes;
  for (const auto& v : verbs_) shapes.push_back(v.shape);
  ParseResult parsed = Parse(text, shapes);
  // Nothing has been executed at this point, so a misspelt verb on the last line stops the script
  // before its first command. Argument values are checked later, by the handlers.
  if (parsed.error) {
    message_ = "script line " + std::to_string(parsed.error->line) + ": " + parsed.error->reason;
    Log::Error(message_);
    return 2;
  }
  steps_ = 0;
  for (const auto& c : parsed.commands) {
    // Counted before execution, so a failing command is included in the number of steps.
    ++steps_;
    if (const int code = Execute(c); code != 0) return code;
    // Quitting is a normal end: the remaining commands are skipped and the result is still 0.
    if (quit_ || engine_.QuitRequested()) break;
  }
  return 0;
}

int ScriptRunner::Execute(const Command& c) {
  for (const auto& v : verbs_) {
    if (v.shape.verb != c.verb) continue;
    std::string error = v.handler(c);
    if (error.empty()) return 0;
    // Handlers mark a failed expectation with a leading '!' (exit 1).
    if (error[0] == '!') return Fail(1, c, error.substr(1));
    return Fail(2, c, error);
  }
  return Fail(2, c, "unknown command");
}

// Handlers index c.args directly because the parser has already enforced the argument counts in
// each shape; loosening a minimum here means adding a size check to its handler. The lambdas keep
// a pointer to this runner, so it must stay at the same address while they are in use.
void ScriptRunner::AddBuiltInVerbs() {
  AddVerb({"wait", 1, 1, "wait SECONDS"}, [this](const Command& c) -> std::string {
    if (auto e = NeedNumbers(c, 0, 1); !e.empty()) return e;
    AdvanceSeconds(Number(c.args[0]));
    return "";
  });
  AddVerb({"frames", 1, 1, "frames N"}, [this](const Command& c) -> std::string {
    if (!IsInteger(c.args[0])) return "'" + c.args[0] + "' is not a whole number";
    const long n = std::strtol(c.args[0].c_str(), nullptr, 10);
    // The quit request is tested before each frame, so a long count ends as soon as the game asks
    // to stop.
    for (long i = 0; i < n && !engine_.QuitRequested(); ++i) host_.AdvanceFrame();
    return "";
  });
  auto checkExpectShape = [](const Command& c) -> std::string {
    if (!IsKnownOperator(c.args[1])) return "unknown operator '" + c.args[1] + "'";
    return "";
  };
  AddVerb({"expect", 3, 3, "expect PATH OP VALUE"}, [this, checkExpectShape](const Command& c) -> std::string {
    if (auto e = checkExpectShape(c); !e.empty()) return e;
    // The dump is built afresh for each check, so the condition sees the state left by the command
    // just before it. An unknown operator was refused above with code 2, while a condition that
    // does not hold gives code 1.
    Verdict v = Check(dump_.Build(), c.args[0], c.args[1], c.args[2]);
    if (v.holds) return "";
    return "!expected " + c.args[0] + " " + c.args[1] + " " + c.args[2] + ", saw " + v.seen;
  });
  AddVerb({"until", 3, 4, "until PATH OP VALUE [SECONDS]"}, [this, checkExpectShape](const Command& c) -> std::string {
    if (auto e = checkExpectShape(c); !e.empty()) return e;
    if (c.args.size() == 4)
      if (auto e = NeedNumbers(c, 3, 1); !e.empty()) return e;
    // Without a fourth argument the limit is 10 seconds of frames, counted at the target rate and
    // not by the wall clock: 600 at 60 frames a second.
    const double limit = c.args.size() == 4 ? Number(c.args[3]) : 10.0;
    const int maxFrames = static_cast<int>(limit * engine_.GetTime().TargetFrameRate() + 0.5);
    Verdict v;
    for (int i = 0; i <= maxFrames; ++i) {
      // Tested before a frame is advanced, so a condition that already holds costs no time. The
      // last verdict is kept outside the loop for the failure message.
      v = Check(dump_.Build(), c.args[0], c.args[1], c.args[2]);
      if (v.holds) return "";
      // A quit ends the waiting but not in success: the condition was just seen not to hold, so
      // the command still fails.
      if (engine_.QuitRequested()) break;
      host_.AdvanceFrame();
    }
    return "!still not " + c.args[0] + " " + c.args[1] + " " + c.args[2] + " after " + std::to_string(limit) +
           " s, saw " + v.seen;
  });
  AddVerb({"load", 1, 1, "load SCENE"}, [this](const Command& c) -> std::string {
    // Returns without advancing a frame; a script that depends on the scene should follow this
    // with "until" or a wait.
    if (!engine_.Scenes().LoadSceneAsync(c.args[0])) return "no scene named '" + c.args[0] + "'";
    return "";
  });
  AddVerb({"pref", 3, 3, "pref KEY int|float|string VALUE"}, [this](const Command& c) -> std::string {
    const std::string& type = c.args[1];
    auto& store = engine_.Store();
    // The named type selects the setter, so "5" is stored as a number under int and as text under
    // string. An unknown type is refused without touching the store.
    if (type == "int") {
      if (!IsInteger(c.args[2])) return "'" + c.args[2] + "' is not a whole number";
      store.SetInt(c.args[0], static_cast<int>(std::strtol(c.args[2].c_str(), nullptr, 10)));
    } else if (type == "float") {
      if (!IsNumber(c.args[2])) return "'" + c.args[2] + "' is not a number";
      store.SetFloat(c.args[0], static_cast<float>(Number(c.args[2])));
    } else if (type == "string") {
      store.SetString(c.args[0], c.args[2]);
    } else {
      return "type must be int, float or string, not '" + type + "'";
    }
    return "";
  });
  AddVerb({"pref-delete", 1, 1, "pref-delete KEY"}, [this](const Command& c) -> std::string {
    engine_.Store().DeleteKey(c.args[0]);
    return "";
  });
  // The host's answer is handed on unchanged: an empty string is success, and a reason why the
  // control cannot be used fails the command with code 2.
  AddVerb({"press", 1, 1, "press NAME"}, [this](const Command& c) { return host_.Press(c.args[0]); });
  AddVerb({"release", 1, 1, "release NAME"}, [this](const Command& c) { return host_.Release(c.args[0]); });
  AddVerb({"click", 1, 1, "click NAME"}, [this](const Command& c) { return host_.Click(c.args[0]); });
  AddVerb({"hold", 2, 2, "hold NAME SECONDS"}, [this](const Command& c) -> std::string {
    if (auto e = NeedNumbers(c, 1, 1); !e.empty()) return e;
    // If the press is refused, no time passes and no release is sent. After a successful press the
    // release is sent even when a quit cuts the holding time short.
    if (auto e = host_.Press(c.args[0]); !e.empty()) return e;
    AdvanceSeconds(Number(c.args[1]));
    return host_.Release(c.args[0]);
  });
  AddVerb({"accel", 3, 3, "accel X Y Z"}, [this](const Command& c) -> std::string {
    if (auto e = NeedNumbers(c, 0, 3); !e.empty()) return e;
    host_.SetAcceleration({static_cast<float>(Number(c.args[0])), static_cast<float>(Number(c.args[1])),
                           static_cast<float>(Number(c.args[2]))});
    return "";
  });
  AddVerb({"shake", 0, 0, "shake"}, [this](const Command&) -> std::string {
    host_.Shake();
    return "";
  });
  AddVerb({"date", 1, 1, "date YYYY-MM-DDTHH:MM:SS"}, [this](const Command& c) -> std::string {
    auto moment = LocalDateTime::ParseIso(c.args[0]);
    if (!moment) return "'" + c.args[0] + "' is not a date like 2026-03-01T08:00:00";
    // A clock that is already manual is set in place, so references to it stay good. Another kind
    // of clock is replaced by a manual one starting at the given moment.
    if (auto* manual = dynamic_cast<ManualLocalClock*>(&engine_.Clock())) manual->Set(*moment);
    else engine_.SetClock(std::make_unique<ManualLocalClock>(*moment));
    return "";
  });
  AddVerb({"network", 1, 1, "network on|off"}, [this](const Command& c) -> std::string {
    // Any other word is refused here, because the comparison below would take it for "off".
    if (c.args[0] != "on" && c.args[0] != "off") return "network takes on or off";
    host_.SetNetwork(c.args[0] == "on");
    return "";
  });
  AddVerb({"pause", 0, 0, "pause"}, [this](const Command&) -> std::string {
    engine_.SetApplicationPaused(true);
    return "";
  });
  AddVerb({"resume", 0, 0, "resume"}, [this](const Command&) -> std::string {
    engine_.SetApplicationPaused(false);
    return "";
  });
  AddVerb({"screenshot", 1, 1, "screenshot FILE.png"}, [this](const Command& c) -> std::string {
    if (!host_.Screenshot(c.args[0])) return "cannot write screenshot " + c.args[0];
    return "";
  });
  AddVerb({"dump", 1, 1, "dump FILE.json"}, [this](const Command& c) -> std::string {
    std::filesystem::path target(c.args[0]);
    // Only relative names go under the output folder: with the folder "out", "a.json" becomes
    // "out/a.json", while an absolute path is used as written.
    if (!outputFolder_.empty() && target.is_relative()) target = std::filesystem::path(outputFolder_) / target;
    std::ofstream out(target);
    out << dump_.Build().dump(2) << '\n';
    // A stream that failed to open ignores the write and stays failed, so this one test also
    // covers the open.
    if (!out) return "cannot write " + c.args[0];
    return "";
  });
  AddVerb({"quit", 0, 0, "quit"}, [this](const Command&) -> std::string {
    // Ends this script only; the engine is not asked to quit. RunText() sees the flag once this
    // command has returned.
    quit_ = true;
    return "";
  });
}

}  // namespace platform::script
