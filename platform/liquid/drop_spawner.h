#pragma once
// The liquid kit's drop spawner: pours drops of its fill colour from a fixed
// pool, one place after another.
//
// Emission, exactly as the refill chain counts on it:
// - StartEmitting(count, callback) starts the emission loop at pool place 0.
//   The first drop comes out at once, then one every `delay` seconds of
//   scaled time while the spawner's object is active.
// - Each emission walks the pool from the place after the last one used,
//   skipping places whose drop is still live, wrapping at the end. When every
//   place is live, that emission is skipped and the next is tried one delay
//   later. So there are never more than `poolSize` drops at once.
// - An emitted drop takes the fill colour, size, speed, lifetime (none when
//   the lifetime is 0 or less) and physics of the spawner at that moment;
//   the emitted-drop counter goes up by one and the emission hook runs.
// - Then the callback is tested: it runs when the drop's place is count - 1
//   or later, and only while the hooks' `callbackAllowed` says so. It is
//   tested again after every later drop; it usually stops the emission.
// - StopEmitting ends the loop at once. Restore deactivates every drop
//   (without the expiry hook), stops the loop and sets the counter to 0.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/liquid/drop_collision_event.h"
#include "platform/liquid/drop_spawner_settings.h"

namespace platform {

class LiquidDrop;
class LiquidSystem;

class DropSpawner final : public Component {
 public:
  DropSpawner() = default;
  explicit DropSpawner(const DropSpawnerSettings& settings) : settings_(settings.Sanitised()) {}
  ~DropSpawner() override;

  const DropSpawnerSettings& Settings() const { return settings_; }
  // The pool only grows once drops exist.
  void Settings(const DropSpawnerSettings& settings);

  Color FillColor() const { return settings_.fillColor; }
  void FillColor(Color color) { settings_.fillColor = color; }
  int DefaultCount() const { return settings_.defaultCount; }
  void DefaultCount(int count) { settings_.defaultCount = count; }
  float DropSize() const { return settings_.dropSize; }
  void DropSize(float size);
  float Speed() const { return settings_.speed; }
  void Speed(float speed);
  float Delay() const { return settings_.delay; }
  void Delay(float seconds);
  float Lifetime() const { return settings_.lifetime; }
  void Lifetime(float seconds);
  float ColliderSize() const { return settings_.colliderSize; }
  void ColliderSize(float radius);
  float AlphaCutoff() const { return settings_.alphaCutoff; }
  void AlphaCutoff(float cutoff);
  int PoolSize() const { return settings_.poolSize; }

  void StartEmitting();
  void StartEmitting(int count, std::function<void()> callback = {});
  void StopEmitting();
  void Restore();
  bool IsEmitting() const { return emitting_; }

  int EmittedCount() const { return emitted_; }
  void EmittedCount(int count) { emitted_ = count; }

  DropCollisionEvent& DropCollision() { return collision_; }

  int LiveDropCount() const;
  // The drop of a pool place, or nullptr for a place never used.
  LiquidDrop* DropAt(int place) const;
  // Where the pooled drop objects live (a root object made with the spawner).
  GameObject* DropHolder() const { return holder_.Get(); }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ChangeSetting(float DropSpawnerSettings::*field, float value);
  friend class LiquidDrop;
  friend class LiquidSystem;

  void Emit(float age);
  int FreePlace() const;
  LiquidDrop& PrepareDrop(int place);
  GameObject& Holder();
  // Counts lifetimes down; expired drops report and go.
  void Tick(float dt);
  void ReportCollision(LiquidDrop& drop, GameObject& other);

  DropSpawnerSettings settings_;
  std::vector<Handle<LiquidDrop>> places_;
  Handle<GameObject> holder_;
  LiquidSystem* system_ = nullptr;

  bool emitting_ = false;
  int count_ = 0;
  std::function<void()> callback_;
  int cursor_ = 0;
  float sinceLast_ = 0;
  uint64_t run_ = 0;  // which StartEmitting the loop belongs to
  int emitted_ = 0;
  uint32_t random_ = 0x2545f491u;
  // Some live drop may have a limited life; without one there is nothing to count down.
  bool anyLimited_ = false;
  DropCollisionEvent collision_;
};

}  // namespace platform
