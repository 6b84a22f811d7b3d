#pragma once
// Base of everything that lives in a scene (objects and components) and the
// weak handle that points at it.
//
// Rules:
// - Every Object gets a generation-checked id when it is constructed; the id is
//   released when the Object is deleted. A Handle<T> keeps only that id, so it
//   reads as empty once its target is gone instead of dangling.
// - The slot table is process-wide and generations only grow, so a handle that
//   outlives a whole Engine (tests create many) still reads as empty.
// - Main thread only.
#include <cstdint>

namespace platform {

struct ObjectId {
  uint32_t index = 0;  // 0 means "no object"
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  // Resolves an id to its live object, or nullptr.
  static Object* Resolve(ObjectId id);

 private:
  ObjectId id_;
};

// Weak, generation-checked reference. Copyable, comparable, cheap.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id_(target ? target->Id() : ObjectId{}) {}

  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  // True when the handle was ever set, alive or not (a "plain reference test").
  bool IsSet() const { return static_cast<bool>(id_); }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_;
};

}  // namespace platform
