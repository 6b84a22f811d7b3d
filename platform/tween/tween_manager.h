#pragma once
// The tweening library: values animated over time with easing, loops,
// delays and completion callbacks, plus delayed calls.
//
// Rules:
// - A tween captures its start values when it begins (after its delay).
// - A tween made during frame N first advances in frame N+1, so a tween or
//   delayed call of d seconds ends in the first frame whose time (scaled or
//   real, as the tween runs) is at least its creation time + d, the same rule
//   as routine waits and timed calls.
// - The default ease is OutQuad; tweens run in scaled time unless
//   SetUpdate(true) asks for real time. Delayed calls ignore the time scale
//   unless asked otherwise.
// - A tween with a target dies silently (no completion) once the target
//   object is destroyed.
// - Kill(complete = true) jumps to the end (for a finite yoyo: where the last
//   leg ends) and runs the completion callback.
// - Handles stay safe to use after the manager is gone (they do nothing).
// - Callbacks may create or kill tweens freely.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/ease.h"

namespace platform {

// Restart: every leg from start to end. Yoyo: there and back, each way a leg.
// Incremental: every leg goes on by the first leg's distance (getter/setter
// tweens and the object shortcuts; a plain Value tween restarts instead).
enum class LoopType { Restart, Yoyo, Incremental };
using TweenId = uint64_t;

class TweenHandle;

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  TweenHandle Create(float duration, std::function<void()> begin, std::function<void(float)> apply);
  TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);
  void Kill(TweenId id, bool complete = false);
  // Kills every tween whose target is `target`; returns how many.
  int KillTarget(ObjectId target, bool complete = false);
  bool IsActive(TweenId id) const;
  // The frame loop calls BeginFrame at the start of every frame and Tick once
  // in it; tweens made in between wait for the next frame's Tick. Without
  // BeginFrame (a manager driven by hand) every Tick advances every tween.
  void BeginFrame() { inFrame_ = true; }
  void Tick(float scaledDelta, float realDelta);
  size_t ActiveCount() const;
  // False for a manager that has been destroyed (or never existed).
  static bool IsLive(const TweenManager* manager);

 private:
  friend class TweenHandle;
  struct Tween {
    TweenId id = 0;
    ObjectId target;
    bool hasTarget = false;
    // Double: a delay of 0.5 s must end after exactly 30 frames of 1/60 s.
    double duration = 0, delay = 0, delayLeft = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    int completedLoops = 0;
    bool ignoreTimeScale = false, started = false, killed = false, paused = false, backwards = false;
    bool madeThisFrame = false;
    std::function<void()> begin, onComplete, onStepComplete;
    std::function<void(float)> apply, onUpdate;
  };
  Tween* Find(TweenId id);
  void Advance(Tween& t, double dt);
  void Complete(Tween& t);

  std::vector<std::unique_ptr<Tween>> tweens_;
  bool inFrame_ = false;
};

// A safe, copyable reference to a tween: every call looks the tween up, so a
// handle to a finished or killed tween does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetUpdate(bool ignoreTimeScale);
  TweenHandle& SetTarget(ObjectId target);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& OnStepComplete(std::function<void()> fn);
  TweenHandle& OnUpdate(std::function<void(float)> fn);
  void Kill(bool complete = false);
  void Pause();
  void Play();
  bool IsActive() const;
  TweenId Id() const { return id_; }

 private:
  TweenManager::Tween* Get() const;
  TweenManager* manager_ = nullptr;
  TweenId id_ = 0;
};

}  // namespace platform
