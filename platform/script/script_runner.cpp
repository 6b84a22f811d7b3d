/*
 * Runs a script in two stages: the whole text is parsed and each command's arguments are checked,
 * and only then are the handlers called in order. Verbs live in one table, filled by the
 * constructor and by AddVerb, which supplies the shapes for the parser, the checks and the
 * handlers. A handler answers with text, which Execute turns into an exit code, and the first code
 * other than 0 ends the run. Time passes only where a handler asks the host for frames, so
 * commands between two waits act on the same frame.
 */
#include "platform/script/script_runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/files/data_folder.h"
#include "platform/log/log.h"
#include "platform/script/expectation.h"
#include "platform/script/output_file.h"
#include "platform/script/script_numbers.h"
#include "platform/script/script_parser.h"

namespace platform::script {
namespace {

using Args = std::vector<std::string>;

std::string CheckOperator(const std::string& op) { return IsKnownOperator(op) ? "" : "unknown operator '" + op + "'"; }

std::string CheckOnOff(const std::string& word) {
  return word == "on" || word == "off" ? "" : "network takes on or off";
}

// Shows the expected form in the message, as the parser only knows that one word is needed.
std::string CheckDate(const std::string& text) {
  return LocalDateTime::ParseIso(text) ? "" : "'" + text + "' is not a date like 2026-03-01T08:00:00";
}

// The type word decides how the value is read: "int 2.5" is refused, "float 2.5" passes and
// "string 2.5" is kept as text, so a string has nothing to check.
std::string CheckPref(const Args& a) {
  const std::string& type = a[1];
  if (type == "int") return CheckWhole(a[2], kStoreInt);
  if (type == "float") return CheckNumber(a[2], kStoreFloat);
  if (type == "string") return "";
  return "type must be int, float or string, not '" + type + "'";
}

// SECONDS is optional, so a[3] may be touched only when there are four arguments; the parser
// admits three or four.
std::string CheckUntil(const Args& a) {
  if (auto e = CheckOperator(a[1]); !e.empty()) return e;
  return a.size() == 4 ? CheckNumber(a[3], kSeconds) : "";
}

std::string CheckAccel(const Args& a) {
  for (const auto& axis : a)
    if (auto e = CheckNumber(axis, kAcceleration); !e.empty()) return e;
  return "";
}

}  // namespace

// The three references are kept, not owned, so the engine, host and dump must outlive the runner.
// The built-in verbs are added here, ahead of those a service adds.
ScriptRunner::ScriptRunner(Engine& engine, ScriptHost& host, StateDump& dump)
    : engine_(engine), host_(host), dump_(dump) {
  AddBuiltInVerbs();
}

void ScriptRunner::AddVerb(VerbShape shape, VerbHandler handler, ArgumentCheck check) {
  verbs_.push_back({std::move(shape), std::move(handler), std::move(check)});
}

// The pointer leads into `verbs_` and is good only until the next AddVerb, which may move the
// table.
const ScriptRunner::Verb* ScriptRunner::Find(const std::string& verb) const {
  for (const auto& v : verbs_)
    if (v.shape.verb == verb) return &v;
  return nullptr;
}

// The checks index their arguments without testing the size. That holds because Parse has already
// enforced each verb's minimum and maximum count, so this must run after it.
int ScriptRunner::CheckArguments(const std::vector<Command>& commands) {
  for (const auto& c : commands) {
    const Verb* verb = Find(c.verb);
    if (!verb) return Fail(2, c, "unknown command");
    // A verb added without a check has an empty function, and calling that would throw.
    if (!verb->check) continue;
    if (std::string why = verb->check(c.args); !why.empty()) return Fail(2, c, why);
  }
  return 0;
}

// Stores and logs the message and hands `code` back, so a caller can fail and return in one
// statement.
int ScriptRunner::Fail(int code, const Command& c, const std::string& reason) {
  message_ = "script line " + std::to_string(c.line) + " (" + c.verb + "): " + reason;
  Log::Error(message_);
  return code;
}

// Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, 0.01 s (0.6 of a frame)
// is one and 0.005 s (0.3) is none.
void ScriptRunner::AdvanceSeconds(double seconds) {
  AdvanceFrames(std::llround(seconds * engine_.GetTime().TargetFrameRate()));
}

// Asks before each frame whether the engine wants to quit, so a long wait ends early and RunText
// then stops the script.
void ScriptRunner::AdvanceFrames(long long frames) {
  for (long long i = 0; i < frames && !engine_.QuitRequested(); ++i) host_.AdvanceFrame();
}

// An absolute path is left alone; with the folder "out", "a.json" becomes "out/a.json".
std::string ScriptRunner::OutputPath(const std::string& path) const {
  std::filesystem::path target(path);
  if (!outputFolder_.empty() && target.is_relative()) target = std::filesystem::path(outputFolder_) / target;
  return target.string();
}

int ScriptRunner::RunFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    // No command exists yet to name a line for, so the message is built here and not by Fail.
    message_ = "script: cannot read " + path;
    Log::Error(message_);
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  return RunText(text.str());
}

