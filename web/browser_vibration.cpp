#include "web/browser_vibration.h"

#include <emscripten.h>

#include "platform/log/log.h"

namespace web {

void BrowserVibration::Buzz(int milliseconds) {
  // The page answers 1 when the browser took the buzz, 0 when it has no
  // vibration or refused it (no tap yet, a frame without the permission).
  const int buzzed = EM_ASM_INT({ return Module.vibrate ? (Module.vibrate($0) ? 1 : 0) : 0; }, milliseconds);
  if (buzzed) {
    platform::Log::Info("vibration: ", milliseconds, " ms (the browser's)");
    return;
  }
  nudge_.Vibrate(milliseconds);
}

}  // namespace web
