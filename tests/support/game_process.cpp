/*
 * Runs a program as a child process with its own folder, environment and log, and reports how it
 * ended. The constructor forks and execs; Ended polls without blocking and reaps the child once,
 * keeping its status. Kill, Wait and the destructor rely on that record, and Wait reads the status
 * only after the child is reaped.
 */
#include "tests/support/game_process.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace robustness {

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workFolder, const std::map<std::string, std::string>& env,
                         const std::string& logFile) {
  // Everything the child needs is made before fork: only async-signal-safe
  // calls run between fork and exec.
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into words, which must not change from here until exec.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string key = entry.substr(0, entry.find('='));
    // A key given in env is left out here, so it appears once, with the caller's value.
    if (key != "DISPLAY" && key != "WAYLAND_DISPLAY" && !env.count(key)) environment.push_back(entry);
  }
  for (const auto& [key, value] : env) environment.push_back(key + "=" + value);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);

  // This descriptor closes itself on exec; the dup2 copies do not inherit that flag and stay open.
  const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  start_ = std::chrono::steady_clock::now();
  pid_ = fork();
  if (pid_ == 0) {
    if (log >= 0) {
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
    }
    // Code 126 means the folder failed, 127 the exec. _exit skips the exit handlers and stream
    // buffers copied from the parent.
    if (chdir(workFolder.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  if (log >= 0) close(log);
}

GameProcess::~GameProcess() {
  if (pid_ > 0 && !Ended()) {
    Kill();
    while (!Ended()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool GameProcess::Ended() {
  if (pid_ <= 0 || reaped_) return true;
  if (waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
  return reaped_;
}

void GameProcess::Kill() {
  // Once the child is reaped, the system may give its pid to another process.
  if (pid_ > 0 && !reaped_) kill(pid_, SIGKILL);
}

double GameProcess::SecondsSinceStart() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

GameProcess::Outcome GameProcess::Wait(std::chrono::milliseconds limit, const std::function<bool()>& killWhen) {
  Outcome outcome;
  // Counted from the launch, not from this call.
  const auto deadline = start_ + limit;
  bool sent = false;
  while (!Ended()) {
    if (!sent && std::chrono::steady_clock::now() > deadline) {
      outcome.timedOut = sent = true;
      Kill();
    } else if (!sent && killWhen && killWhen()) {
      // One signal is enough; the loop goes on until the child is reaped.
      sent = true;
      Kill();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  outcome.seconds = SecondsSinceStart();
  if (WIFEXITED(status_)) {
    outcome.exited = true;
    outcome.code = WEXITSTATUS(status_);
  } else if (WIFSIGNALED(status_)) {
    outcome.signal = WTERMSIG(status_);
    outcome.killed = outcome.signal == SIGKILL;
  }
  return outcome;
}

}  // namespace robustness
