#pragma once
// One drop of the liquid kit: a pooled object with a small circle body,
// tagged "Metaball_liquid", that lives until its lifetime runs out.
//
// Rules:
// - Drops belong to their spawner's pool; never destroy one. The game may
//   shorten a drop's life (a drop caught below the cup) or switch it off.
// - The lifetime counts down in scaled time at the start of each frame; at
//   zero the expiry hook runs once and the drop is deactivated.
#include <limits>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"

namespace platform {

class DropSpawner;
class Rigidbody2D;

inline const std::string kLiquidDropTag = "Metaball_liquid";

class LiquidDrop final : public Component {
 public:
  // Seconds left; infinity for a drop without a limit.
  float RemainingLifetime() const { return remaining_; }
  // Sets the time left; 0 or less ends the drop at the next frame.
  void RemainingLifetime(float seconds);
  bool HasLifetimeLimit() const { return remaining_ != std::numeric_limits<float>::infinity(); }

  Color FillColor() const { return color_; }
  // Reach of the drawn blob in world units.
  float BlobRadius() const { return blobRadius_; }
  // Its place in the spawner's pool.
  int Place() const { return place_; }
  DropSpawner* Spawner() const { return spawner_.Get(); }
  Rigidbody2D* Body() const;
  // Emitted and not yet gone.
  bool IsLive() const;
  // Switches the drop off without the expiry hook.
  void Deactivate();

  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  friend class DropSpawner;

  Handle<DropSpawner> spawner_;
  Color color_;
  float remaining_ = std::numeric_limits<float>::infinity();
  float blobRadius_ = 0.25f;
  int place_ = -1;
  mutable Rigidbody2D* body_ = nullptr;
};

}  // namespace platform
