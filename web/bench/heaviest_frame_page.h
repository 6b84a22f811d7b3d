#pragma once
// The page's timing mode (index.html?heaviest=WxH[&frames=N]): the desktop
// benchmark's heaviest moment (bench/game/heaviest_moment.h) set up in the
// browser and drawn on the page's canvas frame after frame, each timed until
// WebGL has finished it. Prints one line, "heaviest frame {json}", to the
// console, leaves the last frame in /fizzmug-heaviest.png and returns the
// exit code (2: a bad size).
namespace web {

int TimeHeaviestFrames(const char* size, const char* frames);

}  // namespace web