int ScriptRunner::RunText(const std::string& text) {
  std::vector<VerbShape> shapes;
  for (const auto& v : verbs_) shapes.push_back(v.shape);
  ParseResult parsed = Parse(text, shapes);
  if (parsed.error) {
    message_ = "script line " + std::to_string(parsed.error->line) + ": " + parsed.error->reason;
    Log::Error(message_);
    return 2;
  }
  steps_ = 0;
  if (const int code = CheckArguments(parsed.commands); code != 0) return code;
  for (const auto& c : parsed.commands) {
    // Counted before the command runs, so a line that fails is included in StepsRun.
    ++steps_;
    if (const int code = Execute(c); code != 0) return code;
    // Stopping by `quit` or by the engine is a normal end: the remaining lines are skipped and the
    // code is 0.
    if (quit_ || engine_.QuitRequested()) break;
  }
  return 0;
}

// An empty answer is success. "!expected ..." loses its mark and gives 1; other text gives 2.
int ScriptRunner::Execute(const Command& c) {
  const Verb* verb = Find(c.verb);
  if (!verb) return Fail(2, c, "unknown command");
  std::string error = verb->handler(c);
  if (error.empty()) return 0;
  // Handlers mark a failed expectation with a leading '!' (exit 1).
  if (error[0] == '!') return Fail(1, c, error.substr(1));
  return Fail(2, c, error);
}

void ScriptRunner::AddBuiltInVerbs() {
  // Each handler reads its numbers as its check did; the check has already
  // refused the script if any of them would fail here.
  AddPacingVerbs();
  AddExpectationVerbs();
  AddSceneAndStoreVerbs();
  AddInputVerbs();
  AddDeviceVerbs();
  AddOutputVerbs();
  AddVerb({"quit", 0, 0, "quit"}, [this](const Command&) -> std::string {
    // Only sets the flag; RunText sees it once this command has returned.
    quit_ = true;
    return "";
  });
}

void ScriptRunner::AddPacingVerbs() {
  AddVerb(
      {"wait", 1, 1, "wait SECONDS"},
      [this](const Command& c) -> std::string {
        // The value_or(0) satisfies the optional; the check has already refused text that does not
        // read.
        AdvanceSeconds(ReadNumber(c.args[0], kSeconds).value_or(0));
        return "";
      },
      [](const Args& a) { return CheckNumber(a[0], kSeconds); });
  AddVerb(
      {"frames", 1, 1, "frames N"},
      [this](const Command& c) -> std::string {
        AdvanceFrames(ReadWhole(c.args[0], kFrames).value_or(0));
        return "";
      },
      [](const Args& a) { return CheckWhole(a[0], kFrames); });
}

