#pragma once
// How many components and glasses the classic screen has. The manager keeps
// an unlock for each, and the level data must list exactly these many; the
// data's reader checks that without the manager and the engine behind it.
inline constexpr int kClassicComponentCount = 24;
inline constexpr int kClassicGlassCount = 8;
