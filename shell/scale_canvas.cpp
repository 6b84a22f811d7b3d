/*
 * Sets the canvas scaler's match value from the screen's height-to-width ratio: 1080 x 1920 is
 * exactly 16:9 and gives 0 (width), 1536 x 2048 gives 1 (height).
 */
#include "shell/scale_canvas.h"

#include "platform/ui/canvas_scaler.h"
#include "shell/screen_size.h"

void ScaleCanvas::Awake() {
  canvasScaler = GetComponent<platform::ui::CanvasScaler>();
  CheckCanvas();
}

void ScaleCanvas::CheckCanvas() {
  platform::ui::CanvasScaler* scaler = canvasScaler.Get();
  if (!scaler) return;
  const platform::Vec2 screen = shell::ScreenPixels();
  scaler->MatchWidthOrHeight(screen.y / screen.x >= 16.f / 9.f ? 0.f : 1.f);
}
