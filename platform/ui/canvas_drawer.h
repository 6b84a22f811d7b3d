#pragma once
// Draws the UI: every active root canvas in drawing order, each element's
// graphics before its children, children in sibling order, masks as clip
// rectangles. Called by the render system's overlay hook inside a pass that
// is already begun in screen pixels; the pass may be larger than the screen
// (a screenshot at twice the size), and the UI is scaled to fill it.
namespace platform {
class Renderer2D;
struct RenderPass;
}  // namespace platform

namespace platform::ui {

class UiEventSystem;

void DrawCanvases(UiEventSystem& ui, Renderer2D& renderer, const RenderPass& pass);

}  // namespace platform::ui
