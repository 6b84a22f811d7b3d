#include "content/screen_dump.h"

#include <memory>

#include "platform/script/state_dump.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_screen_report.h"

namespace content {
namespace {

using platform::script::Json;

Json RectJson(const platform::Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }

}  // namespace

void AddScreenDump(platform::script::StateDump& dump) {
  dump.AddSection("screen", [] {
    const auto* ui = platform::ui::UiEventSystem::Find();
    const platform::Vec2 size = ui ? ui->ScreenSize() : platform::ui::UiEventSystem::kDefaultScreenSize;
    return Json::array({int(size.x), int(size.y)});
  });
  dump.AddObjectFields([]() -> platform::script::StateDump::ObjectFiller {
    auto* ui = platform::ui::UiEventSystem::Find();
    if (!ui) return [](const platform::GameObject&, Json& entry) {
      entry["rect"] = nullptr;
      entry["pressable"] = false;
    };
    auto report = std::make_shared<platform::ui::UiScreenReport>(platform::ui::UiScreenReport::Take(*ui));
    return [report](const platform::GameObject& o, Json& entry) {
      const platform::ui::UiOnScreen* on = report->Find(o);
      if (on) entry["bounds"] = RectJson(on->bounds);
      entry["rect"] = on && on->visible ? RectJson(*on->visible) : Json(nullptr);
      entry["pressable"] = on && on->pressable;
    };
  });
}

}  // namespace content
