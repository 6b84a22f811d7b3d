#pragma once
// What the desktop shows of the phone's own feedback: the Android toast as a
// pill near the bottom of the screen, and the vibration as a short sideways
// nudge of the main camera. One persistent object, made at start.
namespace content {
void AddDeviceFeedback();
}
