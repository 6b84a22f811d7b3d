#pragma once
// A spawner's collision event: a drop touched something. Handlers get the
// drop's object first, then the object it touched (a collider it hit or a
// trigger area it entered). Handlers may add or remove handlers while the
// event runs; a handler removed meanwhile is not called.
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class GameObject;

class DropCollisionEvent {
 public:
  using Handler = std::function<void(GameObject& drop, GameObject& other)>;

  // Returns an id for Remove.
  int Add(Handler handler);
  void Remove(int id);
  void Clear();
  bool Empty() const;
  void Invoke(GameObject& drop, GameObject& other);

 private:
  struct Entry {
    int id;
    // Shared so a call in progress keeps its handler alive whatever the list does.
    std::shared_ptr<Handler> handler;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace platform
