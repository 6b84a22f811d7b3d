/*
 * Pours liquid drops from a pool of numbered places. StartEmitting opens a loop that Update
 * advances by frame time; each drop that is due goes through Emit, which picks a free place,
 * builds or reuses its object, sets it up and launches it. Tick counts lifetimes down and switches
 * expired drops off. Hooks and callbacks can re-enter the spawner, so run_ changes at each start
 * and stop, and handles are checked again after outside code has run.
 */
#include "platform/liquid/drop_spawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/liquid/liquid_drop.h"
#include "platform/liquid/liquid_system.h"
#include "platform/log/log.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody2d.h"

namespace platform {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;

// Counter-clockwise for positive degrees: {0, -1} turned by 90 becomes {1, 0}.
Vec2 Rotate(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

DropSpawner::~DropSpawner() {
  // The liquid system may be gone before the spawner, so the stored pointer is used only while
  // Find still returns that same system.
  if (system_ && LiquidSystem::Find() == system_) system_->Unregister(*this);
}

void DropSpawner::Settings(const DropSpawnerSettings& settings) {
  const int pool = settings_.poolSize;
  settings_ = settings.Sanitised();
  // Once places_ is filled the pool may grow but not shrink, since cutting places_ would lose the
  // handles to existing drops. Going from 80 to 50 keeps 80, while the other new settings still
  // apply.
  if (!places_.empty() && settings_.poolSize < pool) {
    Log::Warn("drop spawner: ", Owner() ? Owner()->Name() : std::string("?"), ": the pool cannot shrink from ", pool,
              " to ", settings_.poolSize, " while it has drops");
    settings_.poolSize = pool;
  }
  if (!places_.empty()) places_.resize(static_cast<size_t>(settings_.poolSize));
}

// One field changed goes through Settings() like a whole new set, so the
// pool and the drops follow the same way.
void DropSpawner::ChangeSetting(float DropSpawnerSettings::*field, float value) {
  DropSpawnerSettings s = settings_;
  s.*field = value;
  Settings(s);
}

void DropSpawner::DropSize(float size) { ChangeSetting(&DropSpawnerSettings::dropSize, size); }
void DropSpawner::Speed(float speed) { ChangeSetting(&DropSpawnerSettings::speed, speed); }
void DropSpawner::Delay(float seconds) { ChangeSetting(&DropSpawnerSettings::delay, seconds); }
void DropSpawner::Lifetime(float seconds) { ChangeSetting(&DropSpawnerSettings::lifetime, seconds); }
void DropSpawner::ColliderSize(float radius) { ChangeSetting(&DropSpawnerSettings::colliderSize, radius); }
void DropSpawner::AlphaCutoff(float cutoff) { ChangeSetting(&DropSpawnerSettings::alphaCutoff, cutoff); }

void DropSpawner::Awake() {
  system_ = &LiquidSystem::Get();
  system_->Register(*this);
  places_.resize(static_cast<size_t>(settings_.poolSize));
}

void DropSpawner::OnDisable() {
  // The loop belongs to the active spawner, as a routine would.
  StopEmitting();
}

void DropSpawner::OnDestroy() {
  StopEmitting();
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
  // The holder is created without the owner as its parent, so it has to be destroyed explicitly.
  if (GameObject* holder = holder_.Get()) GameObject::Destroy(holder);
}

GameObject& DropSpawner::Holder() {
  if (GameObject* h = holder_.Get(); h && !h->IsDestroyPending()) return *h;
  GameObject* h = GameObject::Create(Owner()->Name() + " drops");
  if (Owner()->SurvivesSceneLoads()) h->DontDestroyOnLoad();
  holder_ = h;
  return *h;
}

void DropSpawner::StartEmitting() { StartEmitting(settings_.defaultCount, {}); }

void DropSpawner::StartEmitting(int count, std::function<void()> callback) {
  if (!IsActiveAndEnabled()) {
    Log::Warn("drop spawner: ", Owner() ? Owner()->Name() : std::string("?"), " is not active; nothing poured");
    return;
  }
  if (places_.empty()) places_.resize(static_cast<size_t>(settings_.poolSize));
  emitting_ = true;
  count_ = count;
  callback_ = std::move(callback);
  cursor_ = 0;
  sinceLast_ = 0;
  // The first drop leaves at once, and its callback may stop or restart the loop. Comparing run_
  // afterwards keeps this call from touching a newer loop's timer.
  const uint64_t run = ++run_;
  Emit(0);
  if (run_ == run) sinceLast_ = 0;
}

void DropSpawner::StopEmitting() {
  emitting_ = false;
  callback_ = nullptr;
  ++run_;
}

// Switches live drops off but keeps their objects, so that the next pour can reuse them.
void DropSpawner::Restore() {
  StopEmitting();
  for (auto& h : places_)
    if (LiquidDrop* d = h.Get(); d && d->IsLive()) d->Owner()->SetActive(false);
  emitted_ = 0;
}

void DropSpawner::Update() {
  if (!emitting_) return;
  const float dt = Engine::Current().GetTime().DeltaTime();
  // Without this, a spawner with no delay would go on pouring a drop a frame while game time
  // stands still.
  if (dt <= 0) return;
  sinceLast_ += dt;
  const float delay = settings_.delay;
  if (delay <= 0) {
    // No delay: one drop a frame, so the loop never spins within a frame.
    sinceLast_ = 0;
    Emit(0);
    return;
  }
  // Works off the delays that have built up. With a delay of 0.1 and 0.25 on the timer, two drops
  // leave with ages 0.15 and 0.05, and 0.05 carries over to the next frame. The budget caps one
  // frame at poolSize attempts.
  for (int budget = settings_.poolSize; emitting_ && sinceLast_ >= delay && budget > 0; --budget) {
    sinceLast_ -= delay;
    const uint64_t run = run_;
    // A drop that was due earlier in this frame has already fallen a little.
    Emit(sinceLast_);
    if (run_ != run) break;  // the callback stopped or restarted the loop
  }
}

// Searches in a ring from cursor_: with 4 places and cursor_ at 3 it tries 3, 0, 1, 2. An empty
// slot counts as free, since PrepareDrop fills it. Returns -1 when nothing is free.
int DropSpawner::FreePlace() const {
  const int n = static_cast<int>(places_.size());
  for (int i = 0; i < n; ++i) {
    const int place = (cursor_ + i) % n;
    const LiquidDrop* d = places_[static_cast<size_t>(place)].Get();
    if (!d || !d->IsLive()) return place;
  }
  return -1;
}

void DropSpawner::Emit(float age) {
  const int place = FreePlace();
  // This also catches an empty places_, for which the modulo below would divide by zero.
  if (place < 0) return;  // every drop of the pool is in use
  cursor_ = (place + 1) % static_cast<int>(places_.size());

  LiquidDrop& drop = PrepareDrop(place);
  // Activating the drop or running a hook may destroy it; the handle shows that, where the plain
  // reference would dangle.
  Handle<LiquidDrop> handle(&drop);
  GameObject& o = *drop.Owner();
  const DropSpawnerSettings& s = settings_;
  drop.color_ = s.fillColor;
  // A lifetime of zero or less means no limit, stored as infinity.
  drop.remaining_ = s.lifetime > 0 ? s.lifetime : std::numeric_limits<float>::infinity();
  anyLimited_ = anyLimited_ || s.lifetime > 0;
  drop.blobRadius_ = s.colliderSize * s.dropSize;
  o.Layer(s.layer >= 0 ? s.layer : Owner()->Layer());

  auto* circle = o.GetComponent<CircleCollider2D>();
  circle->Radius(s.colliderSize);
  circle->Density(s.density);
  circle->Friction(s.friction);
  circle->Bounciness(s.bounciness);
  Rigidbody2D* body = drop.Body();
  body->GravityScale(s.gravityScale);
  body->LinearDrag(s.linearDrag);

  // Out of the spawner's mouth, along its down direction, a little scattered.
  const Transform& t = GetTransform();
  const float rotation = t.Rotation();
  // One step of a linear congruential generator. The low eight bits, the least random ones, are
  // discarded, and the rest is scaled to a sideways shift: spread 0.5 with colliderSize 0.2 gives
  // at most 0.1 either way.
  random_ = random_ * 1664525u + 1013904223u;
  const float jitter = (static_cast<float>(random_ >> 8) / 16777216.f * 2 - 1) * s.spread * s.colliderSize;
  const Vec2 down = Rotate({0, -1}, rotation);
  const Vec2 velocity = down * s.speed;
  // The drop's own body installed the physics if nothing else had.
  const PhysicsSystem* physics = PhysicsSystem::Find();
  const Vec2 gravity = (physics ? physics->Gravity() : Vec2{0, -9.8f}) * s.gravityScale;
  Vec2 at = t.Position().xy() + Rotate({jitter, 0}, rotation);
  // Free fall over `age` seconds, leaving out drag. Pouring straight down at speed 2 with gravity
  // -10 and age 0.1, the drop starts 0.2 + 0.05 = 0.25 lower and moves at 3.
  at = at + velocity * age + gravity * (0.5f * age * age);
  const Vec2 launch = velocity + gravity * age;
  o.GetTransform().Position({at.x, at.y, 0});
  o.GetTransform().Rotation(0);
  o.SetActive(true);
  if (!handle) return;
  body->Velocity(launch);

  ++emitted_;
  if (system_ && system_->Hooks().dropEmitted) system_->Hooks().dropEmitted(drop);
  // The callback depends on the place, not on emitted_: with count_ at 30 it runs for a drop in
  // place 29 or higher, and again whenever such a place is refilled. Emitting goes on afterwards
  // unless the callback stops it.
  if (!handle || !callback_ || place < count_ - 1) return;
  if (system_ && system_->Hooks().callbackAllowed && !system_->Hooks().callbackAllowed()) return;
  // The callback may stop, restart or restore the spawner; it runs from a copy.
  const std::function<void()> callback = callback_;
  callback();
}

// Returns the place's existing object, or builds a new one if the slot is empty or its object is
// about to be destroyed. Emit sets the radius and physics values on each pour, so reused drops
// follow the current settings.
LiquidDrop& DropSpawner::PrepareDrop(int place) {
  Handle<LiquidDrop>& slot = places_[static_cast<size_t>(place)];
  if (LiquidDrop* d = slot.Get(); d && !d->Owner()->IsDestroyPending()) return *d;
  GameObject* o = GameObject::Create("Drop " + std::to_string(place), &Holder());
  o->SetActive(false);  // components wake when the drop is poured, in place
  o->Tag(kLiquidDropTag);
  auto* body = o->AddComponent<Rigidbody2D>();
  body->FreezeRotation(true);
  o->AddComponent<CircleCollider2D>(settings_.colliderSize);
  auto* drop = o->AddComponent<LiquidDrop>();
  drop->spawner_ = this;
  drop->place_ = place;
  drop->body_ = body;
  slot = drop;
  return *drop;
}

void DropSpawner::Tick(float dt) {
  if (!anyLimited_) return;
  // Lowered here and raised again by each live drop with a limit. Once none is left, Tick returns
  // early until Emit pours another limited drop.
  anyLimited_ = false;
  for (size_t i = 0; i < places_.size(); ++i) {
    LiquidDrop* d = places_[i].Get();
    if (!d || !d->HasLifetimeLimit() || !d->IsLive()) continue;
    anyLimited_ = true;
    d->remaining_ -= dt;
    if (d->remaining_ > 0) continue;
    Handle<LiquidDrop> handle(d);
    if (system_ && system_->Hooks().dropExpired) system_->Hooks().dropExpired(*d);
    // The hook may already have destroyed the drop or switched it off, so both are checked again.
    if (handle && handle->IsLive()) handle->Owner()->SetActive(false);
  }
}

void DropSpawner::ReportCollision(LiquidDrop& drop, GameObject& other) {
  if (!collision_.Empty()) collision_.Invoke(*drop.Owner(), other);
}

// Null for a place out of range, and also for one that has not been filled yet or whose drop is
// gone.
LiquidDrop* DropSpawner::DropAt(int place) const {
  if (place < 0 || place >= static_cast<int>(places_.size())) return nullptr;
  return places_[static_cast<size_t>(place)].Get();
}

int DropSpawner::LiveDropCount() const {
  return static_cast<int>(std::count_if(places_.begin(), places_.end(), [](const Handle<LiquidDrop>& h) {
    const LiquidDrop* d = h.Get();
    return d && d->IsLive();
  }));
}

}  // namespace platform
