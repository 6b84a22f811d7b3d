/*
 * Answers dependency checks late, on worker threads, and turns events into JSON lines. Pump copies
 * the engine's real time into realTimeSeen_ under mutex_ and wakes the workers, each of which
 * sleeps until its own due time; with no further Pump a waiting check stays unanswered. Events,
 * user properties and ids are handled at once on the calling thread and use none of the state
 * shared with the workers. The destructor and JoinFinishedChecks are the two places where worker
 * threads are joined.
 */
#include "platform/sdk/simulated_analytics.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace platform::sdk {
namespace {

// Names the real service would take: a letter, then letters, digits and
// underscores, at most 40 in all. Others are still written, with a warning,
// so a bad name shows up in development instead of vanishing.
bool IsServiceName(const std::string& name) {
  // The limit is inclusive: 40 characters pass, 41 do not. The casts matter because isalpha and
  // isalnum are undefined for negative values, which a plain char can hold for non-ASCII bytes.
  if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// The service needs somewhere to keep its queue; without a data folder it cannot work.
DependencyStatus CheckStatus(const std::string& folder, bool available) {
  // The error_code overload turns a file system error into "not a directory" instead of an
  // exception, which would end the program if it escaped a worker thread. The folder test comes
  // first, so a missing folder gives UnavailableMissing even when the settings say available.
  std::error_code ec;
  return !std::filesystem::is_directory(folder, ec) ? DependencyStatus::UnavailableMissing
         : available                                ? DependencyStatus::Available
                                                    : DependencyStatus::UnavailableOther;
}

}  // namespace

SimulatedAnalytics::SimulatedAnalytics(Engine& engine, Options options)
    : engine_(engine),
      options_(options),
      file_(engine.Files(), kFileName),
      collectionEnabled_(options.collectionEnabled) {}

SimulatedAnalytics::~SimulatedAnalytics() {
  {
    // Setting the flag under the mutex keeps a worker from testing it, finding false and going to
    // sleep just after the notification has passed.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  clockMoved_.notify_all();
  // The workers use this object's mutex and condition variable, so they must end before the
  // members go. Destroying a std::thread that is still joinable would also terminate the program.
  for (auto& c : checks_)
    if (c.thread.joinable()) c.thread.join();
}

void SimulatedAnalytics::CheckAndFixDependenciesAsync(DependencyCheckDone done) {
  // Time, folder and status are read here, on the caller's thread, so the worker never touches the
  // engine. At real time 10 with a delay of 0.5 the check is due at 10.5; a negative delay counts
  // as 0.
  const double due = engine_.GetTime().RealTimeSinceStart() + std::max(0.0, options_.checkSeconds);
  const std::string folder = engine_.Files().Path();
  const bool available = options_.dependenciesAvailable;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  (void)folder;
  (void)available;
  waiting_.push_back({due, std::move(done)});
  return;
#endif
  std::thread worker([this, due, folder, available, done = std::move(done)] {
    {
      std::unique_lock lock(mutex_);
      // The condition is tested before the first sleep, so a check that is already due goes
      // straight on. The small margin absorbs rounding in summed frame times.
      clockMoved_.wait(lock, [&] { return stopping_ || realTimeSeen_ + 1e-9 >= due; });
      if (stopping_) return;  // shutting down: nobody is waiting for the answer
    }
    // The lock is released by now, so a slow callback cannot hold up Pump. The callback runs on
    // this worker thread, not on the main one.
    if (done) done(CheckStatus(folder, available));
  });
  checks_.push_back({due, std::move(worker)});
}

void SimulatedAnalytics::Pump() {
  {
    std::lock_guard lock(mutex_);
    realTimeSeen_ = engine_.GetTime().RealTimeSinceStart();
  }
  clockMoved_.notify_all();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // Taken out first: an answer may ask for another check.
  const double seen = realTimeSeen_;
  std::vector<WaitingCheck> due;
  std::erase_if(waiting_, [&](WaitingCheck& c) {
    if (c.due > seen + 1e-9) return false;
    due.push_back(std::move(c));
    return true;
  });
  const std::string folder = engine_.Files().Path();
  for (auto& c : due)
    if (c.done) c.done(CheckStatus(folder, options_.dependenciesAvailable));
#endif
}

void SimulatedAnalytics::JoinFinishedChecks() {
  // The time is copied and the lock dropped before joining: a worker needs the mutex to leave its
  // wait, so joining with it held could deadlock. Comparing with the time the workers themselves
  // see means that a join here cannot wait for a later Pump.
  double seen;
  {
    std::lock_guard lock(mutex_);
    seen = realTimeSeen_;
  }
  for (auto& c : checks_)
    if (c.due <= seen + 1e-9 && c.thread.joinable()) c.thread.join();
  std::erase_if(checks_, [](const Check& c) { return !c.thread.joinable(); });
}

size_t SimulatedAnalytics::ChecksRunning() const {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return waiting_.size();
#endif
  // A thread stays joinable after its function returns, so a check that has answered still counts
  // until it is joined.
  return static_cast<size_t>(
      std::count_if(checks_.begin(), checks_.end(), [](const Check& c) { return c.thread.joinable(); }));
}

void SimulatedAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
  Log::Info("analytics: collection ", enabled ? "enabled" : "disabled");
}

void SimulatedAnalytics::LogEvent(const std::string& name) { Write(name, nullptr); }

void SimulatedAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Write(name, &parameters);
}

void SimulatedAnalytics::Write(const std::string& name, const std::vector<AnalyticsParameter>* parameters) {
  // With collection off the event is dropped before the name check, so it leaves neither a line
  // nor a warning.
  if (!collectionEnabled_) return;
  if (!IsServiceName(name)) Log::Warn("analytics: '", name, "' is not a name the service accepts");
  nlohmann::ordered_json line;
  line["event"] = name;
  // Starting from an empty object makes an event without parameters write {} rather than null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  if (parameters)
    for (const auto& p : *parameters) {
      if (!IsServiceName(p.name)) Log::Warn("analytics: parameter '", p.name, "' of '", name, "' is not a valid name");
      // The visit stores each value with its own type, so a number is not turned into text. A
      // repeated parameter name overwrites the earlier value.
      std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
  line["params"] = std::move(params);
  line["time"] = engine_.Clock().Now().ToIsoString();
  file_.Append(line);
}

void SimulatedAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  userProperties_[name] = value;
  Log::Info("analytics: user property ", name, " = ", value);
}

void SimulatedAnalytics::SetUserId(const std::string& id) {
  userId_ = id;
  Log::Info("analytics: user id set");
}

}  // namespace platform::sdk
