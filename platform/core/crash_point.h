#pragma once
// Fault injection for the robustness tests: named places where the game can
// be made to die, so a test hits a moment that a timed kill would only find
// by luck.
//
// CrashPoint(name) kills the process with SIGKILL (no handlers, no flushing,
// like a phone reclaiming the app) when the environment variable
// FIZZMUG_CRASH_AT names this point; "NAME:K" kills on the K-th time the
// point is reached (K from 1), so a later cup can be hit too. The variable is
// read once, at the first call; without it a point costs a compare with an
// empty string. Any thread may reach a point.
//
// The points: "write.rename" (a file written whole to its temporary name,
// not yet renamed into place; "write-async.rename" on the folder's worker),
// "record.avatar" and "record.counter" (a cup record stored, its picture name
// or the record count not yet), "scene.build" (the old scene destroyed, the
// new one not yet built).
namespace platform {

void CrashPoint(const char* name);

}  // namespace platform
