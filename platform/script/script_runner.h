#pragma once
// Runs a script against the engine and a host. Exit codes: 0 when every
// command ran and every expectation held, 1 when an expectation failed, 2 for
// a script error (unreadable file, unknown command, bad argument, a control
// that cannot be pressed). Messages name the line.
//
// Later services add verbs (`sdk ...`, `ad close`) with AddVerb, each with a
// check of its arguments (its numbers read through script_numbers.h) that
// runs over the whole script before its first line.
#include <functional>
#include <string>
#include <vector>

#include "platform/script/script_command.h"
#include "platform/script/script_host.h"
#include "platform/script/state_dump.h"

namespace platform {
class Engine;
}

namespace platform::script {

class ScriptRunner {
 public:
  // A verb handler returns an empty string, or the reason it failed (exit 2).
  using VerbHandler = std::function<std::string(const Command&)>;
  // Checks a line's arguments themselves (numbers in range, words from a
  // set) when the script is read, before any line runs; returns empty, or
  // why the line is refused (exit 2).
  using ArgumentCheck = std::function<std::string(const std::vector<std::string>& args)>;

  ScriptRunner(Engine& engine, ScriptHost& host, StateDump& dump);

  void AddVerb(VerbShape shape, VerbHandler handler, ArgumentCheck check = {});
  // Relative `dump` and `screenshot` paths go into this folder (empty: the working folder).
  void OutputFolder(std::string folder) { outputFolder_ = std::move(folder); }
  int RunFile(const std::string& path);
  int RunText(const std::string& text);
  // Commands carried out by the last run.
  size_t StepsRun() const { return steps_; }
  // The last message (error or failed expectation), for tests.
  const std::string& LastMessage() const { return message_; }

 private:
  struct Verb {
    VerbShape shape;
    VerbHandler handler;
    ArgumentCheck check;
  };
  const Verb* Find(const std::string& verb) const;
  // The first line whose arguments its verb's check refuses, as a script error.
  int CheckArguments(const std::vector<Command>& commands);
  int Execute(const Command& c);
  int Fail(int code, const Command& c, const std::string& reason);
  void AdvanceSeconds(double seconds);
  void AdvanceFrames(long long frames);
  std::string OutputPath(const std::string& path) const;
  void AddBuiltInVerbs();
  // The built-in verbs by family.
  void AddPacingVerbs();         // wait, frames
  void AddExpectationVerbs();    // expect, until
  void AddSceneAndStoreVerbs();  // load, pref, pref-delete
  void AddInputVerbs();          // press, release, click, hold, accel, shake
  void AddDeviceVerbs();         // date, network, pause, resume
  void AddOutputVerbs();         // screenshot, dump, settle

  Engine& engine_;
  ScriptHost& host_;
  StateDump& dump_;
  std::vector<Verb> verbs_;
  std::string message_;
  std::string outputFolder_;
  bool quit_ = false;
  size_t steps_ = 0;
};

}  // namespace platform::script
