#pragma once
// Hands the input layer's pointer events to the UI event system.
#include "platform/input/pointer_sink.h"
#include "platform/ui/ui_event_system.h"

namespace app {

class PointerBridge final : public platform::PointerSink {
 public:
  bool PointerDown(int id, platform::Vec2 p) override {
    auto* ui = platform::ui::UiEventSystem::Find();
    return ui && ui->PointerDown(p, id);
  }
  void PointerMove(int id, platform::Vec2 p) override {
    if (auto* ui = platform::ui::UiEventSystem::Find()) ui->PointerMove(p, id);
  }
  void PointerUp(int id, platform::Vec2 p) override {
    if (auto* ui = platform::ui::UiEventSystem::Find()) ui->PointerUp(p, id);
  }
};

}  // namespace app
