#include "platform/core/object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Index 0 is reserved so that a zeroed ObjectId never resolves. The tables
// are never freed: an Object in static storage (a benchmark's engine, say)
// may die after every function-local static has been destroyed.
std::vector<Slot>& Slots() {
  static auto* slots = new std::vector<Slot>(1);
  return *slots;
}
std::vector<uint32_t>& FreeList() {
  static auto* free = new std::vector<uint32_t>();
  return *free;
}

}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].object = this;
  id_ = {index, slots[index].generation};
}

Object::~Object() {
  auto& slot = Slots()[id_.index];
  slot.object = nullptr;
  ++slot.generation;
  FreeList().push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
  if (!id) return nullptr;
  const auto& slots = Slots();
  if (id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace platform
