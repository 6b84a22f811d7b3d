/*
 * Keeps the list of tweens and moves them on once per Tick: Advance uses up the delay, runs begin,
 * then applies eased progress leg by leg until the loops are done. Killing only sets a flag, and
 * Tick erases flagged tweens at its end, so callbacks can kill or add tweens while the list is
 * being walked. Handles hold a manager pointer and an id, and look the tween up on each call.
 * Nothing here is locked, so managers and handles belong on one thread.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>

namespace platform {
namespace {

// Completion tolerance: float durations and frame times land a hair off round
// numbers; ten microseconds is far below any frame.
constexpr double kEpsilon = 1e-5;

// Ids are unique across managers and a handle checks that its manager is
// still alive, so a handle kept in a static (or past a test's engine) is
// harmless. Never freed: handles may be used during static destruction.
std::vector<const TweenManager*>& LiveManagers() {
  static auto* live = new std::vector<const TweenManager*>();
  return *live;
}

// Starts at 1, so the id 0 of a default handle matches no tween.
TweenId NextTweenId() {
  static TweenId next = 1;
  return next++;
}

}  // namespace

TweenManager::TweenManager() { LiveManagers().push_back(this); }

TweenManager::~TweenManager() { std::erase(LiveManagers(), this); }

// Compares addresses without dereferencing, so a dangling pointer may be passed. Should a new
// manager occupy an old one's address, the unique ids still keep an old handle from finding a
// tween in it.
bool TweenManager::IsLive(const TweenManager* manager) {
  if (!manager) return false;
  const auto& live = LiveManagers();
  return std::find(live.begin(), live.end(), manager) != live.end();
}

TweenHandle TweenManager::Create(float duration, std::function<void()> begin, std::function<void(float)> apply) {
  auto t = std::make_unique<Tween>();
  t->id = NextTweenId();
  t->duration = duration > 0 ? duration : 0;  // NaN too
  t->begin = std::move(begin);
  t->apply = std::move(apply);
  t->madeThisFrame = inFrame_;
  tweens_.push_back(std::move(t));
  return {this, tweens_.back()->id};
}

// A zero-length tween whose delay does all the waiting: Advance completes it in the same step in
// which the delay runs out.
TweenHandle TweenManager::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  TweenHandle h = Create(0, nullptr, nullptr);
  h.SetDelay(delay).SetUpdate(ignoreTimeScale).OnComplete(std::move(fn));
  return h;
}

TweenManager::Tween* TweenManager::Find(TweenId id) {
  for (auto& t : tweens_)
    if (t->id == id && !t->killed) return t.get();
  return nullptr;
}

namespace {

// Where a tween rests once it has run to its end.
float FinalProgress(bool backwards, LoopType type, int loops) {
  // Odd legs end at 1 and even ones at 0: two loops rest at 0, three at 1. An endless yoyo falls
  // through and rests at the end of its present leg.
  if (type == LoopType::Yoyo && loops > 0) return loops % 2 == 0 ? 0.f : 1.f;
  return backwards ? 0.f : 1.f;
}

}  // namespace

void TweenManager::Kill(TweenId id, bool complete) {
  Tween* t = Find(id);
  if (!t) return;
  if (complete) {
    // A tween killed during its delay has not read its start values yet, and apply needs them.
    if (!t->started && t->begin) t->begin();
    t->started = true;
    if (t->apply) t->apply(Evaluate(t->ease, FinalProgress(t->backwards, t->loopType, t->loops)));
    Complete(*t);
  }
  t->killed = true;
}

int TweenManager::KillTarget(ObjectId target, bool complete) {
  // Ids are collected first because completion callbacks may add tweens, which could reallocate
  // the list during the walk.
  std::vector<TweenId> ids;
  for (auto& t : tweens_)
    if (!t->killed && t->hasTarget && t->target == target) ids.push_back(t->id);
  for (TweenId id : ids) Kill(id, complete);
  return static_cast<int>(ids.size());
}

bool TweenManager::IsActive(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->id == id && !t->killed; });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed; }));
}

void TweenManager::Complete(Tween& t) {
  // Set before the callback, so that a Kill on this tween from inside it finds nothing and cannot
  // complete it twice.
  t.killed = true;
  if (t.onComplete) {
    auto fn = std::move(t.onComplete);
    fn();
  }
}

void TweenManager::Advance(Tween& t, double dt) {
  if (t.delayLeft > 0) {
    t.delayLeft -= dt;
    if (t.delayLeft > kEpsilon) return;
    // Time left over from the delay goes to the first leg: with 0.010 s left and a step of 0.016
    // s, the leg starts 0.006 s in.
    dt = std::max(0.0, -t.delayLeft);
    t.delayLeft = 0;
  }
  if (!t.started) {
    t.started = true;
    if (t.begin) t.begin();
    if (t.killed) return;
  }
  t.elapsed += dt;
  // One long step can finish several legs: at a duration of 0.1 s, a step of 0.25 s ends two and
  // leaves 0.05 s, half of the third. Leg ends reach apply and onStepComplete, but not onUpdate.
  while (!t.killed && t.elapsed + kEpsilon >= t.duration) {
    if (t.apply) t.apply(Evaluate(t.ease, t.backwards ? 0.f : 1.f));
    ++t.completedLoops;
    if (t.onStepComplete) t.onStepComplete();
    if (t.killed) return;
    if (t.loops >= 0 && t.completedLoops >= t.loops) {
      Complete(t);
      return;
    }
    // The tolerance can end a leg slightly early, which would make the remainder negative without
    // the clamp.
    t.elapsed = t.duration > 0 ? std::max(0.0, t.elapsed - t.duration) : 0;
    if (t.loopType == LoopType::Yoyo) t.backwards = !t.backwards;
    if (t.loopType == LoopType::Incremental && t.begin) t.begin();  // next leg starts where this ended
    // A finite zero-length loop returns here as well, so three loops take three Ticks.
    if (t.duration <= 0) return;                                    // an endless zero-length loop steps once per frame
  }
  if (t.killed) return;
  const float p = t.duration > 0 ? static_cast<float>(t.elapsed / t.duration) : 1.f;
  // A backward leg feeds the ease 1 - p, so it retraces the forward curve in reverse: a quarter of
  // the way back evaluates at 0.75.
  const float eased = Evaluate(t.ease, t.backwards ? 1 - p : p);
  if (t.apply) t.apply(eased);
  if (t.onUpdate) t.onUpdate(eased);
}

void TweenManager::Tick(float scaledDelta, float realDelta) {
  // Tweens added by callbacks lie past this count and wait for the next Tick. A callback must not
  // call Tick itself, since the inner erase would shift the list under this loop.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];  // the Tween itself stays put if callbacks add tweens
    if (t.killed || t.paused || t.madeThisFrame) continue;
    if (t.hasTarget && !Object::Resolve(t.target)) {
      t.killed = true;
      continue;
    }
    Advance(t, t.ignoreTimeScale ? realDelta : scaledDelta);
  }
  for (auto& t : tweens_) t->madeThisFrame = false;
  inFrame_ = false;
  std::erase_if(tweens_, [](const auto& t) { return t->killed; });
}

TweenManager::Tween* TweenHandle::Get() const { return TweenManager::IsLive(manager_) ? manager_->Find(id_) : nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = Get()) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto* t = Get()) {
    // Any negative count runs forever, as Advance compares only counts of zero or more.
    t->loops = loops == 0 ? 1 : loops;
    t->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  // Advance checks the delay before anything else, so setting one on a running tween holds it for
  // that long, then resumes with its elapsed time and start values kept.
  if (auto* t = Get()) t->delay = t->delayLeft = seconds > 0 ? seconds : 0;
  return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
  if (auto* t = Get()) t->ignoreTimeScale = ignoreTimeScale;
  return *this;
}
TweenHandle& TweenHandle::SetTarget(ObjectId target) {
  if (auto* t = Get()) {
    t->target = target;
    t->hasTarget = static_cast<bool>(target);
  }
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  if (auto* t = Get()) t->onComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
  if (auto* t = Get()) t->onStepComplete = std::move(fn);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
  if (auto* t = Get()) t->onUpdate = std::move(fn);
  return *this;
}
void TweenHandle::Kill(bool complete) {
  if (TweenManager::IsLive(manager_)) manager_->Kill(id_, complete);
}
void TweenHandle::Pause() {
  if (auto* t = Get()) t->paused = true;
}
void TweenHandle::Play() {
  if (auto* t = Get()) t->paused = false;
}
bool TweenHandle::IsActive() const { return Get() != nullptr; }

}  // namespace platform
