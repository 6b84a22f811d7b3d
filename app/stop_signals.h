#pragma once
// SIGTERM and SIGINT end any run of the game, windowed or headless, within a
// frame: the handler only notes the signal, and the frame loop sees it and
// quits as a closed window does, so the game tears down and saves what it
// holds. SDL's own handlers are kept out: they turn the signal into a quit
// event that only a window's event loop reads, which left a headless run
// deaf to `timeout` and Ctrl-C. A second signal, when the first one's
// clean exit is taking too long, ends the process at once.
namespace app {

// Call once, before anything starts SDL.
void InstallStopSignals();
// The signal that asked the game to stop, or 0.
int StopSignal();

}  // namespace app
