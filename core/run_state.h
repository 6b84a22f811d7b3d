#pragma once
// State that belongs to one run of the game: counters, gates and caches that
// live as long as the running engine and no longer. RunState::Get<T>() is
// the current engine's T, value-initialised on first use.
//
// Rules:
// - Each engine has its own: a later engine, or one nested inside another
//   (tests make both), starts from fresh values and never sees another's.
// - The values are kept by a hidden component under the engine's prototype
//   holder, so they die with the engine, after every scene object (which may
//   still use them while it is torn down), and before the engine's systems;
//   the last made goes first.
// - Making a value never adds an engine system, so Get() is safe from any
//   callback, including input and SDK reports delivered while the engine
//   walks its systems.
// - T is a type of the caller's own (a small struct in its source file), so
//   two callers never share a value by accident.
// - Main thread only; Get() needs a running engine, Find() does not.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace Scrips::GameManagement {

class RunState final : public platform::Component {
 public:
  ~RunState() override;

  template <class T>
  static T& Get() {
    std::shared_ptr<void>& value = Current(/*make=*/true)->Value(IndexOf<T>());
    if (!value) value = std::make_shared<T>();
    return *static_cast<T*>(value.get());
  }

  // The current engine's T if one was made; never makes one.
  template <class T>
  static T* Find() {
    RunState* run = Current(/*make=*/false);
    if (!run || IndexOf<T>() >= run->values_.size()) return nullptr;
    return static_cast<T*>(run->values_[IndexOf<T>()].get());
  }

 private:
  template <class T>
  static size_t IndexOf() {
    static const size_t index = NextIndex();
    return index;
  }
  static size_t NextIndex();
  static RunState* Current(bool make);
  std::shared_ptr<void>& Value(size_t index);

  std::vector<std::shared_ptr<void>> values_;
};

}  // namespace Scrips::GameManagement
