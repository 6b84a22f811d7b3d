#pragma once
// The one-second gate of the floating messages, shared by every spawner: a
// message asked for less than a second after the last one shown is dropped.
//
// One gate for the run: Instance() makes a detached gate (it needs no scene
// object) when none is alive, so the gate dies with the engine.
#include "core/singleton.h"
#include "platform/core/local_clock.h"

class MessageGate : public Scrips::GameManagement::Singleton<MessageGate> {
 public:
  // When the last message was shown (the local clock, whole seconds).
  platform::LocalDateTime LastMessageDisplayTime{1, 1, 1, 0, 0, 0};

  // True when a message asked for now may show; the gate then counts it as
  // the last one shown.
  bool Pass();

 private:
  bool SecondHasPassed(const platform::LocalDateTime& now, double realNow) const;

  // LastMessageDisplayTime has whole seconds only, so on its own two
  // messages half a second apart across a second boundary would both show.
  // When the stored time is the one this gate wrote and the clock has run on
  // normally, the engine's real time tells the fraction.
  bool written_ = false;
  platform::LocalDateTime writtenTime_;
  double writtenRealTime_ = 0;
};