void ScriptRunner::AddExpectationVerbs() {
  AddVerb(
      {"expect", 3, 3, "expect PATH OP VALUE"},
      [this](const Command& c) -> std::string {
        // The state is built afresh for each expectation, so it includes what the line before has
        // just changed.
        Verdict v = Check(dump_.Build(), c.args[0], c.args[1], c.args[2]);
        if (v.holds) return "";
        return "!expected " + c.args[0] + " " + c.args[1] + " " + c.args[2] + ", saw " + v.seen;
      },
      [](const Args& a) { return CheckOperator(a[1]); });
  AddVerb(
      {"until", 3, 4, "until PATH OP VALUE [SECONDS]"},
      [this](const Command& c) -> std::string {
        // Without SECONDS the limit is 10 s, which is 600 frames at 60 a second.
        const double limit = c.args.size() == 4 ? ReadNumber(c.args[3], kSeconds).value_or(0) : 10.0;
        const long long maxFrames = std::llround(limit * engine_.GetTime().TargetFrameRate());
        Verdict v;
        // The state is looked at before any frame passes, and "<=" adds a look after the last one:
        // 1 s at 60 frames a second gives up to 61 looks. A limit of 0 still looks once.
        for (long long i = 0; i <= maxFrames; ++i) {
          v = Check(dump_.Build(), c.args[0], c.args[1], c.args[2]);
          if (v.holds) return "";
          // Asked after the check, so a condition that came true in the frame that requested the
          // quit still holds.
          if (engine_.QuitRequested()) break;
          host_.AdvanceFrame();
        }
        return "!still not " + c.args[0] + " " + c.args[1] + " " + c.args[2] + " after " + std::to_string(limit) +
               " s, saw " + v.seen;
      },
      CheckUntil);
}

void ScriptRunner::AddSceneAndStoreVerbs() {
  // Lets a misspelt scene name fail the script before it has loaded or changed anything.
  auto checkScene = [this](const Args& a) -> std::string {
    return engine_.Scenes().Has(a[0]) ? "" : "no scene named '" + a[0] + "'";
  };
  AddVerb(
      {"load", 1, 1, "load SCENE"},
      [this](const Command& c) -> std::string {
        // The handler advances no frames itself; a script that needs the new scene follows with
        // `until` or `wait`.
        if (!engine_.Scenes().LoadSceneAsync(c.args[0])) return "no scene named '" + c.args[0] + "'";
        return "";
      },
      checkScene);
  AddVerb(
      {"pref", 3, 3, "pref KEY int|float|string VALUE"},
      [this](const Command& c) -> std::string {
        const std::string& type = c.args[1];
        auto& store = engine_.Store();
        // The casts lose no range, since kStoreInt and kStoreFloat are the limits of int and
        // float. The last branch can only be "string", as CheckPref refuses other words.
        if (type == "int")
          store.SetInt(c.args[0], static_cast<int>(ReadWhole(c.args[2], kStoreInt).value_or(0)));
        else if (type == "float")
          store.SetFloat(c.args[0], static_cast<float>(ReadNumber(c.args[2], kStoreFloat).value_or(0)));
        else
          store.SetString(c.args[0], c.args[2]);
        return "";
      },
      CheckPref);
  AddVerb({"pref-delete", 1, 1, "pref-delete KEY"}, [this](const Command& c) -> std::string {
    engine_.Store().DeleteKey(c.args[0]);
    return "";
  });
}

