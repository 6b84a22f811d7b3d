/*
 * Lets a message through when a second has passed since the last one let through; a refusal
 * changes nothing, so repeated requests don't lengthen the wait.
 */
#include "shell/message_gate.h"

#include "platform/core/engine.h"

bool MessageGate::SecondHasPassed(const platform::LocalDateTime& now, double realNow) const {
  const platform::LocalDateTime& last = LastMessageDisplayTime;
  const int64_t whole = now.ToSerialSeconds() - last.ToSerialSeconds();
  // Shown at 0.9 s, asked at 1.4 s: whole is 1, but real time gives 0.5, so it is refused.
  if (written_ && writtenTime_ == last && whole >= 0 && whole <= 2 && realNow >= writtenRealTime_)
    return realNow - writtenRealTime_ >= 1.0;
  return whole >= 1;
}

bool MessageGate::Pass() {
  platform::Engine& engine = platform::Engine::Current();
  const platform::LocalDateTime now = engine.Clock().Now();
  const double realNow = engine.GetTime().RealTimeSinceStart();
  if (!SecondHasPassed(now, realNow)) return false;
  LastMessageDisplayTime = now;
  written_ = true;
  writtenTime_ = now;
  writtenRealTime_ = realNow;
  return true;
}
