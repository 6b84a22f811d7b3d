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
#include <cassert>
#include <cstdint>
#include <type_traits>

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

// Weak, generation-checked reference. Copyable, comparable, cheap. It keeps
// the id and the pointer it was made from and hands out the pointer only
// while the id still resolves, so Get() works where T is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id_(target ? target->Id() : ObjectId{}), target_(target) {}
  // A handle to a derived type converts to a handle to its base.
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other)
      : id_(other.Id()), target_(other.Get()) {}

  // Get() is for targets that may be gone; -> and * are for targets the
  // caller knows to be alive, and a debug build stops at once when one is not
  // (instead of a null dereference somewhere later).
  T* Get() const { return Object::Resolve(id_) ? target_ : nullptr; }
  T* operator->() const { return Alive(); }
  T& operator*() const { return *Alive(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  // True when the handle was ever set, alive or not (a "plain reference test").
  bool IsSet() const { return static_cast<bool>(id_); }
  ObjectId Id() const { return id_; }
  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

 private:
  T* Alive() const {
    T* target = Get();
    assert(target && "a Handle whose target is gone was dereferenced");
    return target;
  }

  ObjectId id_;
  T* target_ = nullptr;  // only read while id_ resolves
};

}  // namespace platform
