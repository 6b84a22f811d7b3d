/*
 * Turns a getter, a setter and an end value into a tween on the current engine's manager. The
 * object shortcuts supply accessors for a Transform, OnObject guards them with a handle and sets
 * the target, and ToImpl builds the begin and apply callbacks that the manager runs later. Start
 * values are read when the tween begins, not when it is made, except in Value, which is given its
 * own. Making a tween goes through Manager(), so an engine must be current.
 */
#include "platform/tween/tween.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform::tween {
namespace {

template <class V>
TweenHandle ToImpl(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
  struct Leg {
    V from{}, to{};
    bool begun = false;
  };
  // Both closures below are stored apart in the tween, so the leg is shared on the heap: what
  // begin writes is what the setter closure interpolates.
  auto leg = std::make_shared<Leg>();
  leg->to = end;
  // The manager calls begin once, and again at each new leg of an
  // incremental loop, which goes on by the same distance again.
  auto begin = [getter, leg] {
    if (!leg->begun) {
      leg->from = getter();
      leg->begun = true;
      return;
    }
    // A factor of 2 extrapolates one distance past the end: a leg from 0 to 10 gives 20, so the
    // next one runs from 10 to 20. This needs a Lerp that does not clamp its factor, and next must
    // be computed before from is overwritten.
    const V next = Lerp(leg->from, leg->to, 2.f);
    leg->from = leg->to;
    leg->to = next;
  };
  return Manager().Create(duration, begin, [setter, leg](float t) { setter(Lerp(leg->from, leg->to, t)); });
}

// Object shortcuts read and write through a handle, so a tween never touches
// an object that died between frames.
template <class V>
TweenHandle OnObject(GameObject* object, std::function<V(Transform&)> get, std::function<void(Transform&, V)> set,
                     V end, float duration) {
  // For a null object the handle is empty: the getter gives V{} and the setter writes nothing, but
  // a tween is still created and its handle returned.
  Handle<GameObject> h(object);
  TweenHandle t = ToImpl<V>([h, get] { return h ? get(h->GetTransform()) : V{}; },
                            [h, set](V v) {
                              if (h) set(h->GetTransform(), v);
                            },
                            end, duration);
  // The id lets Tick drop the tween once the object is gone, and lets KillTarget find it.
  t.SetTarget(object ? object->Id() : ObjectId{});
  return t;
}

}  // namespace

TweenManager& Manager() { return Engine::Current().Tweens(); }

TweenHandle DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  return Manager().DelayedCall(delay, std::move(fn), ignoreTimeScale);
}

TweenHandle To(std::function<float()> g, std::function<void(float)> s, float end, float duration) {
  return ToImpl<float>(std::move(g), std::move(s), end, duration);
}
TweenHandle To(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 end, float duration) {
  return ToImpl<Vec3>(std::move(g), std::move(s), end, duration);
}
TweenHandle To(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration) {
  return ToImpl<Color>(std::move(g), std::move(s), end, duration);
}
// With no begin callback the start is fixed at the call, and an incremental loop has no leg to
// shift.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter) {
  return Manager().Create(duration, nullptr, [=](float t) { setter(Lerp(from, to, t)); });
}

TweenHandle Move(GameObject* o, Vec3 end, float d) {
  return OnObject<Vec3>(
      o, [](Transform& t) { return t.Position(); }, [](Transform& t, Vec3 v) { t.Position(v); }, end, d);
}
TweenHandle MoveX(GameObject* o, float x, float d) {
  return OnObject<float>(
      o, [](Transform& t) { return t.Position().x; },
      [](Transform& t, float v) {
        // The position is read afresh at every step and only x is replaced, so a MoveY running at
        // the same time keeps its effect.
        Vec3 p = t.Position();
        t.Position({v, p.y, p.z});
      },
      x, d);
}
TweenHandle MoveY(GameObject* o, float y, float d) {
  return OnObject<float>(
      o, [](Transform& t) { return t.Position().y; },
      [](Transform& t, float v) {
        Vec3 p = t.Position();
        t.Position({p.x, v, p.z});
      },
      y, d);
}
TweenHandle LocalMove(GameObject* o, Vec3 end, float d) {
  return OnObject<Vec3>(
      o, [](Transform& t) { return t.LocalPosition(); }, [](Transform& t, Vec3 v) { t.LocalPosition(v); }, end, d);
}
TweenHandle Scale(GameObject* o, Vec3 end, float d) {
  return OnObject<Vec3>(
      o, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, Vec3 v) { t.LocalScale(v); }, end, d);
}
TweenHandle Scale(GameObject* o, float end, float d) { return Scale(o, Vec3{end, end, end}, d); }
TweenHandle Rotate(GameObject* o, float deg, float d) {
  return OnObject<float>(
      o, [](Transform& t) { return t.Rotation(); }, [](Transform& t, float v) { t.Rotation(v); }, deg, d);
}
TweenHandle LocalRotate(GameObject* o, float deg, float d) {
  return OnObject<float>(
      o, [](Transform& t) { return t.LocalRotation(); }, [](Transform& t, float v) { t.LocalRotation(v); }, deg, d);
}

void Kill(TweenHandle& handle, bool complete) { handle.Kill(complete); }
// A null object returns 0 before Manager() is reached.
int KillTarget(const GameObject* object, bool complete) {
  return object ? Manager().KillTarget(object->Id(), complete) : 0;
}

}  // namespace platform::tween
