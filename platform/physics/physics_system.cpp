/*
 * Owns the Box2D world and carries state between it and the game objects. A fixed step attaches
 * waiting colliders, pushes transforms the game changed into the bodies, applies buoyancy, steps
 * the world, writes positions back, lets resting groups sleep and delivers the recorded contacts.
 * Components enter a registry when enabled and leave it when disabled, while collider changes go
 * through a pending list that is worked off before a step or ray cast. The synced values on a
 * Rigidbody2D record the last exchange, so a later difference means that the game moved the
 * object.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/box2d_math.h"
#include "platform/physics/buoyancy_effector2d.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/collider_geometry.h"
#include "platform/physics/contact_delivery.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/fixture_builder.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/sleep_groups.h"

namespace platform {

// The members are built in declaration order, and that order matters: the matrix and the world
// read the sanitised settings, and the recorder takes a reference to the matrix.
struct PhysicsSystem::State {
  explicit State(const PhysicsSettings& s)
      : settings(s.Sanitised()),
        matrix(LayerCollisionMatrix::FromRows(settings.layerCollisionMatrix)),
        world(b2::ToB2(settings.gravity)),
        recorder(matrix) {
    // One object serves as both listener and filter, so the layer rules and the recorded contacts
    // come from the same place.
    world.SetContactListener(&recorder);
    world.SetContactFilter(&recorder);
    world.SetContinuousPhysics(settings.continuousCollision);
  }

  PhysicsSettings settings;
  // The recorder refers to this very object, so a new matrix is assigned into it.
  LayerCollisionMatrix matrix;
  b2World world;
  ContactRecorder recorder;

  // Enabled components; each knows its index for O(1) removal.
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  std::vector<BuoyancyEffector2D*> effectors;
  // Colliders waiting for AttachPending; MarkPending uses their pending_ flag to keep duplicates
  // out.
  std::vector<Collider2D*> pending;

  std::vector<ContactEvent> delivering;
  ContactDelivery delivery;
  SleepGroups sleepGroups;
  // Raised once for each effector's pass, so that a body can be marked as already pushed in that
  // pass.
  uint32_t effectorStamp = 0;
  float lastStep = 0.02f;
};

namespace {

// Registries keep each item's index in the item, for O(1) removal.
template <class T>
void AddIndexed(std::vector<T*>& list, T& item, size_t T::*index) {
  // The pointer is compared as well as the index, because an index in range could belong to
  // another item's slot.
  if (item.*index < list.size() && list[item.*index] == &item) return;
  item.*index = list.size();
  list.push_back(&item);
}

template <class T>
void RemoveIndexed(std::vector<T*>& list, T& item, size_t T::*index) {
  const size_t i = item.*index;
  if (i >= list.size() || list[i] != &item) return;
  // The last item fills the gap, so the order is not kept: removing A from [A, B, C] leaves [C, B]
  // with C's index set to 0.
  list[i] = list.back();
  list[i]->*index = i;
  list.pop_back();
  // Has to come after the index update above: when the item is itself the last one, that update
  // writes i back into it.
  item.*index = static_cast<size_t>(-1);
}

// Box2D does not wake what rested on a body or shape that goes away.
void WakeContacts(b2Body& body) {
  // Box2D keeps a contact as soon as the bounds of two shapes overlap, so this may also wake a
  // neighbour that was not quite touching.
  for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
    if (edge->other->GetType() == b2_dynamicBody) edge->other->SetAwake(true);
}

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

// The body a collider belongs to: the nearest Rigidbody2D at or above its
// object that has a body in the world.
Rigidbody2D* NearestBody(const Collider2D& c) {
  // If the nearest Rigidbody2D has no body, the search ends there and none further up is tried;
  // the collider then counts as having no Rigidbody2D.
  Rigidbody2D* rb = c.Owner() ? c.Owner()->GetComponentInParent<Rigidbody2D>() : nullptr;
  return rb && rb->HasBody() ? rb : nullptr;
}

// Box2D reports fixtures along a ray in no fixed order. Returning -1 skips a fixture, while
// returning its fraction shortens the ray to that hit, so a later report can only be nearer and
// the last one kept is the closest.
struct ClosestHit final : b2RayCastCallback {
  LayerMask mask = kAllLayers;
  bool hitTriggers = true;
  Collider2D* collider = nullptr;
  b2Vec2 point{0, 0}, normal{0, 0};
  float fraction = 1;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
    Collider2D* c = ContactRecorder::ColliderOf(fixture);
    if (!c || !c->Owner()) return -1;
    // Reads the object's present layer, not the layer_ last used for filtering, so a changed layer
    // counts for ray casts at once.
    if (!MaskHasLayer(mask, c->Owner()->Layer())) return -1;
    if (fixture->IsSensor() && !hitTriggers) return -1;
    collider = c;
    point = p;
    normal = n;
    fraction = f;
    return f;
  }
};

// Wakes sleeping dynamic bodies whose bounds meet the queried box; returning true keeps the query
// going to the next fixture.
struct WakeOverlaps final : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    b2Body* body = fixture->GetBody();
    if (body->GetType() == b2_dynamicBody && !body->IsAwake()) body->SetAwake(true);
    return true;
  }
};

}  // namespace

PhysicsSystem::PhysicsSystem(const PhysicsSettings& settings) : state_(std::make_unique<State>(settings)) {}

PhysicsSystem::~PhysicsSystem() {
  // Components outlive nothing here (the engine destroys scenes first), but a
  // stray one must not keep pointers into a freed world.
  for (Rigidbody2D* rb : state_->bodies) rb->body_ = nullptr;
}

PhysicsSystem& PhysicsSystem::Install(Engine& engine, const PhysicsSettings& settings) {
  // A system already installed keeps its world and registries and only takes the new settings, so
  // components holding a pointer to it stay connected.
  if (auto* system = engine.GetSystem<PhysicsSystem>()) {
    system->ApplySettings(settings);
    return *system;
  }
  return *engine.AddSystem(std::make_unique<PhysicsSystem>(settings));
}

PhysicsSystem& PhysicsSystem::Get() {
  Engine& engine = Engine::Current();
  // Creates the system with default settings on first use, so a component can be enabled before
  // anyone calls Install.
  if (auto* system = engine.GetSystem<PhysicsSystem>()) return *system;
  return *engine.AddSystem(std::make_unique<PhysicsSystem>());
}

PhysicsSystem* PhysicsSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  // Never creates anything: nullptr means there is no current engine or it has no physics system
  // yet.
  return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

// ---- settings ---------------------------------------------------------------

void PhysicsSystem::ApplySettings(const PhysicsSettings& settings) {
  State& s = *state_;
  s.settings = settings.Sanitised();
  s.world.SetContinuousPhysics(s.settings.continuousCollision);
  // Compared with the world's own gravity, not the settings stored above, so a change is still
  // noticed and sleeping bodies are woken.
  Gravity(s.settings.gravity);
  CollisionMatrix(LayerCollisionMatrix::FromRows(s.settings.layerCollisionMatrix));
}

PhysicsSettings PhysicsSystem::Settings() const {
  PhysicsSettings out = state_->settings;
  // Gravity and layers are read from the live state, since IgnoreLayerCollision changes the matrix
  // without touching the stored settings.
  out.gravity = Gravity();
  out.layerCollisionMatrix = state_->matrix.ToRows();
  return out;
}

Vec2 PhysicsSystem::Gravity() const { return b2::FromB2(state_->world.GetGravity()); }

void PhysicsSystem::Gravity(Vec2 gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
    Log::Warn("physics: gravity (", gravity.x, ", ", gravity.y, ") is not finite; ignored");
    return;
  }
  // Writing the same gravity again stops here; otherwise a game that sets it every frame would
  // keep waking its resting bodies.
  if (gravity == Gravity()) return;
  state_->world.SetGravity(b2::ToB2(gravity));
  state_->settings.gravity = gravity;
  // Box2D leaves sleeping bodies where they are; liquid at rest must feel the new pull.
  for (Rigidbody2D* rb : state_->bodies)
    if (rb->body_ && rb->type_ == BodyType::Dynamic) rb->body_->SetAwake(true);
}

const LayerCollisionMatrix& PhysicsSystem::CollisionMatrix() const { return state_->matrix; }

void PhysicsSystem::CollisionMatrix(const LayerCollisionMatrix& matrix) {
  if (matrix == state_->matrix) return;
  state_->matrix = matrix;
  // Box2D asks the filter when a contact is made; Refilter makes it ask again for pairs that
  // already exist.
  for (Collider2D* c : state_->colliders)
    for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Works on a copy, so that CollisionMatrix can compare it with the current one and refilter only
  // on a real change.
  LayerCollisionMatrix m = state_->matrix;
  m.Set(a, b, !ignore);
  CollisionMatrix(m);
}

bool PhysicsSystem::QueriesHitTriggers() const { return state_->settings.queriesHitTriggers; }
void PhysicsSystem::QueriesHitTriggers(bool hit) { state_->settings.queriesHitTriggers = hit; }

int PhysicsSystem::BodyCount() const { return static_cast<int>(state_->bodies.size()); }

int PhysicsSystem::AwakeBodyCount() const {
  int awake = 0;
  for (Rigidbody2D* rb : state_->bodies)
    if (rb->body_ && rb->body_->IsAwake()) ++awake;
  return awake;
}

b2World& PhysicsSystem::World() { return state_->world; }

// ---- queries ----------------------------------------------------------------

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  // Colliders enabled or changed since the last step must have shapes for the ray to find.
  // Transforms moved since then reach the world only with the next FixedStep.
  AttachPending();
  const float length = direction.Length();
  // Written as negated comparisons so that NaN is refused too. An infinite distance passes and is
  // cut down below.
  if (!(length > 1e-9f) || !(distance > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
      !std::isfinite(length))
    return {};
  // Box2D needs a finite ray; nothing in a game scene is a million units away.
  distance = std::min(distance, 1e6f);
  // With a unit direction, distance is a true length: direction (0, -2), distance 10 and a hit at
  // fraction 0.3 give a hit distance of 3.
  const Vec2 d = direction * (1.f / length);
  ClosestHit hit;
  hit.mask = mask;
  hit.hitTriggers = state_->settings.queriesHitTriggers;
  state_->world.RayCast(&hit, b2::ToB2(origin), b2::ToB2(origin + d * distance));
  if (!hit.collider) return {};
  RaycastHit2D out;
  out.collider = hit.collider;
  out.rigidbody = hit.collider->attached_;
  out.point = b2::FromB2(hit.point);
  out.normal = b2::DirectionFromB2(hit.normal);
  out.fraction = hit.fraction;
  out.distance = hit.fraction * distance;
  return out;
}

// ---- the step ---------------------------------------------------------------

void PhysicsSystem::FixedStep(float step) {
  // Also refuses NaN; PushTransforms divides by the step to find kinematic velocities.
  if (!(step > 0)) return;
  State& s = *state_;
  s.lastStep = step;
  AttachPending();
  PushTransforms(step);
  // Must come before Step, which uses up the forces. It relies on the touching state left by the
  // previous step.
  ApplyEffectors();
  s.world.Step(step, s.settings.velocityIterations, s.settings.positionIterations);
  // Runs before groups are put to sleep, because it skips sleeping bodies and would miss their
  // last movement.
  PullTransforms();
  SleepRestingGroups(step);
  // Comes last, when transforms are up to date and the world is unlocked, since a callback may
  // move, create or destroy objects.
  DeliverContacts();
}

void PhysicsSystem::PushTransforms(float step) {
  State& s = *state_;
  for (Rigidbody2D* rb : s.bodies) {
    b2Body* body = rb->body_;
    if (!body) continue;
    Transform& t = rb->GetTransform();
    // Only local values are compared here, so moving just the parent does not teleport a dynamic
    // body.
    if (rb->type_ == BodyType::Dynamic) {
      // Comparing local values needs no trigonometry; a difference means the game moved it.
      if (t.LocalPosition() == rb->syncedLocalPosition_ && t.LocalRotation() == rb->syncedLocalRotation_) continue;
      const Vec3 p = t.Position();
      const float r = t.Rotation();
      body->SetTransform(b2::ToB2({p.x, p.y}), b2::ToRadians(r));
      body->SetAwake(true);
      // Remembered so that the next step does not take this same move for a new one.
      rb->syncedLocalPosition_ = t.LocalPosition();
      rb->syncedLocalRotation_ = t.LocalRotation();
      rb->syncedWorldPosition_ = {p.x, p.y};
      rb->syncedWorldRotation_ = r;
      continue;
    }
    if (rb->hasMoveTarget_) {
      const b2Vec2 to = b2::ToB2(rb->moveTarget_);
      // The speed that covers the remaining way in one step: from x = 1 to x = 2 in 0.02 s is 50
      // units a second. Moving by velocity instead of teleporting lets the solver push what is in
      // the way.
      body->SetLinearVelocity((1.f / step) * (to - body->GetPosition()));
      body->SetAwake(true);
      continue;
    }
    const Vec3 p = t.Position();
    const float r = t.Rotation();
    // World values are compared for kinematic and static bodies, so they follow a moving parent.
    if (Vec2{p.x, p.y} == rb->syncedWorldPosition_ && r == rb->syncedWorldRotation_) continue;
    body->SetTransform(b2::ToB2({p.x, p.y}), b2::ToRadians(r));
    rb->syncedWorldPosition_ = {p.x, p.y};
    rb->syncedWorldRotation_ = r;
    rb->syncedLocalPosition_ = t.LocalPosition();
    rb->syncedLocalRotation_ = t.LocalRotation();
    // Teleporting such a body does not wake sleepers by itself, neither those it leaves nor those
    // it arrives at.
    WakeAround(*body);
  }

  for (Collider2D* c : s.colliders) {
    GameObject* owner = c->Owner();
    // The filter was last run with the stored layer, so it is updated first and existing contacts
    // are then checked again.
    if (owner->Layer() != c->layer_) {
      c->layer_ = owner->Layer();
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    if (owner->Parent() != c->builtParent_) {
      MarkPending(*c);  // may belong to another body now
      continue;
    }
    if (c->ownBody_) {
      const Transform& t = owner->GetTransform();
      if (t.LocalScale() != c->builtLocalScale_) {
        MarkPending(*c);
        continue;
      }
      const Vec3 p = t.Position();
      const float r = t.Rotation();
      if (Vec2{p.x, p.y} == c->pushedPosition_ && r == c->pushedRotation_) continue;
      c->ownBody_->SetTransform(b2::ToB2({p.x, p.y}), b2::ToRadians(r));
      c->pushedPosition_ = {p.x, p.y};
      c->pushedRotation_ = r;
      WakeAround(*c->ownBody_);
    } else if (c->attached_ && c->attached_->Owner() != owner) {
      const Transform& t = owner->GetTransform();
      if (t.LocalPosition() != c->builtLocalPosition_ || t.LocalRotation() != c->builtLocalRotation_ ||
          t.LocalScale() != c->builtLocalScale_)
        MarkPending(*c);
    }
  }
  // Colliders found above to have a new parent get their shapes now, in time for this step.
  if (!s.pending.empty()) AttachPending();
}

void PhysicsSystem::PullTransforms() {
  State& s = *state_;
  struct {
    float a, b, c, d, tx, ty;
  } toLocal{1, 0, 0, 1, 0, 0};
  const GameObject* cachedParent = nullptr;
  float parentRotation = 0;
  for (Rigidbody2D* rb : s.bodies) {
    b2Body* body = rb->body_;
    if (!body || rb->type_ == BodyType::Static) continue;
    if (rb->type_ == BodyType::Kinematic) {
      if (rb->hasMoveTarget_) {
        // The velocity was only meant to reach the target in this one step; left in place, it
        // would carry the body past it.
        body->SetLinearVelocity({0, 0});
        rb->hasMoveTarget_ = false;
      } else if (body->GetLinearVelocity().LengthSquared() == 0 && body->GetAngularVelocity() == 0) {
        continue;
      }
    } else if (!body->IsAwake()) {
      continue;  // a sleeping body has not moved
    }
    Transform& t = rb->GetTransform();
    const Vec2 p = b2::FromB2(body->GetPosition());
    const float degrees = b2::ToDegrees(body->GetAngle());
    const GameObject* parent = rb->Owner()->Parent();
    if (!parent) {
      t.LocalPosition({p.x, p.y, t.LocalPosition().z});
      t.LocalRotation(degrees);
    } else {
      // Pooled drops share one parent: its world-to-local map is worked out
      // once per step, not once per drop. It is affine, so three points pin it.
      if (parent != cachedParent) {
        const Transform& pt = parent->GetTransform();
        const Vec3 o = pt.InverseTransformPoint({0, 0, 0});
        const Vec3 x = pt.InverseTransformPoint({1, 0, 0}) - o;
        const Vec3 y = pt.InverseTransformPoint({0, 1, 0}) - o;
        // The images of the two axes and the origin. A parent at (10, 0) with scale 2 and no
        // rotation gives axes (0.5, 0) and (0, 0.5) and origin (-5, 0), so world (14, 6) becomes
        // local (2, 3).
        toLocal = {x.x, x.y, y.x, y.y, o.x, o.y};
        parentRotation = pt.Rotation();
        cachedParent = parent;
      }
      // Rotation about z and scale keep x and y apart from z, so the local z stays.
      t.LocalPosition({toLocal.a * p.x + toLocal.c * p.y + toLocal.tx, toLocal.b * p.x + toLocal.d * p.y + toLocal.ty,
                       t.LocalPosition().z});
      t.LocalRotation(degrees - parentRotation);
    }
    // Read back from the transform, so the next PushTransforms compares with exactly what is
    // stored there and does not see this write as a move by the game.
    rb->syncedLocalPosition_ = t.LocalPosition();
    rb->syncedLocalRotation_ = t.LocalRotation();
    rb->syncedWorldPosition_ = p;
    rb->syncedWorldRotation_ = degrees;
  }
}

void PhysicsSystem::SleepRestingGroups(float step) {
  State& s = *state_;
  s.sleepGroups.Update(s.bodies, s.world, s.settings, step);
}

void PhysicsSystem::ApplyEffectors() {
  State& s = *state_;
  const b2Vec2 gravity = s.world.GetGravity();
  for (BuoyancyEffector2D* e : s.effectors) {
    Collider2D* area = e->Area();
    // The trigger may exist without live shapes, for example when its geometry gave no fixtures;
    // the effector then sits out this step.
    if (!area || !area->body_ || area->fixtures_.empty()) {
      if (!e->warnedNoArea_) Log::Warn("buoyancy: ", e->Owner()->Name(), " has no trigger collider for its area");
      e->warnedNoArea_ = true;
      continue;
    }
    const bool wake = e->wakePending_;
    // Cleared before the bodies are visited, so one change wakes them for one step and they may
    // fall asleep again afterwards.
    e->wakePending_ = false;
    const uint32_t stamp = ++s.effectorStamp;
    const float surface = b2::LengthToB2(e->SurfaceY());
    for (b2ContactEdge* edge = area->body_->GetContactList(); edge; edge = edge->next) {
      b2Contact* contact = edge->contact;
      if (!contact->IsTouching()) continue;
      b2Fixture* fa = contact->GetFixtureA();
      b2Fixture* fb = contact->GetFixtureB();
      const bool aIsArea = ContactRecorder::ColliderOf(fa) == area;
      // The list holds the contacts of the whole body, which may carry other colliders besides the
      // area.
      if (!aIsArea && ContactRecorder::ColliderOf(fb) != area) continue;
      b2Fixture* other = aIsArea ? fb : fa;
      if (other->IsSensor()) continue;
      b2Body* body = other->GetBody();
      if (body->GetType() != b2_dynamicBody) continue;
      const Collider2D* oc = ContactRecorder::ColliderOf(other);
      if (!oc || !MaskHasLayer(e->colliderMask_, oc->layer_)) continue;
      // Set by EnableBody; the static bodies made for lone colliders carry no such pointer.
      auto* rb = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
      // A body with two shapes in the liquid has two contacts but is pushed once. The next
      // effector has its own stamp, so overlapping areas each push.
      if (!rb || rb->effectorStamp_ == stamp) continue;
      rb->effectorStamp_ = stamp;
      if (wake) body->SetAwake(true);
      // Sleeping bodies are left alone, so things that have settled in the liquid can stay at
      // rest.
      if (body->IsAwake()) e->Push(*body, surface, gravity);
    }
  }
}

void PhysicsSystem::DeliverContacts() {
  State& s = *state_;
  if (s.recorder.Events().empty()) return;
  s.delivering.clear();
  // Swapping leaves the recorder an empty list, so anything recorded while callbacks run is kept
  // for the next delivery and does not disturb this one.
  s.delivering.swap(s.recorder.Events());
  s.delivery.Deliver(s.delivering);
  s.delivering.clear();
}

void PhysicsSystem::WakeAround(b2Body& body) {
  WakeContacts(body);
  b2Fixture* f = body.GetFixtureList();
  if (!f) return;
  // Box2D has these bounds only while the body is enabled, which is why EnableBody and
  // EnableCollider switch it on before calling WakeAround.
  b2AABB box = f->GetAABB(0);
  for (; f; f = f->GetNext())
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) box.Combine(f->GetAABB(i));
  // Resting shapes may be separated by a tiny gap; growing the box by Box2D's tolerance catches
  // bodies lying right against it.
  box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
  WakeOverlaps wake;
  state_->world.QueryAABB(&wake, box);
}

// ---- bodies -----------------------------------------------------------------

void PhysicsSystem::EnableBody(Rigidbody2D& rb) {
  State& s = *state_;
  Transform& t = rb.GetTransform();
  const Vec3 p = t.Position();
  const float r = t.Rotation();
  // The first enable creates the body from the component's stored values; later ones reuse the
  // body that DisableBody switched off, fixtures included.
  if (!rb.body_) {
    b2BodyDef def;
    def.type = ToB2(rb.type_);
    def.position = b2::ToB2({p.x, p.y});
    def.angle = b2::ToRadians(r);
    def.linearVelocity = b2::ToB2(rb.pendingVelocity_);
    def.angularVelocity = rb.pendingAngularVelocity_;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.fixedRotation = rb.freezeRotation_;
    def.bullet = rb.bullet_;
    def.allowSleep = rb.allowSleep_;
    def.gravityScale = rb.gravityScale_;
    // Leads from the Box2D body back to its component, which ApplyEffectors depends on.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = s.world.CreateBody(&def);
  } else {
    // Placed before it is enabled, so its shapes enter the world where the object is now and not
    // where it was switched off.
    rb.body_->SetTransform(b2::ToB2({p.x, p.y}), b2::ToRadians(r));
    rb.body_->SetEnabled(true);
    if (rb.type_ != BodyType::Static) rb.body_->SetAwake(true);
  }
  // Without this, the first PushTransforms would see a difference and place the body a second
  // time.
  rb.syncedLocalPosition_ = t.LocalPosition();
  rb.syncedLocalRotation_ = t.LocalRotation();
  rb.syncedWorldPosition_ = {p.x, p.y};
  rb.syncedWorldRotation_ = r;
  AddIndexed(s.bodies, rb, &Rigidbody2D::registryIndex_);

  // Colliders below that were shapes of another body (or of none) are ours now.
  for (Collider2D* c : rb.Owner()->GetComponentsInChildren<Collider2D>())
    if (c->registryIndex_ < s.colliders.size() && c->attached_ != NearestBody(*c)) MarkPending(*c);
  // A dynamic body starts awake and wakes what it touches, but a static or kinematic one appearing
  // beside sleepers would leave them asleep.
  if (rb.type_ != BodyType::Dynamic) WakeAround(*rb.body_);
}

void PhysicsSystem::DisableBody(Rigidbody2D& rb) {
  if (rb.body_) {
    // Has to come first: disabling the body destroys its contacts, and with them the list of
    // neighbours to wake.
    WakeContacts(*rb.body_);
    rb.body_->SetEnabled(false);
  }
  RemoveIndexed(state_->bodies, rb, &Rigidbody2D::registryIndex_);
}

void PhysicsSystem::DestroyBody(Rigidbody2D& rb) {
  RemoveIndexed(state_->bodies, rb, &Rigidbody2D::registryIndex_);
  if (!rb.body_) return;
  // Colliders on this body lose their shapes; enabled ones find another body.
  std::vector<Collider2D*> orphans;
  // Collected before anything is detached, because Detach destroys fixtures and would break this
  // walk. A collider with several fixtures is listed once.
  for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) {
    Collider2D* c = ContactRecorder::ColliderOf(f);
    if (c && std::find(orphans.begin(), orphans.end(), c) == orphans.end()) orphans.push_back(c);
  }
  for (Collider2D* c : orphans) {
    Detach(*c);
    // An index within the registry means the collider is enabled, as removal sets it out of range.
    // It is only queued here, so its new home is looked up once this body is gone.
    if (c->registryIndex_ < state_->colliders.size()) MarkPending(*c);
  }
  WakeContacts(*rb.body_);
  state_->world.DestroyBody(rb.body_);
  rb.body_ = nullptr;
}

void PhysicsSystem::ApplyBodySettings(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  // Nothing is lost without a body: EnableBody reads the same fields when it creates one.
  if (!body) return;
  if (body->GetType() != ToB2(rb.type_)) body->SetType(ToB2(rb.type_));
  body->SetGravityScale(rb.gravityScale_);
  body->SetLinearDamping(rb.linearDrag_);
  body->SetAngularDamping(rb.angularDrag_);
  body->SetFixedRotation(rb.freezeRotation_);
  body->SetBullet(rb.bullet_);
  body->SetSleepingAllowed(rb.allowSleep_);
  // A sleeping body would not feel a changed gravity scale or type until something else woke it.
  if (rb.type_ != BodyType::Static) body->SetAwake(true);
}

// ---- colliders --------------------------------------------------------------

void PhysicsSystem::EnableCollider(Collider2D& c) {
  AddIndexed(state_->colliders, c, &Collider2D::registryIndex_);
  // Taken before any contact is made, since PushTransforms refilters only when the object's layer
  // differs from this one.
  c.layer_ = c.Owner()->Layer();
  // DisableCollider kept this static body; the object may have moved meanwhile, so the body is
  // placed first and enabled afterwards.
  if (c.ownBody_ && !c.fixtures_.empty()) {
    const Transform& t = c.GetTransform();
    const Vec3 p = t.Position();
    const float r = t.Rotation();
    c.ownBody_->SetTransform(b2::ToB2({p.x, p.y}), b2::ToRadians(r));
    c.ownBody_->SetEnabled(true);
    c.pushedPosition_ = {p.x, p.y};
    c.pushedRotation_ = r;
    WakeAround(*c.ownBody_);
  }
  MarkPending(c);  // attaches, or finds that the kept shapes are still right
}

void PhysicsSystem::DisableCollider(Collider2D& c) {
  RemoveIndexed(state_->colliders, c, &Collider2D::registryIndex_);
  // A collider that is switched off has no business in the list; enabling it again queues it anew.
  if (c.pending_) {
    std::erase(state_->pending, &c);
    c.pending_ = false;
  }
  if (c.ownBody_) {
    WakeContacts(*c.ownBody_);
    c.ownBody_->SetEnabled(false);  // kept for when the object comes back
    return;
  }
  // The shapes of an object that goes inactive together with its body stay
  // on the (switched off) body: pooled drops come back without a rebuild.
  if (c.attached_ && c.attached_->Owner() && !c.attached_->Owner()->ActiveInHierarchy()) return;
  // Reached when the collider alone is switched off while its body's object stays active: the
  // shapes must go or they would still collide.
  Detach(c);
}

void PhysicsSystem::DestroyCollider(Collider2D& c) {
  RemoveIndexed(state_->colliders, c, &Collider2D::registryIndex_);
  // The list holds plain pointers, so the entry must go before the collider does, or AttachPending
  // would read freed memory.
  if (c.pending_) {
    std::erase(state_->pending, &c);
    c.pending_ = false;
  }
  Detach(c);
}

void PhysicsSystem::MarkPending(Collider2D& c) {
  if (c.pending_) return;
  c.pending_ = true;
  // A collider without fixtures has nothing worth keeping and counts as dirty; one that has some
  // may keep them if AttachPending finds its home unchanged.
  c.shapeDirty_ = c.shapeDirty_ || c.fixtures_.empty();
  state_->pending.push_back(&c);
}

void PhysicsSystem::ApplyMaterial(Collider2D& c) {
  bool massChanged = false;
  for (b2Fixture* f : c.fixtures_) {
    f->SetFriction(c.friction_);
    f->SetRestitution(c.bounciness_);
    if (f->GetDensity() != c.density_) {
      f->SetDensity(c.density_);
      massChanged = true;
    }
  }
  // Box2D does not update a body's mass when a fixture's density changes. Doing it once after the
  // loop serves all the fixtures.
  if (massChanged && c.body_) c.body_->ResetMassData();
}

void PhysicsSystem::AttachPending() {
  State& s = *state_;
  // Attaching never adds to the list, so a plain walk is safe.
  for (size_t i = 0; i < s.pending.size(); ++i) {
    Collider2D* c = s.pending[i];
    c->pending_ = false;
    if (c->registryIndex_ >= s.colliders.size()) continue;  // switched off meanwhile
    Rigidbody2D* nearest = NearestBody(*c);
    // The shapes are at home if they sit on the nearest Rigidbody2D's body or, with none, on the
    // collider's own static body.
    const bool sameHome = (nearest ? nearest->body_ == c->body_ : (c->ownBody_ && c->body_ == c->ownBody_));
    // Lets a pooled object that was switched off and on again return with its old shapes instead
    // of a rebuild.
    if (!c->shapeDirty_ && sameHome && !c->fixtures_.empty() && c->builtParent_ == c->Owner()->Parent()) continue;
    Attach(*c);
  }
  s.pending.clear();
}

void PhysicsSystem::Attach(Collider2D& c) {
  State& s = *state_;
  // Makes attaching double as rebuilding: old fixtures and any own static body are gone before new
  // ones are made.
  Detach(c);
  c.shapeDirty_ = false;
  GameObject& owner = *c.Owner();
  const Transform& t = owner.GetTransform();
  Rigidbody2D* rb = NearestBody(c);

  LocalToBody map;
  b2Body* body = nullptr;
  if (rb && rb->Owner() != &owner) {
    // A child of the body: its local space as the body sees it.
    body = rb->body_;
    const b2Transform& xf = body->GetTransform();
    const Vec3 o = t.TransformPoint({0, 0, 0}), x = t.TransformPoint({1, 0, 0}), y = t.TransformPoint({0, 1, 0});
    // The origin is a point and goes through the body's position and rotation, while the axes are
    // differences and are only rotated. With equal units and no rotation or scaling, a body at (5,
    // 0) and a child at (7, 1) give origin (2, 1) and unchanged axes.
    map.origin = b2MulT(xf, b2::ToB2({o.x, o.y}));
    map.ex = b2MulT(xf.q, b2::ToB2({x.x - o.x, x.y - o.y}));
    map.ey = b2MulT(xf.q, b2::ToB2({y.x - o.x, y.y - o.y}));
  } else {
    if (rb) {
      body = rb->body_;
    } else {
      const Vec3 p = t.Position();
      const float r = t.Rotation();
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = b2::ToB2({p.x, p.y});
      def.angle = b2::ToRadians(r);
      // Remembered apart from body_, because this one belongs to the collider and Detach must
      // destroy it, unlike a Rigidbody2D's body.
      c.ownBody_ = s.world.CreateBody(&def);
      c.pushedPosition_ = {p.x, p.y};
      c.pushedRotation_ = r;
      body = c.ownBody_;
    }
    // The body turns with the object; only the scale is left to apply.
    const Vec3 scale = t.LossyScale();
    // Scale (2, 3) takes the local point (1, 1) to (2, 3) in the body's space.
    map.ex = {b2::LengthToB2(scale.x), 0};
    map.ey = {0, b2::LengthToB2(scale.y)};
  }

  ColliderGeometry geometry;
  c.AppendGeometry(geometry);
  FixtureMaterial material;
  material.density = c.density_;
  material.friction = c.friction_;
  material.restitution = c.bounciness_;
  material.sensor = c.isTrigger_;
  // ContactRecorder::ColliderOf turns this back into the collider, so the fixtures must not
  // outlive it.
  material.userData = reinterpret_cast<uintptr_t>(&c);
  c.layer_ = owner.Layer();
  int skipped = 0;
  c.fixtures_ = BuildFixtures(*body, geometry, c.offset_, map, material, skipped);
  // Logged once per collider; the parts that could be made are still used.
  if (skipped > 0 && !c.warnedShape_) {
    Log::Warn("physics: ", owner.Path(), ": ", skipped, " part(s) of its collider are too small or malformed");
    c.warnedShape_ = true;
  }
  // From here on the collider records what it was built from, which AttachPending and
  // PushTransforms compare with the object's present state.
  c.body_ = body;
  c.attached_ = rb;
  c.builtParent_ = owner.Parent();
  c.builtLocalPosition_ = t.LocalPosition();
  c.builtLocalRotation_ = t.LocalRotation();
  c.builtLocalScale_ = t.LocalScale();
  // A new shape on a static body does not disturb sleepers around it, so they are woken by hand;
  // any other body is simply woken itself.
  if (body->GetType() != b2_staticBody)
    body->SetAwake(true);
  else
    WakeAround(*body);
}

void PhysicsSystem::Detach(Collider2D& c) {
  // A collider that was never attached has no body and no fixtures, so calling this for it is
  // harmless.
  if (c.body_ && !c.fixtures_.empty()) {
    // Neighbours are woken first, since destroying the fixtures removes the contacts they are
    // found through.
    WakeContacts(*c.body_);
    for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  }
  c.fixtures_.clear();
  // Comes after the fixtures are destroyed: Box2D frees a body's remaining fixtures with it, and
  // the loop above would then use dead pointers.
  if (c.ownBody_) state_->world.DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  c.body_ = nullptr;
  c.attached_ = nullptr;
}

// ---- effectors --------------------------------------------------------------

void PhysicsSystem::Register(BuoyancyEffector2D& e) {
  AddIndexed(state_->effectors, e, &BuoyancyEffector2D::registryIndex_);
}
void PhysicsSystem::Unregister(BuoyancyEffector2D& e) {
  // An effector that is not registered has an index out of range, so removing it twice does
  // nothing.
  RemoveIndexed(state_->effectors, e, &BuoyancyEffector2D::registryIndex_);
}

}  // namespace platform
