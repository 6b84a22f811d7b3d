#pragma once
// The random draws of the drink-making screen (praise texts, release
// offsets, firework targets). One generator for the run, so a script run
// with --seed and a test that seeds it see the same drink every time.
#include <cstdint>

namespace Scrips::V2 {

class GameRandom {
 public:
  static void Seed(uint32_t seed);
  // Uniform in [low, high].
  static float Range(float low, float high);
  // Uniform over the integers low … high - 1 (low when the range is empty).
  static int Range(int low, int high);
};

}  // namespace Scrips::V2
