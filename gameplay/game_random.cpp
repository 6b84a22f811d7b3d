#include "gameplay/game_random.h"

#include <random>

#include "core/run_state.h"

namespace Scrips::V2 {

namespace {
// Each run starts from the same sequence unless --seed says otherwise.
struct RunGenerator {
  std::mt19937 generator{0x5eed1234u};
};

std::mt19937& Generator() { return Scrips::GameManagement::RunState::Get<RunGenerator>().generator; }
}  // namespace

void GameRandom::Seed(uint32_t seed) { Generator().seed(seed); }

float GameRandom::Range(float low, float high) {
  if (!(high > low)) return low;
  return std::uniform_real_distribution<float>(low, high)(Generator());
}

int GameRandom::Range(int low, int high) {
  if (high - 1 <= low) return low;
  return std::uniform_int_distribution<int>(low, high - 1)(Generator());
}

}  // namespace Scrips::V2
