#pragma once
// Watches every frame for a mobile ad (app-open or native) that the game has
// in hand, or has asked for, before this launch's consent step allowed ads,
// or in a launch where that step ended without ads. What it reads:
// - the consent step's phase (ads are allowed once it reaches "ads started");
// - the native slots (an ad loaded) and the app-open manager (an ad loaded
//   or on screen);
// - the log: a request of an app-open ad, and a native slot's failed load
//   or paid impression, each of which only follows a request.
// The log is read through a sink that still writes every line to the
// console as the game would.
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/system.h"

class GDPRScript;

namespace monkey {

class AdWatch final : public platform::System {
 public:
  AdWatch();
  ~AdWatch() override;
  AdWatch(const AdWatch&) = delete;
  AdWatch& operator=(const AdWatch&) = delete;

  void FrameEnd() override;
  // What was seen first, since the last Take (empty: nothing).
  std::string TakeViolation();
  bool AdsAllowed() const { return allowed_ && !noAds_; }

 private:
  void ReadPhase();

  std::mutex mutex_;
  std::vector<std::string> requestLines_;  // filled by the log sink, any thread
  platform::Handle<GDPRScript> flow_;
  bool allowed_ = false;
  bool noAds_ = false;
  std::string violation_;
  bool seen_ = false;  // one report a launch: the first is the one to follow
};

}  // namespace monkey
