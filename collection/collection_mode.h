#pragma once
// Stand-in until the collection browser lands; keep this API.
// Holds the replay flag the gameplay reads, and builds the replayed cup in
// the drink-making scene: the saved cup body, then its pours one second later.
#include "core/singleton.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace Scrips::V2 {

class CollectionMode : public Scrips::GameManagement::Singleton<CollectionMode> {
 public:
  static constexpr float kPourBackDelay = 1.f;

  bool IsCollection() const { return _isCollection; }
  void IsCollection(bool value) { _isCollection = value; }
  int ID() const { return _id; }
  void ID(int value) { _id = value; }

  // The saved cup body under transCup; its pours are poured back at
  // transTopping one second later (ignoring the time scale).
  void Spawn(platform::GameObject* transCup, platform::GameObject* transTopping);

 private:
  bool _isCollection = false;
  int _id = 0;
};

}  // namespace Scrips::V2