void ScriptRunner::AddInputVerbs() {
  AddVerb({"press", 1, 1, "press NAME"}, [this](const Command& c) { return host_.Press(c.args[0]); });
  AddVerb({"release", 1, 1, "release NAME"}, [this](const Command& c) { return host_.Release(c.args[0]); });
  AddVerb({"click", 1, 1, "click NAME"}, [this](const Command& c) { return host_.Click(c.args[0]); });
  AddVerb(
      {"hold", 2, 2, "hold NAME SECONDS"},
      [this](const Command& c) -> std::string {
        // A refused press returns before any frame passes. After a good one the control is
        // released even if a quit cuts the wait short, and the release's own answer becomes the
        // result.
        if (auto e = host_.Press(c.args[0]); !e.empty()) return e;
        AdvanceSeconds(ReadNumber(c.args[1], kSeconds).value_or(0));
        return host_.Release(c.args[0]);
      },
      [](const Args& a) { return CheckNumber(a[1], kSeconds); });
  AddVerb(
      {"accel", 3, 3, "accel X Y Z"},
      [this](const Command& c) -> std::string {
        // Reads one axis by its index; the three calls below keep the order X, Y, Z.
        auto axis = [&](size_t i) { return static_cast<float>(ReadNumber(c.args[i], kAcceleration).value_or(0)); };
        host_.SetAcceleration({axis(0), axis(1), axis(2)});
        return "";
      },
      CheckAccel);
  AddVerb({"shake", 0, 0, "shake"}, [this](const Command&) -> std::string {
    host_.Shake();
    return "";
  });
}

void ScriptRunner::AddDeviceVerbs() {
  AddVerb(
      {"date", 1, 1, "date YYYY-MM-DDTHH:MM:SS"},
      [this](const Command& c) -> std::string {
        auto moment = LocalDateTime::ParseIso(c.args[0]);
        if (!moment) return CheckDate(c.args[0]);
        // A manual clock already in the engine is set in place, so references to it stay valid.
        // Otherwise the engine is given a new one, already at the requested moment.
        if (auto* manual = dynamic_cast<ManualLocalClock*>(&engine_.Clock()))
          manual->Set(*moment);
        else
          engine_.SetClock(std::make_unique<ManualLocalClock>(*moment));
        return "";
      },
      [](const Args& a) { return CheckDate(a[0]); });
  AddVerb(
      {"network", 1, 1, "network on|off"},
      [this](const Command& c) -> std::string {
        // The check lets only "on" and "off" through, so whatever is not "on" means off.
        host_.SetNetwork(c.args[0] == "on");
        return "";
      },
      [](const Args& a) { return CheckOnOff(a[0]); });
  AddVerb({"pause", 0, 0, "pause"}, [this](const Command&) -> std::string {
    engine_.SetApplicationPaused(true);
    return "";
  });
  AddVerb({"resume", 0, 0, "resume"}, [this](const Command&) -> std::string {
    engine_.SetApplicationPaused(false);
    return "";
  });
}

void ScriptRunner::AddOutputVerbs() {
  AddVerb({"screenshot", 1, 1, "screenshot FILE.png"}, [this](const Command& c) -> std::string {
    const std::string path = OutputPath(c.args[0]);
    // Starts true because WriteOutputFile may refuse the path without ever calling the lambda. It
    // turns false only when the host could not make the picture, which selects the message below.
    bool drawn = true;
    std::string why = WriteOutputFile(path, [&](const std::string& temp) { return drawn = host_.Screenshot(temp); });
    if (!why.empty()) return drawn ? "screenshot: " + why : "cannot write screenshot " + c.args[0];
    Log::Info("screenshot written to ", path);
    return "";
  });
  AddVerb({"dump", 1, 1, "dump FILE.json"}, [this](const Command& c) -> std::string {
    // The state is built before the path is looked at; the text is indented by two and ends with a
    // newline.
    if (auto why = WriteOutputFile(OutputPath(c.args[0]), dump_.Build().dump(2) + "\n"); !why.empty())
      return "dump: " + why;
    return "";
  });
  // Picture writes run on the data folder's worker at the machine's own pace;
  // a script that checks a picture right after it was taken waits for them
  // here instead of guessing a number of frames.
  AddVerb({"settle", 0, 0, "settle"}, [this](const Command&) -> std::string {
    engine_.Files().Drain();
    return "";
  });
}

}  // namespace platform::script
