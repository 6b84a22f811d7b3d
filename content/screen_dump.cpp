/*
 * Adds screen geometry to the script state dump: the screen size, and for each object where it
 * appears and whether it can be pressed. The filler maker looks for the UI event system first;
 * with one it reads a screen report, and objects missing from that report fall back to their drawn
 * bounds projected through the main camera. Rectangles go out as [x, y, width, height], measured
 * from the top left in the world case.
 */
#include "content/screen_dump.h"

#include <algorithm>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/script/state_dump.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_screen_report.h"

namespace content {
namespace {

using platform::script::Json;

Json RectJson(const platform::Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }

// A world picture's drawn rectangle as the main camera shows it, cut to the
// screen, in pixels from the top left; null when hidden or off screen.
Json WorldRect(const platform::GameObject& o) {
  const platform::Camera* camera = platform::Camera::Main();
  const auto* drawable = o.GetComponent<platform::Drawable>();
  if (!camera || !drawable || !drawable->IsActiveAndEnabled()) return nullptr;
  // The range test must come before the shift: shifting by a negative amount or by 32 and more is
  // undefined.
  if (o.Layer() < 0 || o.Layer() > 31 || !(camera->CullingMask() & (1u << o.Layer()))) return nullptr;
  const std::optional<platform::Rect> world = drawable->Bounds();
  if (!world) return nullptr;
  const platform::Vec3 a = camera->WorldToScreenPoint({world->x, world->y, 0});
  const platform::Vec3 b = camera->WorldToScreenPoint({world->x + world->width, world->y + world->height, 0});
  const float w = static_cast<float>(camera->PixelWidth()), h = static_cast<float>(camera->PixelHeight());
  const float left = std::max(0.f, std::min(a.x, b.x)), right = std::min(w, std::max(a.x, b.x));
  // Screen points count y upwards and the dump counts it downwards, so the higher corner gives the
  // top: with h 1920 and corners at y 1500 and 1700, top is 220 and bottom 420.
  const float top = std::max(0.f, h - std::max(a.y, b.y)), bottom = std::min(h, h - std::min(a.y, b.y));
  if (right <= left || bottom <= top) return nullptr;
  return RectJson({left, top, right - left, bottom - top});
}

}  // namespace

void AddScreenDump(platform::script::StateDump& dump) {
  dump.AddSection("screen", [] {
    const auto* ui = platform::ui::UiEventSystem::Find();
    const platform::Vec2 size = ui ? ui->ScreenSize() : platform::ui::UiEventSystem::kDefaultScreenSize;
    return Json::array({int(size.x), int(size.y)});
  });
  dump.AddObjectFields([]() -> platform::script::StateDump::ObjectFiller {
    auto* ui = platform::ui::UiEventSystem::Find();
    if (!ui)
      return [](const platform::GameObject& o, Json& entry) {
        entry["rect"] = WorldRect(o);
        entry["pressable"] = false;
      };
    // Taken once per filler, so the objects it fills are looked up in one snapshot; the shared
    // pointer keeps that alive as long as the filler.
    auto report = std::make_shared<platform::ui::UiScreenReport>(platform::ui::UiScreenReport::Take(*ui));
    return [report](const platform::GameObject& o, Json& entry) {
      const platform::ui::UiOnScreen* on = report->Find(o);
      if (on) entry["bounds"] = RectJson(on->bounds);
      // A UI object that is wholly hidden gets null here but keeps its `bounds`; it does not fall
      // back to the world rectangle.
      entry["rect"] = on ? (on->visible ? RectJson(*on->visible) : Json(nullptr)) : WorldRect(o);
      entry["pressable"] = on && on->pressable;
    };
  });
}

}  // namespace content
