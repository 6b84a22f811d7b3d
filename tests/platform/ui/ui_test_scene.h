#pragma once
// A fresh engine with the UI system and one 1080 x 1920 canvas, plus small
// builders for the elements the UI tests put on it.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"

namespace platform::ui::testing {

inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(Rect actual, Rect expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

class UiTest : public ::testing::Test {
 protected:
  UiTest() : ui(UiEventSystem::Install(engine)) {
    canvasObject = GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    scaler = canvasObject->AddComponent<CanvasScaler>();
  }

  // An element with a pinned centre anchor, `size` big, its centre at
  // `centre` in canvas units from the parent's centre.
  RectTransform* Element(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
    GameObject* o = GameObject::Create(name, parent ? parent : canvasObject);
    auto* rt = o->AddComponent<RectTransform>();
    rt->AnchoredPosition(centre);
    rt->SizeDelta(size);
    return rt;
  }
  // The same with an image that presses hit.
  Image* Box(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
    return Element(name, parent, centre, size)->Owner()->AddComponent<Image>();
  }
  // Canvas units from the canvas centre to screen pixels (1:1 on the
  // reference screen).
  static Vec2 Screen(Vec2 fromCentre) { return {540 + fromCentre.x, 960 + fromCentre.y}; }

  void Tap(Vec2 screen) {
    ui.PointerDown(screen);
    ui.PointerUp(screen);
  }

  Engine engine;
  UiEventSystem& ui;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

}  // namespace platform::ui::testing
