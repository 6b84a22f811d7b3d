#pragma once
// One run of the game as a child process, for the crash test: started with
// its own working folder, environment additions and log file, then waited
// for, killed with SIGKILL at a moment the test chooses, or both.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

namespace robustness {

class GameProcess {
 public:
  struct Outcome {
    bool exited = false;  // ran to its end; `code` holds the exit code
    int code = -1;
    bool killed = false;    // died of SIGKILL (ours or its own crash point)
    int signal = 0;         // any signal that ended it
    bool timedOut = false;  // still running at the limit (then killed)
    double seconds = 0;
  };

  // Starts `program args...` in `workFolder` with `env` added (DISPLAY removed:
  // headless runs never open a window), stdout and stderr into `logFile`.
  GameProcess(const std::string& program, const std::vector<std::string>& args, const std::string& workFolder,
              const std::map<std::string, std::string>& env, const std::string& logFile);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // True once the process has ended (reaped).
  bool Ended();
  void Kill();
  // Polls every half millisecond until the process ends, `killWhen` answers
  // true (then it is killed), or `limit` passes (killed, timedOut).
  Outcome Wait(std::chrono::milliseconds limit, const std::function<bool()>& killWhen = {});
  double SecondsSinceStart() const;

 private:
  pid_t pid_ = -1;
  int status_ = 0;
  bool reaped_ = false;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace robustness
