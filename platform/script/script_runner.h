#pragma once
// Runs a script against the engine and a host. Exit codes: 0 when every
// command ran and every expectation held, 1 when an expectation failed, 2 for
// a script error (unreadable file, unknown command, bad argument, a control
// that cannot be pressed). Messages name the line.
//
// Later services add verbs (`sdk ...`, `ad close`) with AddVerb.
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

  ScriptRunner(Engine& engine, ScriptHost& host, StateDump& dump);

  void AddVerb(VerbShape shape, VerbHandler handler);
  // Relative `dump` paths go into this folder (empty: the working folder).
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
  };
  int Execute(const Command& c);
  int Fail(int code, const Command& c, const std::string& reason);
  void AdvanceSeconds(double seconds);
  void AddBuiltInVerbs();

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
