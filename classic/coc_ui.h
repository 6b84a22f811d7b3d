#pragma once
// The classic glass list: one button and one lock badge per glass. Its
// buttons carry exactly one run-time handler each while the list is open,
// however often it is opened and closed.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

class CocUI : public platform::Component {
 public:
  std::vector<platform::Handle<platform::ui::Button>> btnCocs;
  std::vector<platform::Handle<platform::GameObject>> ImgLock;

  void AddActionButton();
  void RemoveActionButton();

  void OnEnable() override { AddActionButton(); }
  void OnDisable() override { RemoveActionButton(); }

 private:
  std::vector<uint64_t> listeners_;
};
