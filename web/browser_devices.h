#pragma once
// The device layers of the game in a browser: the desktop's, but the phone
// buzzes through the browser (BrowserVibration). Network reachability is the
// desktop's layer, fed by the page (fizzmug_set_online).
namespace platform {
class Engine;
}

namespace web {

void InstallBrowserDevices(platform::Engine& engine);

}  // namespace web
